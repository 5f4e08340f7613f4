/*
 * Reads the tuning file through from_json overloads that the JSON library finds by type. Missing
 * optional keys keep the struct defaults, while a missing required key or a bad value throws.
 * LoadDodgeTuning is where those exceptions end, so one bad template leaves the table with none.
 */
#include "minigames/dodge/DodgeTuning.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/ConfigManagerByJson.h"
#include "core/ConfigRecord.h"
#include "engine/Log.h"

namespace minigames::dodge {

namespace {

// Throws the library's own kind of type error, so a malformed point fails like any other wrong
// value.
engine::Vec2 ReadPoint(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2)
        throw nlohmann::json::type_error::create(302, "a point is [x, y]", &j);
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

void from_json(const nlohmann::json& j, RobotSpec& r) {
    r.at = ReadPoint(j.at("at"));
    // The default covers a missing key only; a value of the wrong type still throws.
    r.speedX = j.value("speedX", r.speedX);
    r.bounceSpeed = j.value("bounceSpeed", r.bounceSpeed);
}

void from_json(const nlohmann::json& j, TemplateSpec& t) {
    t.index = j.at("index").get<int>();
    t.mode = j.at("mode").get<int>();
    if (t.mode < 1 || t.mode > 3) throw std::runtime_error("mode " + std::to_string(t.mode));
    t.dragGain = j.value("dragGain", t.dragGain);
    t.player = ReadPoint(j.at("player"));
    if (j.contains("robots")) t.robots = j.at("robots").get<std::vector<RobotSpec>>();
    if (j.contains("points"))
        for (const auto& p : j.at("points")) t.points.push_back(ReadPoint(p));
    t.warnSeconds = j.value("warnSeconds", t.warnSeconds);
}

// The first match wins if an index is repeated. The pointer leads into `templates`, so it must not
// outlive the tuning or a change to that list.
const TemplateSpec* DodgeTuning::Template(int index) const {
    for (const TemplateSpec& t : templates)
        if (t.index == index) return &t;
    return nullptr;
}

// The sizes missing from the file keep their built-in values.
CONFIG_RECORD(DodgeTuning, ninjaRadius, robotRadius, bombRadius, blockSize, targetSize, beamSeconds)

DodgeTuning LoadDodgeTuning(const std::string& path) {
    DodgeTuning tuning;
    try {
        const nlohmann::json j = core::ConfigManagerByJson::LoadJson(path);
        j.get_to(tuning);  // the sizes; the templates are required
        tuning.templates = j.at("templates").get<std::vector<TemplateSpec>>();
    } catch (const std::exception& e) {
        engine::LogWarning("dodge tuning unreadable (" + path + "): " + e.what());
        // Sizes read before the failure are kept; only the templates are dropped.
        tuning.templates.clear();
    }
    return tuning;
}

}  // namespace minigames::dodge

/*
 * Supplies the level rows and the tuning from JSON, with built-in values to fall back on. RowFrom
 * throws on a bad row, and the loaders catch, log and return the fallback, so callers need no
 * failure check. LevelTable and Tuning keep the first result for everyone.
 */
#include "minigames/tower/TowerLevels.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/ConfigManagerByJson.h"
#include "core/ConfigRecord.h"
#include "engine/Log.h"
#include "minigames/tower/TowerNames.h"

namespace minigames::tower {

namespace {

// Values match LevelRow's members by position, so a member added or moved there has to be added or
// moved here.
std::vector<LevelRow> BuiltInRows() {
    return {
        {1, 50, 75, false, false, 0, 75, 5, {1, 2}, "宇宙", engine::Color::Hex(0x1B2A5C), 1},
        {2, 100, 150, true, true, 9, 150, 6, {3, 4}, "水里背景", engine::Color::Hex(0x1E6F9F), 4},
        {3, 150, 225, true, true, 7, 225, 7, {5, 6}, "森林背景", engine::Color::Hex(0x3E8E5A), 0},
    };
}

LevelRow RowFrom(const nlohmann::json& j) {
    LevelRow r;
    // Keys read with at() must be present, those read with value() may be left out; a wrong type
    // throws either way.
    r.button = j.at("button").get<int>();
    r.goal = j.at("goal").get<int>();
    r.endY = j.at("endY").get<float>();
    r.fault = j.value("fault", false);
    r.drop = j.value("drop", false);
    r.droptime = j.value("droptime", 0.0f);
    r.maxHigh = j.at("maxHigh").get<float>();
    r.speed = j.at("speed").get<float>();
    r.scenery = j.value("scenery", std::vector<int>{});
    r.music = j.value("music", std::string());
    const std::string hex = j.value("background", std::string("1B2A5C"));
    // Parsed as base 16, so "1B2A5C" gives 0x1B2A5C; text with no leading hex digits throws.
    r.background = engine::Color::Hex(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
    r.tutorial = j.value("tutorial", 0);
    if (r.goal <= 0 || r.speed <= 0 || r.endY <= kFirstFloorY)
        throw std::runtime_error("level " + std::to_string(r.button) + " has no climb");
    return r;
}

}  // namespace

std::vector<LevelRow> LoadLevelTable(const std::string& path) {
    try {
        const nlohmann::json j = core::ConfigManagerByJson::LoadJson(path);
        std::vector<LevelRow> rows;
        for (const nlohmann::json& row : j.at("levels")) rows.push_back(RowFrom(row));
        // One bad row or a wrong count drops every row read, so file rows and built-in rows never
        // mix. Order matters too: NextLevel picks by position, not by button.
        if (rows.size() != static_cast<std::size_t>(kLevelCount))
            throw std::runtime_error("the table needs " + std::to_string(kLevelCount) + " levels");
        return rows;
    } catch (const std::exception& e) {
        engine::LogWarning("tower levels unreadable (" + path + "): " + e.what() +
                           "; the built-in levels are used");
        return BuiltInRows();
    }
}

// Members missing from the file keep their built-in values.
CONFIG_RECORD(TowerTuning, cameraSize, cameraLead, fallDistance, firstJumpSeconds,
              streakJumpSeconds, minJumpSeconds, startSpeed, gravityScale, firstBuildPieces,
              removeBelow, finishFieldOfView)

TowerTuning LoadTuning(const std::string& path) {
    TowerTuning t;
    try {
        const nlohmann::json j = core::ConfigManagerByJson::LoadJson(path);
        j.get_to(t);
    } catch (const std::exception& e) {
        engine::LogWarning("tower tuning unreadable (" + path + "): " + e.what() +
                           "; the built-in values are used");
        // The failed conversion may already have filled some members, so all go back to their
        // defaults.
        t = TowerTuning{};
    }
    return t;
}

const std::vector<LevelRow>& LevelTable() {
    // Filled on the first call and kept for the rest of the run, so later changes to the file go
    // unseen.
    static const std::vector<LevelRow> rows = LoadLevelTable(kLevelTablePath);
    return rows;
}

const TowerTuning& Tuning() {
    static const TowerTuning tuning = LoadTuning(kTuningPath);
    return tuning;
}

}  // namespace minigames::tower

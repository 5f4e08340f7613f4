/*
 * Reads the dodge level table from JSON and looks up its entries by key. The two from_json
 * functions let nlohmann convert whole arrays, and at() throws when a key is absent.
 * LoadDodgeLevelTable gathers both lists, then checks the levels against the intros; a throw along
 * the way ends in its one catch, so the caller gets either a full table or an empty one.
 */
#include "minigames/dodge/DodgeLevelTable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"
#include "minigames/dodge/DodgeNames.h"

namespace minigames::dodge {

void from_json(const nlohmann::json& j, DodgeIntro& i) {
    i.kind = j.at("kind").get<int>();
    i.animation = j.at("animation").get<std::string>();
    i.templateIndex = j.at("template").get<int>();
}

void from_json(const nlohmann::json& j, DodgeLevel& l) {
    l.button = j.at("button").get<int>();
    l.introKind = j.at("introKind").get<int>();
    l.countdownSeconds = j.at("countdown").get<float>();
    l.slot = j.at("slot").get<int>();
}

// Returns the first match, so a later entry with the same kind is not found. The pointer goes into
// the intros vector and dangles once that vector changes or the table is gone.
const DodgeIntro* DodgeLevelTable::Intro(int kind) const {
    for (const DodgeIntro& i : intros)
        if (i.kind == kind) return &i;
    return nullptr;
}

const DodgeLevel* DodgeLevelTable::Level(int button) const {
    for (const DodgeLevel& l : levels)
        if (l.button == button) return &l;
    return nullptr;
}

DodgeLevelTable LoadDodgeLevelTable(const std::string& path) {
    DodgeLevelTable table;
    try {
        const nlohmann::json j = core::ConfigManagerByJson::LoadJson(path);
        table.intros = j.at("intros").get<std::vector<DodgeIntro>>();
        table.levels = j.at("levels").get<std::vector<DodgeLevel>>();
        for (const DodgeLevel& l : table.levels) {
            if (l.button < 1 || l.button > kLevelCount)
                throw std::runtime_error("button " + std::to_string(l.button) + " out of range");
            // This lookup needs table.intros filled already, so both lists are converted before
            // the loop.
            if (!table.Intro(l.introKind))
                throw std::runtime_error("button " + std::to_string(l.button) +
                                         " names no intro kind " + std::to_string(l.introKind));
            if (l.slot < 0 || l.slot > 5)
                throw std::runtime_error("button " + std::to_string(l.button) + " has slot " +
                                         std::to_string(l.slot));
            if (!(l.countdownSeconds > 0))
                throw std::runtime_error("button " + std::to_string(l.button) +
                                         " has no countdown");
        }
    } catch (const std::exception& e) {
        engine::LogWarning("dodge level table unreadable (" + path + "): " + e.what());
        // Drops what was read before the throw, such as intros that parsed well ahead of a bad
        // level.
        table = {};
    }
    return table;
}

}  // namespace minigames::dodge

// The configuration tables on any bytes: the dish and phase table and the puzzle boards are
// read or refused with an error, never a crash; every board that reads can be put to the solver.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "kit/order/ScrollDishTable.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        (void)j.get<kit::ScrollDishTable>();
    } catch (const nlohmann::json::exception&) {
    }
    try {
        minigames::puzzle::PuzzleLevels rules;
        rules.levels.push_back(j.get<minigames::puzzle::BoardSpec>());
        if (rules.levels.front().blocks.size() <= 8)
            (void)minigames::puzzle::SolvePuzzle(rules, rules.levels.front());
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}

/*
 * Reads the cutting table and turns its records into phases the station can run. Load gives the
 * raw table, Find looks up a dish, and Phases passes each record of a food through ToPhase, which
 * checks names and numbers before it fills a recipe. A record that fails costs only its own phase.
 */
#include "stations/kitchen/cutting/CutFoodTable.h"

#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace stations::cutting {

namespace {

// Short lists are filled with zeros: a knifePos of [1.5] becomes (1.5, 0).
float At(const std::vector<float>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

bool CountsAlongAxis(CutDirection direction) {
    return direction == CutDirection::upDown || direction == CutDirection::leftRight;
}

}  // namespace

std::optional<CutPhaseRecipe> ToPhase(const CutPhaseRecord& record, std::string& problem) {
    const std::optional<CutType> type = CutTypeNamed(record.cutType);
    if (!type) {
        problem = "unknown cutType \"" + record.cutType + "\"";
        return std::nullopt;
    }
    const std::optional<CutDirection> direction = CutDirectionNamed(record.cutDirection);
    if (!direction) {
        problem = "unknown cutDirection \"" + record.cutDirection + "\"";
        return std::nullopt;
    }
    // A phase of no length would be done before it is seen, and its progress undefined.
    if (!(record.cutLength > 0)) {
        problem = "cutLength must be above 0";
        return std::nullopt;
    }
    // With a range of 0, FollowFinger would find the tool out of range at any distance and no
    // stroke would ever count. The other directions do not read the range, so any value passes for
    // them. Writing the test as a negated comparison also refuses NaN.
    if (CountsAlongAxis(*direction) && !(record.cutRange > 0)) {
        problem = "cutRange must be above 0 for " + record.cutDirection;
        return std::nullopt;
    }
    // The tool decides only what is shown. What the player must press follows cutType, so a peel
    // phase with a knife is still grabbed by the food.
    CutTool tool = *type == CutType::peel ? CutTool::hand : CutTool::knife;
    if (record.tool == "knife") {
        tool = CutTool::knife;
    } else if (record.tool == "hand") {
        tool = CutTool::hand;
    } else if (!record.tool.empty()) {
        problem = "unknown tool \"" + record.tool + "\"";
        return std::nullopt;
    }
    CutPhaseRecipe recipe;
    recipe.tool = tool;
    CutPhaseData& d = recipe.data;
    d.cutType = *type;
    d.cutDirection = *direction;
    d.knifePos = {At(record.knifePos, 0), At(record.knifePos, 1)};
    d.knifeAngle = {At(record.knifeAngle, 0), At(record.knifeAngle, 1), At(record.knifeAngle, 2)};
    d.cutLength = record.cutLength;
    d.cutRange = record.cutRange;
    // Clip names are not checked here; CutFood copes with a missing one by warning and, for the
    // cut-over clip, ending the phase at once.
    d.cutAnimationName = record.cutAnimationName;
    d.cutOverAnimationName = record.cutOverAnimationName;
    return recipe;
}

// The pointer leads into the table's own vector, so it holds only as long as the table lives and
// its entries are not changed.
const CutFoodPhaseRecord* CutFoodTable::Find(const std::string& dishName) const {
    for (const CutFoodPhaseRecord& entry : cutFoodPhaseData)
        if (entry.dishName == dishName) return &entry;
    return nullptr;
}

// Later phases move up when one is left out: of three records with a bad second, two recipes
// remain, and the warning names phase 2, counted from 1 in the table.
std::vector<CutPhaseRecipe> CutFoodTable::Phases(const std::string& food) const {
    std::vector<CutPhaseRecipe> out;
    const auto it = foods.find(food);
    if (it == foods.end()) return out;
    for (std::size_t i = 0; i < it->second.cutPhaseData.size(); ++i) {
        std::string problem;
        if (auto phase = ToPhase(it->second.cutPhaseData[i], problem))
            out.push_back(*std::move(phase));
        else
            engine::LogWarning("cutting table: " + food + " phase " + std::to_string(i + 1) +
                               " left out: " + problem);
    }
    return out;
}

CutFoodTable CutFoodTable::Load(const std::string& path) {
    try {
        // An empty result falls through to the empty table without a warning from here; only
        // exceptions are logged below.
        if (auto table = core::ConfigManagerByJson::AnalysisJson<CutFoodTable>(path)) return *table;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("cutting table unreadable, nothing to cut: ") + e.what());
    }
    return {};
}

}  // namespace stations::cutting

/*
 * Decides which goals the bot can be sent to play. DishProblem checks a dish in three steps and
 * returns the text of the first one that fails. TourRound uses the same check as a filter, keeping
 * the dishes whose text is empty, and then adds mini-games.
 */
#include "bot/Tour.h"

#include "bot/BotDirector.h"
#include "kit/order/ScrollDishTable.h"
#include "save/InitialContent.h"

namespace bot {

namespace {

std::string KnownDishes() {
    std::string names;
    for (const auto& d : save::InitialDishes())
        names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

}  // namespace

std::string DishProblem(const std::string& dishName, const kit::SceneTable& table) {
    bool known = false;
    for (const auto& d : save::InitialDishes()) known = known || d.name == dishName;
    if (!known) return "unknown dish or scene '" + dishName + "'; the dishes are: " + KnownDishes();
    const kit::ScrollDishTable dishes = kit::ScrollDishTable::Load();
    const kit::ScrollDishData* chain = dishes.Find(dishName);
    // An empty list is caught here because the loop below would find nothing to reject in it and
    // the dish would pass as playable.
    if (!chain || chain->phaseData.empty())
        return "the dish '" + dishName + "' has no stations in the dish table";
    for (const kit::ScrollPhaseData& phase : chain->phaseData)
        if (!BotDirector::CanPlay(table, phase.gameName))
            return "the bot cannot play the station '" + phase.gameName + "' of the dish '" +
                   dishName + "' yet";
    return "";
}

std::vector<std::string> TourRound(const kit::SceneTable& table) {
    std::vector<std::string> goals;
    for (const auto& d : save::InitialDishes())
        if (DishProblem(std::string(d.name), table).empty()) goals.emplace_back(d.name);
    // Mini-games without a bot player are left out with no message.
    for (const kit::SceneEntry& entry : table)
        if (entry.kind == kit::SceneKind::miniGame && entry.player) goals.push_back(entry.name);
    return goals;
}

}  // namespace bot

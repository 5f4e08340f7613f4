#include "bot/Autoplay.h"

#include "restaurant/ScrollDishTable.h"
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

std::unique_ptr<Autoplay> Autoplay::Create(const std::string& dishName,
                                           const kit::SceneTable& scenes, std::string& error) {
    if (dishName.empty()) {
        error = "autoplay: no dish or scene given";
        return nullptr;
    }
    if (BotDirector::IsSceneGoal(scenes, dishName))
        return std::unique_ptr<Autoplay>(new Autoplay(dishName, scenes));
    bool known = false;
    for (const auto& d : save::InitialDishes()) known = known || d.name == dishName;
    if (!known) {
        error =
            "autoplay: unknown dish or scene '" + dishName + "'; the dishes are: " + KnownDishes();
        return nullptr;
    }
    const restaurant::ScrollDishTable table = restaurant::ScrollDishTable::Load();
    const restaurant::ScrollDishData* chain = table.Find(dishName);
    if (!chain || chain->phaseData.empty()) {
        error = "autoplay: the dish '" + dishName + "' has no stations in the dish table";
        return nullptr;
    }
    for (const restaurant::ScrollPhaseData& phase : chain->phaseData)
        if (!BotDirector::CanPlay(scenes, phase.gameName)) {
            error = "autoplay: the bot cannot play the station '" + phase.gameName +
                    "' of the dish '" + dishName + "' yet";
            return nullptr;
        }
    return std::unique_ptr<Autoplay>(new Autoplay(dishName, scenes));
}

std::string Autoplay::lastLine() const {
    if (finished()) return director_.lastLine();
    return "autoplay not finished: " + director_.Situation();
}

void Autoplay::Stop() {
    director_.GiveUp(playsScene_ ? "the game stopped before the scene ended"
                                 : "the game stopped before the order was paid");
}

}  // namespace bot

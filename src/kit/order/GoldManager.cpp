/*
 * Keeps a running gold total, shows it and writes it to the save on each gain. Start() loads the
 * total, and both ways of adding change it, refresh the label and then save the new total rather
 * than the gain.
 */
#include "kit/order/GoldManager.h"

#include <string>

#include "engine/ui/Widget.h"
#include "presentation/UIBuild.h"
#include "save/Counters.h"
#include "save/DataManager.h"

namespace kit {

void GoldManager::Start() {
    // Must run before coins are added: until then gold is 0, and a gain would be saved as a total
    // counted from there.
    gold = save::DataManager::Instance().GetGameData().gold;
    RefreshGold();
}

void GoldManager::AddGold(int num) {
    gold = save::SaturatingAdd(gold, num);
    RefreshGold();
    save::DataManager::Instance().SaveGold(gold);
}

void GoldManager::AddGoldForCatch(const std::string& fishName) {
    gold = save::SaturatingAdd(gold, 1);
    RefreshGold();
    save::DataManager::Instance().SaveCatch(fishName, gold);
}

void GoldManager::RefreshGold() {
    if (engine::Text* text = textGoldNum.get()) text->text = std::to_string(gold);
}

GoldManager& GoldManager::Build(engine::GameObject& canvas) {
    namespace ui = presentation::ui;
    auto& plate =
        ui::MakeImage("GoldCounter", canvas, {300, 120}, {780, 460},
                      engine::Color::Hex(0xFFF1DC));  // opaque: the room's lanterns pass behind it
    // Keeps the plate from taking pointer input meant for what lies behind it.
    plate.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    auto& manager = plate.gameObject().AddComponent<GoldManager>();
    // On the 300-wide plate the coin spans -135 to -35 and the number -30 to 140, so they do not
    // overlap.
    manager.imageGold =
        &ui::MakeGlyph("imageGold", plate.gameObject(), {100, 100}, {-85, 0}, "🪙");
    manager.textGoldNum = &ui::MakeLabel("textGoldNum", plate.gameObject(), {170, 100}, {55, 0},
                                         "0", 64, engine::Color::Hex(0xB8860B));
    return manager;
}

}  // namespace kit

/*
 * Deals randomly chosen list entries onto a fixed set of slots and moves the slots upwards. Start
 * copies the list, fills the slots and then starts the rise; a bus message can start the rise
 * alone. The game's Name, written onto the slot object, ties a tap back to its list entry. With 5
 * slots and 4 games neither the filling nor the rise does anything.
 */
#include "ads/UIMoreGameItemManager.h"

#include <utility>

#include "ads/UIMore.h"
#include "ads/UIMoreGameConfig.h"
#include "core/MessageCenter.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;
constexpr const char* kShowMessage = "ShowMoreGameItem";

}  // namespace

void UIMoreGameItemManager::Awake() {
    core::MessageCenter::AddMsgListener(
        kShowMessage,
        core::MsgHandler::Of(this, "ShowItem", [this](const core::MessageEntity*) { ShowItem(); }));
}

// The handler is built anew with an empty function, so this object and the name "ShowItem" must
// stay the same as in Awake.
void UIMoreGameItemManager::OnDestroy() {
    core::MessageCenter::RemoveMsgListener(kShowMessage,
                                           core::MsgHandler::Of(this, "ShowItem", {}));
}

void UIMoreGameItemManager::Start() {
    _spreadUIList = UIMoreGameConfig::Get().SpreadUIList();
    InitItem();
    ShowItem();
}

// Range excludes its upper bound, so k + 1 lets an entry stay in place, which an even shuffle
// needs. For length 3, k = 2 swaps with 0 to 2 and k = 1 with 0 or 1. Length 0 gives an empty
// list.
std::vector<int> UIMoreGameItemManager::RandomTheNum(int length) {
    std::vector<int> numbers;
    for (int i = 0; i < length; ++i) numbers.push_back(i);
    for (int k = length - 1; k > 0; --k)
        std::swap(numbers[k], numbers[core::Random::Range(0, k + 1)]);
    return numbers;
}

void UIMoreGameItemManager::InitItem() {
    if (_spreadUIList.size() < _items.size()) return;
    const std::vector<int> order = RandomTheNum(static_cast<int>(_spreadUIList.size()));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        engine::GameObject* slot = _items[i].get();
        if (!slot) continue;
        // The size check above guarantees a game for each slot, so order[i] is in range and no
        // entry is dealt twice.
        const SpreadUINode& game = _spreadUIList[static_cast<std::size_t>(order[i])];
        if (engine::GameObject* picture = slot->FindChild("Icon"))
            picture->GetComponent<engine::Image>()->glyph = game.Sprite;
        slot->SetName(game.Name);
        slot->SetActive(true);
    }
}

void UIMoreGameItemManager::ShowItem() {
    if (_spreadUIList.size() < _items.size()) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        engine::GameObject* slot = _items[i].get();
        if (!slot) continue;
        // The target is a fixed local height, not a step from the present one: slot 0 goes to 140,
        // slot 1 to 280, slot 2 to 420.
        engine::Tween::MoveLocalY(*slot, kRiseStepPixels * static_cast<float>(i + 1), kRiseSeconds)
            .SetDelay(kRiseDelaySeconds)
            .SetEase(engine::Ease::OutBack);
    }
}

void UIMoreGameItemManager::OnBtnClick(engine::GameObject& go) {
    for (const SpreadUINode& game : _spreadUIList) {
        if (game.Name != go.name()) continue;
        engine::Log("name=====" + game.Name);
        engine::Log("packageName=====" + game.Packname);
        UIMore::GoToApp(game.Packname);
        engine::Tween::PunchScale(go, {0.3f, 0.3f, 0}, 0.4f);
    }
}

UIMoreGameItemManager& BuildMoreGameStrip(engine::GameObject& canvas, engine::Vec2 bottomPixels,
                                          int slots) {
    auto& strip = ui::MakeWidget("MoreGameStrip", canvas, {10, 10}, bottomPixels);
    auto& manager = strip.AddComponent<UIMoreGameItemManager>();
    engine::Ref<UIMoreGameItemManager> self(&manager);
    for (int i = 0; i < slots; ++i) {
        auto& slot = ui::MakeButton("MoreGameSlot" + std::to_string(i), strip, {130, 130}, {}, "",
                                    "", {}, engine::Color::Hex(0xFFFFFF, 0.9f));
        ui::MakeGlyph("Icon", slot.gameObject(), {100, 100}, {}, "");
        engine::GameObject* slotObject = &slot.gameObject();
        engine::ObjectHandle handle = slotObject;
        // The listener keeps the object and not its name, because InitItem renames the slot later.
        slot.onClick.AddListener([self, handle] {
            if (self && handle.get()) self->OnBtnClick(*handle.get());
        });
        slot.gameObject().SetActive(false);
        manager._items.push_back(slotObject);
    }
    return manager;
}

}  // namespace ads

#include "ads/LoadMoreOfUs.h"

#include "ads/PanelSlot.h"
#include "ads/PopupTemplates.h"
#include "core/MessageCenter.h"
#include "engine/Engine.h"

namespace ads {

namespace {

constexpr const char* kOpen = "LoadMoreOfUs_Open";
constexpr const char* kClose = "LoadMoreOfUs_Close";

}  // namespace

void LoadMoreOfUs::Awake() {
    // A later copy leaves here with subscribed_ still false, so it neither counts time nor removes
    // listeners.
    if (!ClaimPersistentInstance()) return;
    core::MessageCenter::AddMsgListener(
        kOpen, core::MsgHandler::Of(this, "LoadMoreOfUs_Open",
                                    [this](const core::MessageEntity*) { LoadMoreOfUs_Open(); }));
    core::MessageCenter::AddMsgListener(
        kClose, core::MsgHandler::Of(this, "LoadMoreOfUs_Close",
                                     [this](const core::MessageEntity*) { LoadMoreOfUs_Close(); }));
    subscribed_ = true;
}

void LoadMoreOfUs::OnDestroy() {
    if (!subscribed_) return;
    // Owner and name repeat those given in Awake; the callback can stay empty.
    core::MessageCenter::RemoveMsgListener(kOpen,
                                           core::MsgHandler::Of(this, "LoadMoreOfUs_Open", {}));
    core::MessageCenter::RemoveMsgListener(kClose,
                                           core::MsgHandler::Of(this, "LoadMoreOfUs_Close", {}));
}

void LoadMoreOfUs::Update() {
    if (!subscribed_) return;
    auto& eng = engine::Engine::Get();
    _time += eng.clock().deltaTime();
    // A pop-up never covers another panel, a tutorial card or an order being paid for: a due one
    // waits for the slot to be free (a scene change under way counts as busy, since what popped
    // up then would be lost), and only one opens in a frame.
    if (PanelSlot::Busy()) return;
    const bool goodMoment = eng.clock().timeScale() <= 0 || isRightTime;
    if (!isRecShowed && _time >= recTimer && goodMoment) {
        isRecShowed = true;
        PopupTemplates::Make(strNameOfRecPrefabs);
        return;
    }
    if (!isRateShowed && _time >= rateTimer && goodMoment) {
        isRateShowed = true;
        PopupTemplates::Make(strNameOfRatePrefabs);
        return;
    }
    if (!isClickMeInvoked && _time >= miniTimer && eng.scenes().activeScene() == mainSceneName) {
        isClickMeInvoked = true;
        PopupTemplates::Make(strNameOfMiniPrefabs);
    }
}

}  // namespace ads

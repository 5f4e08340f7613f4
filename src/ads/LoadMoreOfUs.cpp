/*
 * Adds up game time frame by frame and makes three pop-ups through PopupTemplates, each at most
 * once. Two messages set and clear isRightTime, which Update combines with a stopped clock to find
 * a good moment for the first two. Awake must have claimed the instance and subscribed before
 * Update or OnDestroy do anything.
 */
#include "ads/LoadMoreOfUs.h"

#include "ads/PopupTemplates.h"
#include "core/MessageCenter.h"
#include "engine/Engine.h"
#include "presentation/SceneLoader.h"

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
    // Counted before the early return below, so a limit reached during a scene change stays
    // reached and its pop-up follows on a later frame.
    _time += eng.clock().deltaTime();
    // A scene change under way also stops the clock; what popped up then would be lost.
    if (eng.scenes().loadPending() || presentation::SceneLoader::changePending() ||
        (presentation::SceneLoader::exists() && presentation::SceneLoader::Instance().coverShown()))
        return;
    const bool goodMoment = eng.clock().timeScale() <= 0 || isRightTime;
    // The flag is set before Make and its result is ignored, so an unknown template is not tried
    // again every frame.
    if (!isRecShowed && _time >= recTimer && goodMoment) {
        isRecShowed = true;
        PopupTemplates::Make(strNameOfRecPrefabs);
    }
    // If the first good moment comes at 400 seconds, both limits (180 and 360) have passed and
    // both pop-ups are made in the same frame.
    if (!isRateShowed && _time >= rateTimer && goodMoment) {
        isRateShowed = true;
        PopupTemplates::Make(strNameOfRatePrefabs);
    }
    // Needs no good moment, only the right scene: a limit reached elsewhere waits until
    // mainSceneName is active.
    if (!isClickMeInvoked && _time >= miniTimer && eng.scenes().activeScene() == mainSceneName) {
        isClickMeInvoked = true;
        PopupTemplates::Make(strNameOfMiniPrefabs);
    }
}

}  // namespace ads

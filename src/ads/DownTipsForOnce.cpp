/*
 * Init() sets up two ways to end the hint, a timed sequence and a press seen by Update(). Both
 * lead to InActiveMe(), where done_ lets only the first one reach the store call.
 */
#include "ads/DownTipsForOnce.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "presentation/VoiceManager.h"

namespace ads {

void DownTipsForOnce::Init() {
    done_ = false;
    presentation::VoiceManager::Instance().PlayVoices(kVoice);
    if (engine::GameObject* finger = _imageFinger.get())
        engine::Tween::PunchPosition(*finger, {0, -40, 0}, 1.0f, 3).SetUpdate(true).SetLoops(-1);
    // Ends the countdown of an earlier Init(), which would otherwise cut the new showing short.
    due_.Stop();
    engine::Ref<DownTipsForOnce> self(this);
    // Real time: the hint also runs over a paused game.
    due_ = gameObject().StartSequence(engine::Sequence().WaitRealtime(kLifeSeconds).Do([self] {
        if (self) self->InActiveMe();
    }));
}

void DownTipsForOnce::Update() {
    if (!done_ && engine::Engine::Get().input().GetPointerDown()) InActiveMe();
}

void DownTipsForOnce::InActiveMe() {
    if (done_) return;
    // Set before the hiding and the host call, so a repeated call returns early.
    done_ = true;
    due_.Stop();
    gameObject().SetActive(false);
    engine::LogWarning("真正跳转到应用市场:" + packageName);
    HostBridge::Call(HostMethod::kRateUs, {"", packageName});
}

}  // namespace ads

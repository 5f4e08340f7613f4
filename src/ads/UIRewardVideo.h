#pragma once
// The question panel of the rewarded-video dish unlock. RewardVideoUnit_IWannaToUnlock() asks
// the host to load a video for the selected dish (the game data's selectDishName); the host
// answers ShowRemind (the panel asks "是否观看免费视频解锁<dish>？", the clock stops) or
// ShowLoadFail (the panel says the dish is not open yet; only cancel works). Play asks the
// host to play the video; its RewardAndUnlock unlocks exactly the dish named in the question
// and saves it; CancelAndContinue, or cancel, unlocks nothing. onClosed runs whenever the panel
// closes (the menu refreshes its cards).
//
// Objects: "UI_RewardVideo" (the panel), "btnPlay", "btnCancle", "RewardVideoText".
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace ads {

class UIRewardVideo : public core::SceneRole<UIRewardVideo> {
  public:
    // Said when the question opens, or when there is no video to unlock the dish with.
    static constexpr const char* kQuestionVoice = "看完视频就能做这道菜，请爸爸妈妈来帮忙";
    static constexpr const char* kNotOpenVoice = "这道菜还没有开放";
    engine::ObjectHandle objMain;
    engine::ObjectHandle btnPlay;
    engine::ObjectHandle btnCancel;
    engine::ObjectHandle textInfo;
    std::string curDishName;
    std::function<void()> onClosed;

    void RewardVideoUnit_IWannaToUnlock();
    void ShowRemind();
    void ShowLoadFail();
    void RewardAndUnlock();
    void CancelAndContinue();
    void Accept();
    void Decline();
    void Close();

    // The panel is up (asking, or saying there is no video).
    [[nodiscard]] bool shown() const;
    // A request or a video is on its way and no answer has come yet.
    [[nodiscard]] bool waiting() const { return waiting_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowPanel(const std::string& text, bool playWorks);
    bool waiting_ = false;
};

// The panel, hidden, on its own canvas in the running scene.
UIRewardVideo& BuildRewardVideoPanel();

}  // namespace ads

#pragma once
// The agreement screen "用户协议" of a fresh data folder: taps agree ("btnAgree"), as the
// grown-up setting the game up would, and waits for the title.
#include "kit/bot/ScenePlayer.h"

namespace hub {

class AgreementPlayer : public bot::ScenePlayer {
  public:
    void Play(bot::BotActions& act) override;

  private:
    bool tapped_ = false;
};

}  // namespace hub

#pragma once
// A target: fades in, warns after `_time` seconds, and when the warning has played it fights
// back (the target level's failure) unless the ninja's beam shot it first. Child 0 is the body
// (skeleton) with the parts "阴影" (shadow), "右眼", "左眼" (eyes) and "警告" (warning sign).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"

namespace minigames::dodge {

class DodgeTarget : public engine::Component {
  public:
    static constexpr float kFadeInSeconds = 2.0f;
    static constexpr float kWarnFadeSeconds = 0.1f;

    engine::Ref<engine::SkeletonAnimation> _enemyDB;
    float _time = 3;  // seconds before the warning
    engine::ObjectHandle _child;
    bool _isDes = true;  // alive and not yet shot

    void Start() override;

    void Shoot();
    void Warning();
    void OnFightBack(const std::string& clip);
    void OnDes(const std::string& clip);

    [[nodiscard]] bool warning() const { return warning_; }
    [[nodiscard]] bool foughtBack() const { return foughtBack_; }

  private:
    void FadePart(const char* name, float alpha, float seconds);
    // The zap from the target to the ninja while it fights back.
    void ShowZap();
    int fightBackListener_ = 0;
    int desListener_ = 0;
    bool warning_ = false;
    bool foughtBack_ = false;
};

}  // namespace minigames::dodge

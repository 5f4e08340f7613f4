#pragma once
// The ninja, the child "Player" of every level. Its control mode is fixed per level template:
// 1 runs left and right along a line, 2 moves freely in a box (both by dragging: the ninja
// follows the finger's movement, `_speed` times the drag), 3 stands still and shoots a beam away
// from a tap below it. A hit by anything tagged "Enemy1" costs the shield, or the life when
// there is none. Child 0 is the body (skeleton), child 1 the shield.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "minigames/dodge/DodgeTemplate.h"

namespace minigames::dodge {

class DodgeNinja : public engine::Component {
  public:
    // Seconds of the ninja's move toward its target while dragging, and after the finger lifts.
    static constexpr float kDragMoveSeconds = 0.4f;
    static constexpr float kReleaseMoveSeconds = 0.5f;
    static constexpr float kTurnSeconds = 0.05f;
    static constexpr float kTurnDrag = 0.04f;  // a drag step wider than this turns the ninja

    float _speed = 10;       // drag gain
    float _selfY = 0;        // local y at creation: the running line / standing height
    bool _isStart = true;    // input accepted
    int _levelindex = 1;     // control mode
    engine::Vec2 _startPos;  // world point of the pointer at the last drag step
    engine::Vec2 _point;     // local target position
    engine::Ref<engine::SkeletonAnimation> _ninjaDB;
    ObjectTemplate _lineRederer;  // the beam (carries DodgeGameLine and a line renderer)
    ObjectTemplate _effect;       // burst at the beam's end
    ObjectTemplate _selfEffect;   // burst when the ninja dies
    int _hp = 0;                  // hits left: 0 means the first hit is fatal

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Two hits with the shield shown (after a continue); ReduceHp hides the shield.
    void SetNinjaContinue();
    void ReduceHp();
    void MouseClick();
    void Move();
    // Completion of the death animation: the level's failure.
    void OnAgainUI(const std::string& clip);

    [[nodiscard]] bool dead() const { return dead_; }
    [[nodiscard]] engine::Vec2 localPosition() const;
    // Where the ninja is heading (local): the end of its current move.
    [[nodiscard]] engine::Vec2 moveTarget() const { return glideTo_; }

  private:
    void Shoot();
    void ShowShield(bool shown);
    void PlayBody(const std::string& clip, bool loop);
    // Moves (local) toward `target` over `seconds`, starting from where the ninja is now; a new
    // target restarts the move. Hand-made rather than a tween: a drag restarts the move every
    // frame, and a tween made this frame would only start counting in the next one, so a
    // finger sliding every frame would never move the ninja.
    void GlideTo(engine::Vec2 target, float seconds);
    void AdvanceGlide(float dt);

    bool pressed_ = false;  // the press being followed began on the scene (not on a button)
    bool dead_ = false;
    engine::Vec2 glideFrom_;
    engine::Vec2 glideTo_;
    float glideSeconds_ = 0;
    float glideElapsed_ = 0;
    bool gliding_ = false;
};

}  // namespace minigames::dodge

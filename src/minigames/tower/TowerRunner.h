#pragma once
// The runner of the tower game (on "Player"): runs along the current floor and turns at the
// side walls; every tap lifts it through the floor above onto the next one (fast taps chain,
// a long fast streak asks the builder for two floors a tap). It reacts to floors (crumbling in
// the harder levels, iron ones never), teleport and boost pickups, the finish and bridge
// markers, drives the camera (RunnerCamera: up, and sideways on bridges) and the height display,
// and falls with a parachute when it drops `fallDistance` below the camera.
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/tower/RunnerCamera.h"

namespace minigames::tower {

class TowerRunner : public engine::Component {
  public:
    float _runnerspeed = 4;  // signed horizontal speed, units/s
    engine::Vec3 _maxrunnerhigh{};
    engine::Ref<engine::SkeletonAnimation> _runnerDB;  // the body's skeleton (child 0)
    bool _isupdate = true;
    float _timeOnClick = 0;
    std::string _run = "跑步";  // looping running sound
    bool _isFail = true;
    float _failHigh = 0;
    engine::Vec3 v{};  // jump target; y = landing floor's y + 2.5
    bool _drop = false;
    float _droptime = 0;
    float _maxHigh = 75;
    std::string _land = "跳";  // jump sound
    float _landPitch = 1;      // the jump sound's pitch: rises with fast tapping
    bool _isjump = true;
    float _force = 1.5f;
    float _jumpTime = 0.25f;
    float _time = 0, _time1 = 0;
    bool _ondestroy = true;
    engine::Ref<engine::SpriteRenderer> _mask;            // full-screen veil of the up-teleport
    engine::Ref<engine::SkeletonAnimation> _endDB;        // the transformed character at the finish
    engine::ObjectHandle _deliveryUpDB, _deliveryDownDB;  // teleport gates
    int _dir = 1;
    bool _isDir = true;
    RunnerCamera view;  // the camera the runner drives

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _ondestroy = false; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetRunnerSpeed(float speed) { _runnerspeed = static_cast<float>(_dir) * speed; }
    void SetDrop(bool drop, float droptime, float maxHigh);
    // One tap at a screen point (logical pixels).
    void Jump(engine::Vec2 screenPixels);
    void TeleportDown(int dir);  // down-teleport
    void TeleportUp(int dir);    // up-teleport
    void ChangeDirection();
    void SetHighText();
    void OnClick();
    void Continue();  // revive after a watched video (the continue offer's resume)
    // While a lesson card is up it takes every tap, so no floor crumbles: the floor under the
    // runner starts to crumble when the lesson closes.
    void HoldCrumble(bool held);

    // What a player sees: rising between floors, standing on one, finished or fallen.
    [[nodiscard]] bool rising() const { return riseLeft_ > 0; }
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool fallen() const { return !_isFail; }

  private:
    void CheckAreas();
    void StartRise();
    void EndRise();
    // A teleport or the end of the run takes over mid-rise: gravity comes back.
    void CancelRise();
    void CrumbleUnder();
    // Has the tower rebuilt round the runner with its safe piece `safety` as the floor it
    // comes down on, `landingFloor` above (below when negative) its middle.
    void RebuildUnder(float landingFloor, int safety);
    [[nodiscard]] bool Ahead(const engine::GameObject& wall) const;
    [[nodiscard]] bool TouchingWallAhead() const;
    void SetSolid(bool solid);
    // Moves the player `dy` up (down when negative) within the tower, not solid until landed.
    void JumpBy(float dy);
    void SetBoxEnabled(bool enabled);
    void Land(engine::GameObject& floor);
    void Crumble(engine::GameObject& floor);
    void Finish(engine::GameObject& end);
    void Fall();
    void OnRun(const std::string& clip);
    [[nodiscard]] engine::GameObject* body() const;
    [[nodiscard]] float FloorY(engine::GameObject& ground) const;
    engine::ObjectHandle floor_;  // the floor the next jump starts from
    float riseLeft_ = 0;
    float riseSpeed_ = 0;
    float riseTarget_ = 0;
    bool finished_ = false;
    bool crumbleHeld_ = false;
};

}  // namespace minigames::tower

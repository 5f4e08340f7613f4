#pragma once
// The blender of the mixer scene. It idles until the bowl has poured in, closes its lid, then
// is mixed by turning its crank with the finger: each press puts the finger on a circle round
// a centre chosen so that the finger lies at the crank's own angle, and clockwise travel round
// that centre turns the crank (held at the angle reached). Counter-clockwise travel, and the
// travel of a frame in which the finger crosses the horizontal through the centre, do not
// turn it; turning back keeps what was made. After roundCount full turns the mixing is done.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace stations::mixer {

class Mincer : public core::SceneRole<Mincer> {
  public:
    enum class MincerState { idle = 0, lidOn = 1, mixing = 2, blend = 3 };

    int roundCount = mixer::kRounds;  // full turns still to make
    engine::Ref<engine::SkeletonAnimation> mincerBone;
    float rotateRadius = 1;    // radius of the circle the finger is assumed to follow
    float angleMove = 0;       // degrees, the crank's angle within the current turn
    float lastAngle = 0;       // degrees, the finger's angle at the previous frame
    engine::Vec2 rotatePos{};  // the centre of the finger's circle
    MincerState mincerState = MincerState::idle;
    std::string curAnimationState;  // the clip last started on the blender

    // Scene data beyond the fields above: the contents shown once poured in, the turn marks,
    // the crank's hub (where the turning hint shows).
    engine::ObjectHandle objContents;
    std::vector<engine::Ref<engine::SpriteRenderer>> turnMarks;
    engine::ObjectHandle objCrankHub;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // The bowl has poured: the lid closes.
    void LidOn();
    // The lid is on: the crank can be turned.
    void Mixing();
    void FinishedAnimation(const std::string& clip);

    // The finger's angle round `centre`, degrees in (-180, 180]; clockwise makes it smaller.
    [[nodiscard]] static float FingerAngle(engine::Vec2 point, engine::Vec2 centre);
    // Full turns made so far.
    [[nodiscard]] int turnsMade() const { return turns_; }

  private:
    void Play(const char* clip, int times);
    void UpdateMixing();
    void HoldCrank();
    void ShowTurnHint();
    void ExpectTurns() const;
    int turns_ = 0;
    bool pressed_ = false;
};

}  // namespace stations::mixer

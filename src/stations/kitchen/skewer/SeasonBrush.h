#pragma once
// One seasoning tool of the grill: the soy brush, brushed over each piece, or a shaker (salt,
// pepper) that, touched to a skewer, jumps over it, sprinkles for a second onto all its pieces
// and goes home. The player presses the tool, drags it, and lets go on it to send it home.
// `objBrush` is the part that moves; it carries the touch area (tag "调味刷").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "stations/kitchen/skewer/SeasonBrushType.h"

namespace stations::skewer {

class Fork;
class Soy;

class SeasonBrush : public engine::Component {
  public:
    enum class SeasonBrushBrushState { blank = 0, wait = 1, move = 2, touch = 3, back = 4 };
    // Values of the state machine's "state".
    static constexpr const char* kStateParameter = "state";
    static constexpr int kSprinkling = 1, kAtRest = 2, kHeld = 3;
    static constexpr const char* kDipClip = "dip";
    static constexpr const char* kBrushClip = "brush";
    static constexpr float kIdleAfterSeconds = 0.5f;
    static constexpr float kSprinkleSeconds = 1.0f;
    static constexpr engine::Vec2 kOverSkewer{1.5f, 1.5f};  // where a shaker sprinkles from

    // Scene data.
    SeasonBrushType seasonBrushType = SeasonBrushType::soyBrush;
    engine::ObjectHandle objBrush;
    engine::Ref<engine::SkeletonAnimation> brush;  // soy brush: "dip" and "brush"
    presentation::ObjectTemplate prefSeason;       // the layer (with Soy)
    engine::Ref<engine::ParticleBurst> ps;         // a shaker's falling powder
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider2D> box;  // off while sprinkling
    std::string Voice;                    // played when the brush first shows ("" none)

    engine::Vec2 originPos{};
    SeasonBrushBrushState seasonBrushBrushState = SeasonBrushBrushState::blank;
    std::vector<engine::ObjectHandle> listTouch;  // pieces this brush has seasoned
    std::vector<engine::Ref<Soy>> listSeason;     // layers it has made

    // When the brush first shows: its home and its voice line.
    void Start() override;
    void Update() override;

    // Makes the brush ready to be picked up (the soy brush after dipping).
    void Init();
    // The brush touched the piece `obj` of `fork`.
    void DoSomething(engine::GameObject& obj, Fork& fork);
    void MakeSeason(engine::GameObject& obj, Fork& fork);
    void WaitToDrop(float seconds, engine::GameObject& obj, Fork& fork);
    // Home again, ready to be picked up.
    void Back();
    // Destroys the moving part; the lists stay.
    void RemoveBrush();
    // Every layer this brush made starts fading out.
    void RemoveSeason();
    void WaitToIdle(float seconds);
    void FinishedAnimation(const std::string& type, const std::string& clip);

    [[nodiscard]] bool Touched(const engine::GameObject& obj) const;
    [[nodiscard]] bool isShaker() const { return seasonBrushType != SeasonBrushType::soyBrush; }

  private:
    void UpdateWait();
    void UpdateMove();
    void SetState(int value);
    Soy* SpawnLayer(engine::GameObject& obj, Fork& fork);
    void PlayOncePerFrame(const char* effect);

    std::uint64_t effectFrame_ = 0;
};

}  // namespace stations::skewer

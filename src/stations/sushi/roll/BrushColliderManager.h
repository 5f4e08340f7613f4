#pragma once
// The rice spreading stage, the first stage of the roll scene. The player picks up the brush
// and rubs it over the nori; the painter shows rice wherever the finger passes. Hidden
// spreading points lie on the sheet: when the brush has touched every one of them the whole
// rice layer fades in, the brush and its tub go, and the fillings stage begins.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::roll {

class BrushColliderManager : public core::SceneRole<BrushColliderManager> {
  public:
    enum class BCMState { wait = 0, move = 1, showing = 2, showOver = 3 };

    static constexpr float kShowPerSecond = 1.0f;  // alpha of the whole layer per second

    engine::ObjectHandle objBrush;                // the brush, with its touch area
    engine::ObjectHandle objUnshow;               // hidden once the spreading is complete
    engine::Ref<engine::SpriteRenderer> imgDraw;  // the whole rice layer
    int colliderCount = 0;                        // spreading points still to touch
    BCMState bcmState = BCMState::wait;
    std::string Voice;  // said when the stage starts ("" none)

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // A spreading point was touched by the brush.
    void HiddenCollider();
    [[nodiscard]] bool IsShowOver() const { return bcmState == BCMState::showOver; }

  private:
    void UpdateWait();
    void UpdateMove();
    void UpdateShowing();
    // While the brush is held: a hand from the bristles to the nearest point still to be
    // touched comes when no point has been touched for a while.
    void GuideToNextPoint();
    [[nodiscard]] bool IsBrush(const engine::GameObject* object) const;
    // Where the finger should go to pick the brush up: its bristles.
    [[nodiscard]] engine::Vec2 BrushGrip() const;
    std::vector<engine::ObjectHandle> spreadPoints_;  // every point, found when the stage starts
};

}  // namespace stations::roll

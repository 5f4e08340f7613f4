#pragma once
// One filling piece taken from the tray. It follows the finger; touching a free slot it flies
// in (even if the finger keeps dragging) and stays; let go anywhere else it is lost (the tray
// gives a new one). Once the mat's handle reaches it, the part of it below the rolling edge is
// hidden, so it disappears into the roll as the edge passes over it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Collider2D.h"

namespace stations::roll {

class RollSushi : public engine::Component {
  public:
    enum class RollSushiState {
        wait = 0,
        move = 1,
        waitForSomething = 2,
        setting = 3,
        setup = 4,
        removing = 5,
        remove = 6
    };

    static constexpr float kFlySpeed = 10.0f;        // world units per second into the slot
    static constexpr float kGoneBelowUnits = 0.05f;  // so little left showing: gone

    engine::Vec3 originPos{};
    RollSushiState rollSushiState = RollSushiState::wait;
    engine::ObjectHandle objSet;           // the slot it goes into
    engine::ObjectHandle objBambooHandle;  // the mat handle that covers it
    float pictureHeight = 1;               // world units, the picture centred on the piece

    void Start() override { originPos = transform().position(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

    // Taken from the tray: it follows the finger from now on.
    void Move();
    // Gone into the roll: its picture is cleared.
    void Remove();

  private:
    void UpdateWait();
    void UpdateMove();
    void UpdateSetting();
    void UpdateRemoving();
    void Meet(engine::Collider2D& other);
    void ClipBelow(float worldY);
};

}  // namespace stations::roll

#pragma once
// The heat marker: it slides along its gauge at fireAddSpeed - fireReduceSpeed gauge units per
// second (the fire buttons change fireAddSpeed by a step per tap, without bound) and stops at
// the ends of its track. It shows a content face while it overlaps the target zone and an
// upset one when it does not; entering and leaving the zone switch the station's cooking on
// and off.
#include "core/Singleton.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::noodlecooking {

class CookHandler : public core::SceneRole<CookHandler> {
  public:
    enum class CookHandlerState { disable = 0, wait = 1, fire = 2, finished = 3 };

    static constexpr float kFireStep = 0.17f;  // gauge units per second, per tap

    // Scene data.
    float minX = 0;  // local x of the track
    float maxX = 1;
    float fireAddSpeed = 1;
    float fireReduceSpeed = 1;
    engine::Ref<engine::SpriteRenderer> face;  // shows `normal` or `upset`
    std::string normal = "😊";
    std::string upset = "😖";

    bool IsOnFire = false;
    CookHandlerState cookHandlerState = CookHandlerState::disable;

    void Awake() override { RegisterInstance(); }
    void Start() override { OpenFire(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void AddFire() { fireAddSpeed += kFireStep; }
    void ReduceFire() { fireAddSpeed -= kFireStep; }
    void OpenFire() { cookHandlerState = CookHandlerState::fire; }
    void Cooked() { cookHandlerState = CookHandlerState::finished; }

  private:
    void ShowFace(const std::string& glyph);
};

}  // namespace stations::noodlecooking

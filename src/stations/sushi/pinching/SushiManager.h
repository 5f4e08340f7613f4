#pragma once
// The pinching station's controller. Steps through the ingredient steps in order (each piece
// takes eachPhaseCount of them: the rice, then the topping), shows each step's sources with a
// tap hint and a camera zoom, sends every complete piece to its container slot, and reports the
// station done to the dish's phase flow once the last piece has reached its slot.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace stations::pinching {

class SushiManager : public core::SceneRole<SushiManager> {
  public:
    // Scene data.
    std::vector<engine::ObjectHandle> objPhases;  // one per ingredient step, hidden until its step
    presentation::ObjectTemplate prefSushiGroup;  // a new, empty piece
    std::vector<engine::ObjectHandle> objSushiContainers;  // the slots, one per piece
    engine::ObjectHandle objShrimp;
    engine::ObjectHandle objTunas;
    engine::ObjectHandle objSquid;
    int eachPhaseCount = 2;
    // Where the tap hint stands from a step's sources (world units).
    static constexpr engine::Vec2 kSourceFingerOffset{0, -0.8f};

    int curPhase = 0;
    int curSushiGroupIndex = 0;
    std::vector<engine::ObjectHandle> listSushiGroup;

    void Awake() override { RegisterInstance(); }
    void Start() override;

    // The current step's sources, or the end of the station after the last step.
    void ShowPhase();
    void ShowPhaseObj();
    void ClosePhaseObj();
    // The current ingredient is done.
    void NextPhase();
    [[nodiscard]] int GetCurPhase() const { return curPhase; }
    // The piece being built; null only when the scene data lacks a piece template.
    [[nodiscard]] engine::GameObject* GetCurSushiGroup() const;

    [[nodiscard]] bool finished() const { return finished_; }

  private:
    void SpawnSushiGroup();
    void ShowToppingSet(const std::string& dishName);
    void ClearEarlierTry();
    [[nodiscard]] engine::GameObject* PhaseObject(int index) const;
    bool finished_ = false;
};

}  // namespace stations::pinching

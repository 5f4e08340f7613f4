#pragma once
// The noodle cooking station's controller: the pot cooks while the station is in its adding
// state; the heat marker's entering and leaving the target zone switch that state on and off.
// At each ingredient moment the cooking pauses until the ingredient has been dragged into the
// pot and its adding animation has played. When the cooked time reaches totalCookTime the
// station is complete.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/kitchen/noodlecooking/CookPhaseData.h"

namespace stations::noodlecooking {

class CookFood;

class CookShow : public core::SceneRole<CookShow> {
  public:
    // Said when the fire is lit and the heat game begins.
    static constexpr const char* kHeatVoice = "点小火和大火按钮，让笑脸待在星星上";
    enum class CookShowState {
        disable = 0,
        wait = 1,
        add = 2,
        reduce = 3,  // never entered
        cooked = 4,
        waitToAddFood = 5,
        finishedAddFood = 6  // never entered
    };

    static constexpr engine::Vec2 kFingerOffset{1, 0};    // the hint beside the open button
    static constexpr engine::Vec2 kPointerOffset{-2, 0};  // the pointing hand left of an ingredient
    static constexpr engine::Color kLitTint{0.5f, 0.5f, 0.5f, 1};

    // Scene data.
    engine::ObjectHandle objBtnOpen;
    float totalCookTime = 30;
    float addSpeed = 1;  // kept with the scene data; the cooking does not use it
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the progress bar
    float progressWidth = 1;  // world width of the full bar; its left edge stays put
    std::vector<CookPhaseData> cookPhaseData;

    float curCookTime = 0;
    int curPhaseIndex = 0;
    bool IsTheLastCookItem = false;
    CookShowState cookShowState = CookShowState::disable;
    std::vector<engine::Ref<CookFood>> listCookFood;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // The open button: lights the fire once (the effect plays on every tap).
    void OpenFire(engine::SpriteRenderer* img);
    // An ingredient has dropped into the pot; cooking resumes `animationTime` seconds later.
    void AddCookFood(CookFood& cookFood, float animationTime);
    void AddCookTime();  // wait -> add
    void Wait();         // add -> wait
    [[nodiscard]] bool IsCooked() const { return cookShowState == CookShowState::cooked; }
    // The entry at curPhaseIndex (null when there is none).
    [[nodiscard]] const CookPhaseData* GetCurCookPhaseData() const;
    void NextCookPhase() { ++curPhaseIndex; }

  private:
    void UpdateAdd();
    void ReachPhase();
    void DrawProgress();
    void FinishCooking();
    void AfterFoodAdded(CookFood* food);
    float progressLeft_ = 0;  // local x of the bar's left edge
    bool progressKnown_ = false;
};

}  // namespace stations::noodlecooking

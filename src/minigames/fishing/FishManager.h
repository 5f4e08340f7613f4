#pragma once
// The one-minute fishing game around the lake: keeps as many fish in the lake as it has kinds
// (a landed or escaped fish is replaced at once), prefers the target fish chosen in the fish
// bowl when spawning, counts the landed stock fish, runs the clock and ends on the result panel.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::fishing {

// How to make one fish of a kind: its kind name and a builder of the fish object (with its
// AIFish) under `parent`.
struct FishTemplate {
    std::string name;
    std::function<engine::GameObject&(engine::GameObject& parent, const std::string& objectName)>
        make;
};

// One kind of the fish stock: its template, its picture for the target display, its name.
struct MainFishData {
    const FishTemplate* prefObj = nullptr;
    std::string sprite;
    std::string mainFishName;
};

class FishManager : public core::SceneRole<FishManager> {
  public:
    std::vector<FishTemplate> prefFishes;
    std::vector<engine::ObjectHandle> bornPoses;
    std::vector<MainFishData> mainFishData;
    float maxTime = 60;
    engine::Ref<engine::SpriteRenderer> textTime;
    engine::Ref<engine::SpriteRenderer> textGrade;
    engine::Ref<engine::SpriteRenderer> fishImg;
    engine::ObjectHandle objResult;
    const FishTemplate* prefMainFish = nullptr;
    float curTime = 60;
    int curFishCount = 0;
    int allFishCount = 0;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    void MakeFish();
    // True for a kind of the stock; counts it (the landed fish of this game) too.
    bool IsMainFish(const std::string& fishName);
    void AddFish(engine::GameObject& obj) { (void)obj; }
    void TimeOut();
    // A fish took the hook: the first time in a game the child hears to tap and reel it in.
    void OnFishHooked();

    // "mm:ss" of whole seconds.
    [[nodiscard]] static std::string FormatTime(float seconds);
    // The stock kinds this game has landed.
    [[nodiscard]] int landed() const { return curFishCount; }
    // The time is up: the result panel shows the catch, and a fish still on the line that
    // comes out afterwards counts for nothing.
    [[nodiscard]] bool over() const { return over_; }

  private:
    bool over_ = false;
    bool reelSaid_ = false;
};

}  // namespace minigames::fishing

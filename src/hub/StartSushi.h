#pragma once
// The title scene's controller: plays the shop front's idle figures, sends a customer along the
// street every few seconds, marks the title as the place the player is, puts every dish back to
// its first phase, clears the food of an earlier visit and lifts the loading cover.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace hub {

class StartSushi : public engine::Component {
  public:
    // Builds one fresh walker (its root carries a CustomerAnimation) and returns its root.
    using WalkerTemplate = std::function<engine::GameObject&()>;

    static constexpr float kSpawnIntervalSeconds = 4;
    static constexpr const char* kIdleClip = "Idle";
    static constexpr const char* kMusic = "正常BGM";
    // A child who has not tapped a guest yet is told to, after a while and then now and again.
    static constexpr float kIdlePromptSeconds = 8;
    static constexpr float kIdleRepeatSeconds = 15;
    static constexpr const char* kIdleVoice = "点一位客人请他进店吧";

    std::vector<WalkerTemplate> animationOfCustomers;
    engine::ObjectHandle leftBornPos;   // walkers that enter from the left start here
    engine::ObjectHandle rightBornPos;  // walkers that enter from the right start here
    // Seconds before the first walker: soon, so that a child who comes back to the title is
    // not left in front of an empty street.
    float repeatTimeSpan = 0.5f;
    std::vector<engine::ObjectHandle> objs;  // the shop front's figures (skeletal animations)
    bool hasCustomer = false;
    int layer = 4;  // draw order last given to a walker entering from the right
    int lastIndex = 0;
    int customerIndex = 0;

    // The controller of the running title scene; null when there is none.
    [[nodiscard]] static StartSushi* Instance() { return instance.get(); }

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // Spawns one walker at a spawn anchor. Null when there is no template or anchor.
    engine::GameObject* CreateWalkAlong();

  private:
    static inline engine::Ref<StartSushi> instance{};
    float secondsToNextWalker_ = 0;
    float secondsToIdlePrompt_ = kIdlePromptSeconds;
};

}  // namespace hub

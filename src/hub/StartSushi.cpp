/*
 * Runs the title's street on two countdowns. Start puts the scene in its resting state and sets
 * the first wait; Update counts both timers down by the frame time and, when the walker timer runs
 * out, calls CreateWalkAlong, which builds a walker from a template and hangs it under a spawn
 * anchor. hasCustomer silences the spoken prompt but does not stop the walkers. lastIndex and
 * layer carry over from one spawn to the next.
 */
#include "hub/StartSushi.h"

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "hub/CustomerAnimation.h"
#include "kit/carried/SushiContainers.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"
#include "presentation/VoiceManager.h"
#include "save/DataManager.h"

namespace hub {

void StartSushi::Start() {
    for (const engine::ObjectHandle& handle : objs)
        if (engine::GameObject* figure = handle.get())
            if (auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>())
                skeleton->PlayAnimation(kIdleClip, 0);

    secondsToNextWalker_ = repeatTimeSpan;

    save::DataManager& data = save::DataManager::Instance();
    data.SaveGameState(save::GameState::onTitle);
    data.InitDish();
    presentation::AudioManager::Instance().PlayBGM(kMusic);

    // No carried food of an earlier dish may follow the player into the next visit.
    for (kit::SushiContainers* carried :
         engine::Engine::Get().world().FindAllOfType<kit::SushiContainers>(true))
        carried->gameObject().Destroy();

    presentation::SceneLoader::Instance().ShowScene();
}

void StartSushi::Update() {
    const float dt = engine::Engine::Get().clock().deltaTime();
    // While a customer is chosen this countdown stands still; it is not reset.
    if (!hasCustomer) {
        secondsToIdlePrompt_ -= dt;
        if (secondsToIdlePrompt_ <= 0) {
            secondsToIdlePrompt_ = kIdleRepeatSeconds;
            presentation::VoiceManager::Instance().PlayVoices(std::string(kIdleVoice));
        }
    }
    secondsToNextWalker_ -= dt;
    if (secondsToNextWalker_ > 0) return;
    // Adding keeps the overshoot: a timer at -0.01 gives a next wait of 3.99 s, so the rhythm does
    // not drift. A spawn that fails is tried again only after this wait, not in the next frame.
    secondsToNextWalker_ += kSpawnIntervalSeconds;
    CreateWalkAlong();
}

engine::GameObject* StartSushi::CreateWalkAlong() {
    const int count = static_cast<int>(animationOfCustomers.size());
    engine::GameObject* left = leftBornPos.get();
    engine::GameObject* right = rightBornPos.get();
    if (count == 0 || !left || !right) {
        engine::LogWarning("title scene: no walker template or spawn anchor");
        return nullptr;
    }

    customerIndex = core::Random::Range(0, count);
    // A repeated roll moves on to the next template: with five, 4 after 4 becomes 0. A single
    // template stays at 0.
    if (customerIndex == lastIndex) customerIndex = (customerIndex + 1) % count;
    lastIndex = customerIndex;

    engine::GameObject& walker = animationOfCustomers[static_cast<std::size_t>(customerIndex)]();
    const bool entersFromLeft = core::Random::Range(0, 2) == 1;
    engine::GameObject& anchor = entersFromLeft ? *left : *right;
    walker.SetParent(&anchor, false);
    walker.transform().SetPosition(anchor.transform().position());
    // The side view is built facing left, so a walker from the left is mirrored to face its way.
    walker.transform().localScale = {entersFromLeft ? -1.0f : 1.0f, 1, 1};

    // Walkers entering from the right overlap in order of appearance, the later on top.
    if (!entersFromLeft)
        if (auto* customer = walker.GetComponent<CustomerAnimation>())
            if (engine::SkeletonAnimation* side = customer->animation.get()) {
                // With layer starting at 4, the first of these walkers gets 5 and the second 6.
                side->SetDrawOrder(layer + 1);
                layer = side->drawOrder();
            }
    return &walker;
}

}  // namespace hub

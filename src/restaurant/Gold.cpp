/*
 * Runs one coin from its pop-up to the moment it is counted. Appear() and a timed sequence lead to
 * Idle(), where Update() polls for a tap. The tap starts a second timed step, after which Update()
 * flies the coin to the counter, adds it and destroys the object. goldState decides which step
 * Update() runs, while the animator's integer only drives the picture, so both have to be set
 * together. Build() must use the same durations for its clips as the sequences wait.
 */
#include "restaurant/Gold.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/Sequence.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/order/GoldManager.h"
#include "presentation/AudioManager.h"
#include "presentation/drawing/DrawLayers.h"
#include "restaurant/RestaurantRole.h"

namespace restaurant {

namespace {
constexpr const char* kStateParameter = "state";
constexpr float kCoinSize = 1.1f;     // world units
constexpr float kTouchRadius = 0.7f;  // a child's fingertip, 1.4 units across
}  // namespace

// Restarts the coin's cycle: the integer goes back to 0 and Idle() follows once the pop-up clip
// has had its time. Taps are ignored until then, because Update() does nothing in the appear
// state.
void Gold::Appear() {
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, 0);
    goldState = GoldState::appear;
    presentation::AudioManager::Instance().PlayEffect("金币出现");
    engine::Ref<Gold> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(kAppearSeconds).Do([self] {
        if (self) self->Idle();
    }));
}

void Gold::Idle() {
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, 2);
    goldState = GoldState::idle;
}

void Gold::Update() {
    if (goldState == GoldState::idle) UpdateIdle();
    if (goldState == GoldState::beTouch) UpdateBeTouch();
}

// The null test on the hit comes first, since an empty objTouch would otherwise equal "nothing was
// released" and count as a tap.
void Gold::UpdateIdle() {
    engine::GameObject* hit = core::ReleasedObject();
    if (!hit || hit != objTouch.get()) return;
    engine::Log("点中" + hit->name());
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, 0);
    presentation::AudioManager::Instance().PlayEffect("通用动作2");
    // In the wait state Update() does nothing, so a second tap during the squash cannot start
    // another sequence.
    goldState = GoldState::wait;
    engine::Ref<Gold> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(kPickSeconds).Do([self] {
        if (!self) return;
        if (kit::GoldManager::exists())
            if (engine::Image* bag = kit::GoldManager::Instance().imageGold.get())
                self->objGoldBag = &bag->gameObject();
        self->goldState = GoldState::beTouch;
    }));
}

// Reads the bag's position anew each frame, so the coin still arrives if the counter moves. At 20
// units per second a coin 10 units away needs about half a second.
void Gold::UpdateBeTouch() {
    engine::GameObject* bag = objGoldBag.get();
    const engine::Vec2 p = transform().position().xy();
    // Without a counter in the scene the coin is counted where it lies.
    const engine::Vec2 target = bag ? bag->transform().position().xy() : p;
    if (!engine::StepToward(transform(), target, kFlySpeed)) return;
    kit::GoldManager::Instance().AddGold(1);
    if (RestaurantRole::exists()) RestaurantRole::Instance().RemoveGold();
    presentation::AudioManager::Instance().PlayEffect("金币收到工具栏");
    // Leaving beTouch before the object is destroyed keeps a further Update() from adding the same
    // coin twice.
    goldState = GoldState::beSave;
    gameObject().Destroy();
}

Gold& Gold::Build() {
    auto& world = engine::Engine::Get().world();
    auto& root = world.CreateObject("Gold");
    auto& picture = world.CreateObject("Coin", &root);
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph("🪙");
    sprite.size = {kCoinSize, kCoinSize};
    sprite.sortingLayer = presentation::kCoinLayer;
    // The tap area is a sibling of the picture, not its child, so the bobbing and squashing of
    // "Coin" never move or resize it.
    auto& touch = world.CreateObject("GoldTouch", &root);
    auto& area = touch.AddComponent<engine::CircleCollider2D>();
    area.radius = kTouchRadius;
    area.isTrigger = true;

    auto& anim = root.AddComponent<engine::Animator>();
    // The clips find the picture by the object name "Coin", so renaming that child means changing
    // every pose here.
    anim.AddState("Appear", kAppearSeconds, false,
                  engine::Pose().Keys("Coin", {{0, {{0, -0.3f, 0}, {}, {0.2f, 0.2f, 1}, 0.3f}},
                                               {kAppearSeconds, {}}}));
    anim.AddState("Idle", 1.0f, true, engine::Pose().Bob("Coin", 0.12f).Breathe("Coin", 0.06f));
    anim.AddState("Picked", kPickSeconds, false, engine::Pose().Squash("Coin", 0.25f));
    anim.AddTransition("", "Idle", {engine::Animator::IntEquals(kStateParameter, 2)});
    // Value 0 means "picked" only when coming from Idle. During the pop-up the integer is 0 as
    // well, but no transition from Appear tests for it.
    anim.AddTransition("Idle", "Picked", {engine::Animator::IntEquals(kStateParameter, 0)});

    auto& gold = root.AddComponent<Gold>();
    gold.objTouch = &touch;
    gold.animator = &anim;
    return gold;
}

}  // namespace restaurant

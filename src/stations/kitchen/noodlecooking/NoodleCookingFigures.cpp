/*
 * Builds the noodle station's pot, stove, gauge, buttons, dial and ingredients from simple shapes
 * and glyphs, and adds the colliders and components that make them playable. Each builder that
 * returns something hands back the part that is worked with later, such as the dial's pointer or
 * the bar's fill. The marker, the fire buttons and the ingredients also receive their station
 * components here, and the pot and zone get the tags they are known by. The pieces share the layer
 * constants and the gauge height.
 */
#include "stations/kitchen/noodlecooking/NoodleCookingFigures.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/noodlecooking/CookFood.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"

namespace stations::noodlecooking {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

// Shared by the bands and by the colliders of zone and marker, so these two overlap over the full
// height whenever they meet sideways.
constexpr float kGaugeHeight = 0.9f;
constexpr float kIngredientSize = 2.0f;
// Reaches 0.2 beyond the half size of the picture, which makes an ingredient easier to grab.
constexpr float kIngredientTouchRadius = 1.2f;

using presentation::sprites::Object;

// A bundle of wavy noodles, about 2 x 1.2 units.
void NoodleBundle(engine::GameObject& parent, int layer) {
    constexpr int kNoodles = 6;
    constexpr int kPoints = 14;
    constexpr float kLength = 2.2f;
    for (int i = 0; i < kNoodles; ++i) {
        auto& noodle = Object("noodle" + std::to_string(i + 1), &parent,
                              {0, -0.5f + 0.2f * static_cast<float>(i), 0});
        auto& line = noodle.AddComponent<engine::LineRenderer>();
        // Points are local to the strand, so the bundle follows the ingredient when it is dragged,
        // bobs or sinks.
        line.useWorldSpace = false;
        line.width = 0.14f;
        line.color = i % 2 ? Color::Hex(0xE2B851) : Color::Hex(0xF6D77A);
        line.sortingLayer = layer;
        line.sortingOrder = 1;
        for (int k = 0; k < kPoints; ++k) {
            // Runs from 0 to 1 over the 14 points, so x goes from -1.1 to 1.1. The 1.3 added per
            // strand shifts its wave, or all six would run parallel.
            const float t = static_cast<float>(k) / (kPoints - 1);
            const float wave = 0.1f * std::sin(t * 14 + static_cast<float>(i) * 1.3f);
            line.points.push_back({(t - 0.5f) * kLength, wave});
        }
    }
}

}  // namespace

// The stove is centred 2 to the right of the pot's position because the pot is drawn around that
// point. Only pot.x is used; the height is fixed. The flames are returned switched off and stay
// unseen until someone activates them.
engine::GameObject& BuildStove(Vec3 pot) {
    sp::Shape("灶台", nullptr, {pot.x + 2, -4.7f, 0}, {9.0f, 1.6f}, Color::Hex(0x4F4A58),
              kKitchenLayer, ShapeKind::RoundedRect, 2);
    auto& flames = Object("火焰", nullptr, {pot.x + 2, -4.05f, 0});
    for (int i = 0; i < 4; ++i)
        sp::Glyph("flame" + std::to_string(i + 1), &flames,
                  {-2.4f + 1.6f * static_cast<float>(i), 0, 0}, 1.3f, "🔥", kFlameLayer, 0);
    flames.SetActive(false);
    return flames;
}

// The pot's position is not its middle: everything is drawn around x = 2. CookFood::kInPotOffset
// relies on this, as its {2, 2} lands on the water at {2, 2.05}. Moving the picture within the pot
// means changing that offset and the stove as well.
engine::GameObject& BuildPot(Vec3 at) {
    auto& pot = Object(kPotName, nullptr, at);
    pot.SetTag(kPotTag);
    const Vec3 mid{2, 0.4f, 0};
    sp::Shape("handleL", &pot, mid + Vec3{-3.5f, 1.0f, 0}, {1.2f, 0.45f}, Color::Hex(0x2F2F3A),
              kPotLayer, ShapeKind::RoundedRect, 0);
    sp::Shape("handleR", &pot, mid + Vec3{3.5f, 1.0f, 0}, {1.2f, 0.45f}, Color::Hex(0x2F2F3A),
              kPotLayer, ShapeKind::RoundedRect, 0);
    auto& body = sp::Shape("body", &pot, mid, {6.2f, 3.4f}, Color::Hex(0x9AA5B1), kPotLayer,
                           ShapeKind::RoundedRect, 1);
    body.cornerRadius = 0.3f;
    sp::Shape("shine", &pot, mid + Vec3{-2.0f, 0, 0}, {0.35f, 2.4f}, Color::Hex(0xFFFFFF, 0.35f),
              kPotLayer, ShapeKind::RoundedRect, 2);
    sp::Shape("rim", &pot, {2, 2.05f, 0}, {6.5f, 1.3f}, Color::Hex(0x7A8591), kPotLayer,
              ShapeKind::Circle, 3);
    sp::Shape("water", &pot, {2, 2.05f, 0}, {5.8f, 0.95f}, Color::Hex(0x9FD8F0), kPotLayer,
              ShapeKind::Circle, 4);
    // Steam rising from the water.
    auto& steam = Object("steam", &pot, {2, 2.4f, 0});
    auto& puff = steam.AddComponent<engine::ParticleBurst>();
    // No burst, just a steady stream: 5 puffs a second that live 1.6 seconds keep about 8 in the
    // air.
    puff.count = 0;
    puff.ratePerSecond = 5;
    puff.speed = 0.8f;
    puff.lifetime = 1.6f;
    puff.directionDegrees = 90;
    puff.spreadDegrees = 40;
    puff.particleSize = 0.55f;
    puff.color = Color::Hex(0xFFFFFF, 0.6f);
    puff.sortingLayer = kFoodLayer + 1;
    puff.playOnAwake = true;
    // Covers y from -1.1 to 3.1, past the top of the rim at 2.7, so an ingredient already counts
    // when it is held just above the water.
    auto& area = pot.AddComponent<engine::BoxCollider2D>();
    area.offset = {2, 1.0f};
    area.size = {6.4f, 4.2f};
    area.isTrigger = true;
    return pot;
}

void BuildGaugeBar(Vec2 centre, float width) {
    sp::Shape("火候条底", nullptr, {centre, 0}, {width + 0.4f, kGaugeHeight + 0.4f},
              Color::Hex(0x6B4A2E), kGaugeLayer, ShapeKind::RoundedRect, 0);
    // Little fire on the left, big fire on the right.
    const Color bands[] = {Color::Hex(0x9FD3F5), Color::Hex(0xFFE08A), Color::Hex(0xFF9A6B)};
    // The bands are placed by their centres, a third of the width apart: for a width of 6 at -2, 0
    // and 2 from the middle.
    for (int i = 0; i < 3; ++i)
        sp::Shape("band" + std::to_string(i + 1), nullptr,
                  {centre.x - width / 3 + width / 3 * static_cast<float>(i), centre.y, 0},
                  {width / 3, kGaugeHeight}, bands[i], kGaugeLayer, ShapeKind::Rect, 1);
}

engine::GameObject& BuildZone(Vec3 at, float width) {
    auto& zone = Object(kZoneName, nullptr, at);
    zone.SetTag(kZoneTag);
    sp::Shape("edge", &zone, {}, {width, kGaugeHeight + 0.3f}, Color::Hex(0xFFFFFF), kGaugeLayer,
              ShapeKind::RoundedRect, 2);
    sp::Shape("fill", &zone, {}, {width - 0.2f, kGaugeHeight + 0.1f}, Color::Hex(0x5CC26B),
              kGaugeLayer, ShapeKind::RoundedRect, 3);
    sp::Glyph("star", &zone, {}, 0.7f, "⭐", kGaugeLayer, 4);
    // As wide as the white edge, so the marker is on the zone exactly where the picture shows it.
    auto& area = zone.AddComponent<engine::BoxCollider2D>();
    area.size = {width, kGaugeHeight};
    area.isTrigger = true;
    return zone;
}

// The gauge is scaled so that one local unit is unitWidth world units, which lets CookHandler move
// the marker in gauge units. With a unitWidth of 2, a startX of 3 lies 6 world units right of
// `left`, and the marker's scale is 0.5. unitWidth must not be zero, as the marker's scale divides
// by it.
engine::GameObject& BuildMarker(Vec3 left, float unitWidth, float startX, float markerWidth) {
    auto& gauge = Object(kGaugeName, nullptr, left);
    gauge.transform().localScale = {unitWidth, unitWidth, 1};
    auto& marker = Object(kMarkerName, &gauge, {startX, 0, 0});
    // The marker's own scale undoes the gauge's, so its sizes are in world units.
    marker.transform().localScale = {1 / unitWidth, 1 / unitWidth, 1};
    sp::Shape("pin", &marker, {0, -0.85f, 0}, {0.3f, 0.9f}, Color::Hex(0x6B4A2E), kGaugeLayer,
              ShapeKind::Triangle, 5)
        .gameObject()
        .transform()
        .localEulerAngles = {0, 0, 180};
    // Begins with the upset face, matching a handler whose IsOnFire starts as false. The handler
    // keeps this renderer to change the face later.
    auto& face = sp::Glyph("face", &marker, {0, 0.05f, 0}, 1.25f, "😖", kGaugeLayer, 6);
    marker.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = marker.AddComponent<engine::BoxCollider2D>();
    area.size = {markerWidth, kGaugeHeight};
    area.isTrigger = true;
    auto& handler = marker.AddComponent<CookHandler>();
    handler.face = &face;
    return marker;
}

// Every type but `add` gets the small flame and the arrow to the left. The arrows agree with the
// gauge, where the big fire is on the right.
engine::GameObject& BuildFireButton(const std::string& name, Vec3 at, CookFireButtonType type) {
    const bool more = type == CookFireButtonType::add;
    auto& plate = sp::Shape(name, nullptr, at, {2.1f, 2.1f},
                            more ? Color::Hex(0xFF7B54) : Color::Hex(0x7CC6F2), kGaugeLayer,
                            ShapeKind::Circle, 0);
    engine::GameObject& button = plate.gameObject();
    sp::Shape("ring", &button, {}, {1.8f, 1.8f}, Color::Hex(0xFFFFFF, 0.35f), kGaugeLayer,
              ShapeKind::Circle, 1);
    sp::Glyph("flame", &button, {0, 0.15f, 0}, more ? 1.4f : 0.8f, "🔥", kGaugeLayer, 2);
    sp::Label({.name = "arrow",
               .parent = &button,
               .at = {more ? 0.6f : -0.6f, -0.55f, 0},
               .box = {0.8f, 0.6f},
               .text = more ? "▶" : "◀",
               .textHeight = 0.5f,
               .color = Color::Hex(0xFFFFFF),
               .layer = kGaugeLayer,
               .order = 3});
    // Half the plate's 2.1, so the whole disc can be pressed. It sits on the plate's own object,
    // the one that is returned.
    auto& area = button.AddComponent<engine::CircleCollider2D>();
    area.radius = 1.05f;
    area.isTrigger = true;
    button.AddComponent<CookFireButton>().cookFireButtonType = type;
    return button;
}

// The fill is returned at full width and centred, which CookShow::Start needs to work out the left
// edge. `width` therefore has to equal the station's progressWidth. The slot beneath has the same
// size and shows the part still to come.
engine::SpriteRenderer& BuildProgressBar(Vec3 centre, float width) {
    sp::Shape("进度条底", nullptr, centre, {width + 0.3f, 0.75f}, Color::Hex(0x6B4A2E), kGaugeLayer,
              ShapeKind::RoundedRect, 0);
    sp::Shape(kProgressSlotName, nullptr, centre, {width, 0.45f}, Color::Hex(0xF3E3C6), kGaugeLayer,
              ShapeKind::RoundedRect, 1);
    sp::Glyph("进度条图标", nullptr, centre + Vec3{width / 2 + 0.85f, 0, 0}, 1.2f, "🍜", kGaugeLayer,
              2);
    auto& fill = sp::Shape(kProgressName, nullptr, centre, {width, 0.45f}, Color::Hex(0x5CC26B),
                           kGaugeLayer, ShapeKind::RoundedRect, 2);
    return fill;
}

engine::GameObject& BuildDial(Vec3 at) {
    auto& dial = sp::Shape(kDialName, nullptr, at, {2.4f, 2.4f}, Color::Hex(0x6B4A2E), kGaugeLayer,
                           ShapeKind::Circle, 0);
    sp::Shape("face", &dial.gameObject(), {}, {2.1f, 2.1f}, Color::Hex(0xFFFDF6), kGaugeLayer,
              ShapeKind::Circle, 1);
    for (int i = 0; i < 12; ++i) {
        // Twelve dots 30 degrees apart: number 0 sits at the right, {0.85, 0}, and number 3 at the
        // top, {0, 0.85}.
        const float a = static_cast<float>(i) * 30 * 3.14159265f / 180;
        sp::Shape("tick", &dial.gameObject(), {0.85f * std::cos(a), 0.85f * std::sin(a), 0},
                  {0.12f, 0.12f}, Color::Hex(0x6B4A2E), kGaugeLayer, ShapeKind::Circle, 2);
    }
    // The pointer's origin is the dial's centre, so turning it swings the hand around the hub. The
    // hand lies along +x, from -0.05 to 0.75, and the 90 degrees make it start at twelve o'clock.
    auto& pointer = Object("pointer", &dial.gameObject());
    pointer.transform().localEulerAngles = {0, 0, 90};
    sp::Shape("hand", &pointer, {0.35f, 0, 0}, {0.8f, 0.14f}, Color::Hex(0xE8724C), kGaugeLayer,
              ShapeKind::RoundedRect, 3);
    sp::Shape("hub", &dial.gameObject(), {}, {0.28f, 0.28f}, Color::Hex(0x6B4A2E), kGaugeLayer,
              ShapeKind::Circle, 4);
    return pointer;
}

engine::GameObject& BuildIngredient(const IngredientTuning& tuning, Vec3 at) {
    auto& food = Object(tuning.name, nullptr, at);
    // The animations move this child and not the food itself, so bobbing and sinking add to the
    // position that dragging sets.
    auto& picture = Object("picture", &food);
    if (tuning.glyph.empty())
        NoodleBundle(picture, kFoodLayer);
    else
        sp::Glyph("glyph", &picture, {}, kIngredientSize, tuning.glyph, kFoodLayer, 1);
    auto& splash = food.AddComponent<engine::ParticleBurst>();
    // A drop thrown straight up at 3 against a gravity of 9 rises 0.5 and is back near its
    // starting height when its 0.7 seconds end.
    splash.count = 14;
    splash.speed = 3.0f;
    splash.lifetime = 0.7f;
    splash.gravity = 9.0f;
    splash.directionDegrees = 90;
    splash.spreadDegrees = 120;
    splash.particleSize = 0.22f;
    splash.color = Color::Hex(0x7CC6F2);
    splash.sortingLayer = kFoodLayer + 1;
    auto& animator = food.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.2f, true, Pose().Bob("picture", 0.08f, 1));
    // The same waitTime goes to CookFood below, so the animation's length and the food's waiting
    // time come from one value. Zero or less falls back to 1, as the keys need rising times; with
    // 2 seconds the hop peaks at 0.6.
    const float sink = tuning.waitTime > 0 ? tuning.waitTime : 1;
    // It hops up and sinks into the water, fading away.
    Pose sinking = Pose().Keys("picture", {{0, engine::OffsetAt({})},
                                           {sink * 0.3f, engine::OffsetAt({0, 0.25f, 0}, 1.05f)},
                                           {sink, engine::OffsetAt({0, -0.9f, 0}, 0.45f)}});
    // The noodle bundle has no "glyph" part to fade, so it only shrinks and sinks.
    if (!tuning.glyph.empty()) sinking.Fade("picture/glyph", 0);
    animator.AddState("Adding", sink, false, sinking);
    // CookFood's stateID has the same default, kAddingStateId, so writing it to the state
    // parameter starts the sinking.
    animator.AddTransition(
        "", "Adding",
        {engine::Animator::IntEquals(CookFood::kStateParameter, CookFood::kAddingStateId)});
    food.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = food.AddComponent<engine::CircleCollider2D>();
    area.radius = kIngredientTouchRadius;
    area.isTrigger = true;
    auto& cook = food.AddComponent<CookFood>();
    cook.audioEffectName = tuning.audioEffectName;
    cook.waitTime = tuning.waitTime;
    cook.Voice = tuning.voice;
    cook.ps = &splash;
    cook.animator = &animator;
    return food;
}

}  // namespace stations::noodlecooking

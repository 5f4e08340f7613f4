/*
 * Builds the blender and the bowl as trees of simple shapes, then adds the triggers and animation
 * clips that Mincer and MincerBow rely on. Clips address parts by name or by path below the
 * animated object, so a part renamed or moved to another parent needs the same change in its
 * clips. Keyed offsets are relative to the place a part was built at, and an empty offset means
 * that place.
 */
#include "stations/sushi/mixer/MixerFigures.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace stations::mixer {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PartOffset;
using engine::Pose;
using engine::ShapeKind;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

// Where the lid lies while the blender waits: on the counter left of it.
constexpr Vec3 kLidOff{-4.3f, -5.12f, 0};
// Degrees; zero leaves the waiting lid lying level.
constexpr float kLidOffTurn = 0;
constexpr float kPourTilt = 110;  // degrees the bowl tips towards the jar

using presentation::sprites::Object;

// Puts each shape on kMixerLayer, so `order` settles what covers what: the blender uses 2 to 15
// and the bowl 19 to 21, which keeps the bowl in front while it is dragged across.
SpriteRenderer& Shape(const std::string& name, GameObject& parent, Vec3 at, Vec2 size, Color color,
                      int order, ShapeKind shape = ShapeKind::RoundedRect) {
    auto& sprite =
        presentation::sprites::Shape(name, &parent, at, size, color, kMixerLayer, shape, order);
    sprite.cornerRadius = 0.3f;  // a little rounder than the restaurant's shapes
    return sprite;
}

// The defaults mean unturned and fully opaque, so a hidden part needs an explicit alpha of 0.
PartOffset Offset(Vec3 position, float degrees = 0, float alpha = 1) {
    PartOffset o;
    o.position = position;
    o.euler = {0, 0, degrees};
    o.alpha = alpha;
    return o;
}

void BuildJar(GameObject& blender) {
    Shape("底座", blender, {0, -2.6f, 0}, {4.2f, 1.5f}, Color::Hex(0xE8584A), 2);
    Shape("底座面", blender, {0, -2.35f, 0}, {3.8f, 0.5f}, Color::Hex(0xF27A6C), 3);
    // One mark per turn, named from 1, for Mincer to light. They start at x -1.2 and step by 0.6,
    // so five marks reach 1.2 and sit centred; another count would need another start.
    for (int i = 0; i < mixer::kRounds; ++i)
        Shape(mixer::kTurnMarkPrefix + std::to_string(i + 1), blender,
              {-1.2f + 0.6f * static_cast<float>(i), -2.85f, 0}, {0.34f, 0.34f},
              Color::Hex(0x8E8E8E), 4, ShapeKind::Circle);
    Shape("杯", blender, {0, 0, 0}, {3.2f, 3.8f}, Color::Hex(0xCFEFFF, 0.55f), 6);
    Shape("刀片", blender, {0, -1.55f, 0}, {1.6f, 0.14f}, Color::Hex(0x9AA5AE), 7, ShapeKind::Rect);
    // Groups dough and lumps under one object, so that a single SetActive shows them all.
    auto& contents = Object("内容", &blender, {0, -0.9f, 0});
    Shape("面团", contents, {}, {2.5f, 1.6f}, Color::Hex(0xF6E7C1), 8, ShapeKind::Circle);
    // An empty pivot in the middle of the dough: turning it carries the three lumps round
    // together.
    auto& swirl = Object("旋涡", &contents);
    for (int i = 0; i < 3; ++i) {
        // 2.0944 radians is 120 degrees, which spaces the lumps evenly on a flat ellipse. Lump 2
        // lands at about (-0.28, 0.30), and the factor 57.3 turns it by the same 120 degrees.
        const float a = 2.0944f * static_cast<float>(i);
        auto& lump = Shape("面块" + std::to_string(i + 1), swirl,
                           {0.55f * std::cos(a), 0.35f * std::sin(a), 0}, {0.5f, 0.3f},
                           Color::Hex(0xE2CC98), 9, ShapeKind::Circle);
        lump.gameObject().transform().localEulerAngles = {0, 0, a * 57.3f};
    }
    // Stays hidden until the bowl has poured; Mincer::LidOn switches it on.
    contents.SetActive(false);
    Shape("杯光", blender, {-1.15f, 0.1f, 0}, {0.22f, 3.0f}, Color::Hex(0xFFFFFF, 0.55f), 10);
    Shape("杯口", blender, {0, 1.9f, 0}, {3.4f, 0.22f}, Color::Hex(0x9CC8DC), 10, ShapeKind::Rect);
    auto& lid = Object("盖", &blender, {0, 2.15f, 0});
    Shape("盖身", lid, {}, {3.5f, 0.5f}, Color::Hex(0x5B6C7D), 11);
    Shape("盖钮", lid, {0, 0.35f, 0}, {0.7f, 0.35f}, Color::Hex(0x43505C), 11);
}

// The hub is the pivot, with arm and knob as its children; the gearbox hangs on the blender and so
// stays still. At rest the knob is straight below the hub, which is the -90 degrees Mincer counts
// from.
void BuildCrank(GameObject& blender, Vec2 hubAt, float armLength) {
    Shape("齿轮箱", blender, {hubAt.x - 0.55f, hubAt.y, 0}, {1.1f, 1.3f}, Color::Hex(0xC94B3F), 5);
    auto& hub = Object(mixer::kCrankHub, &blender, {hubAt, 0});
    Shape("轴", hub, {}, {0.6f, 0.6f}, Color::Hex(0x5E5E5E), 13, ShapeKind::Circle);
    // Centred half its length down, so its upper end sits on the hub: a length of 1 spans 0 to -1,
    // with the knob at -1.
    Shape("摇臂", hub, {0, -armLength / 2, 0}, {0.24f, armLength}, Color::Hex(0x7D8A94), 12,
          ShapeKind::Rect);
    auto& knob = Object(mixer::kCrankKnob, &hub, {0, -armLength, 0});
    Shape("木柄", knob, {}, {0.8f, 0.8f}, Color::Hex(0xB5773B), 14, ShapeKind::Circle);
    Shape("光", knob, {-0.12f, 0.12f, 0}, {0.25f, 0.25f}, Color::Hex(0xE3B077), 15,
          ShapeKind::Circle);
}

}  // namespace

// `at` places the blender itself, while `crankHub` is measured from the blender's origin. Mincer
// does not play the crank clip but poses it by angle: 90 degrees is a quarter of the clip, with
// the hub at -90 and the dough at -180.
GameObject& BuildBlender(Vec3 at, Vec2 crankHub, float armLength) {
    auto& blender = Object(mixer::kBlender, nullptr, at);
    // MincerBow::Meet recognises the blender by this tag.
    blender.SetTag(mixer::kBlenderTag);
    BuildJar(blender);
    BuildCrank(blender, crankHub, armLength);
    // Spans y -2.0 to 2.2, the jar and its rim. Its offset is also the point MincerBow aims its
    // hints at.
    auto& jar = blender.AddComponent<engine::BoxCollider2D>();
    jar.size = {3.4f, 4.2f};
    jar.offset = {0, 0.1f};
    jar.isTrigger = true;

    auto& bone = blender.AddComponent<engine::SkeletonAnimation>();
    // Added to the lid's closed place at (0, 2.15), this puts it at (-4.3, -2.97) from the
    // blender's origin.
    const PartOffset lidOff = Offset(kLidOff, kLidOffTurn);
    bone.AddClip(mixer::kIdle2Clip, 1.6f, Pose().Keys("盖", {{0, lidOff}}).Breathe("杯", 0.015f, 1),
                 0);
    // The middle key lifts the lid above the rim, slightly tipped, so it comes down from above
    // instead of cutting through the jar's side. The clip's end is what starts the mixing.
    bone.AddClip(mixer::kLidOnClip, kLidOnSeconds,
                 Pose().Keys("盖", {{0, lidOff},
                                    {kLidOnSeconds * 0.55f, Offset({-1.2f, 1.3f, 0}, 10)},
                                    {kLidOnSeconds, {}}}));
    // One clockwise turn of the crank; the dough goes round twice as it is mixed.
    bone.AddClip(mixer::kCrankClip, 1.0f,
                 Pose()
                     .Custom(mixer::kCrankHub, [](PartOffset& o, float p) { o.euler.z = -360 * p; })
                     .Custom("内容/旋涡", [](PartOffset& o, float p) { o.euler.z = -720 * p; }));
    // Played after the last turn, when the lid is on, so the lid bobs round its closed place.
    bone.AddClip(mixer::kIdleClip, 0.8f, Pose().Bob("盖", 0.06f, 1).Squash("内容", 0.06f, 1), 0);
    return blender;
}

GameObject& BuildBowl(Vec3 at) {
    auto& bowl = Object(mixer::kBowl, nullptr, at);
    // Holds bowl and flour, so that both tip together.
    auto& picture = Object("picture", &bowl);
    auto& glyph = Object("碗图", &picture).AddComponent<SpriteRenderer>();
    glyph.SetGlyph("🥣");
    glyph.size = {2.4f, 2.4f};
    glyph.sortingLayer = kMixerLayer;
    glyph.sortingOrder = 20;
    Shape("面粉", picture, {0, 0.3f, 0}, {1.5f, 0.55f}, Color::Hex(0xFFFDF5), 21,
          ShapeKind::Circle);
    // A child of the bowl and not of the picture, so it stays upright while the picture tips.
    Shape("流", bowl, {-1.0f, -1.3f, 0}, {0.42f, 1.9f}, Color::Hex(0xF1DFAE), 19);
    // Kinematic, because the finger and the pouring glide set its position.
    bowl.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = bowl.AddComponent<engine::CircleCollider2D>();
    area.radius = 1.25f;
    area.isTrigger = true;

    auto& bone = bowl.AddComponent<engine::SkeletonAnimation>();
    // The stream of flour only shows while pouring.
    const PartOffset hidden = Offset({}, 0, 0);
    bone.AddClip(mixer::kIdleClip, 0.6f, Pose().Bob("picture", 0.08f, 1).Keys("流", {{0, hidden}}));
    // The steps overlap: the stream begins at 30% of the time, the tilt is complete at 40%, the
    // flour fades from 35% to 90%, and the stream is gone at the end. Lasting 2 seconds, the tilt
    // would take 0.8. The bowl is destroyed when this clip ends, so whatever should be seen has to
    // fit inside it.
    bone.AddClip(
        mixer::kPourClip, kPourSeconds,
        Pose()
            .Keys("picture", {{0, {}},
                              {kPourSeconds * 0.4f, Offset({}, kPourTilt)},
                              {kPourSeconds, Offset({}, kPourTilt)}})
            .Keys("picture/面粉", {{kPourSeconds * 0.35f, {}}, {kPourSeconds * 0.9f, hidden}})
            .Keys("流", {{kPourSeconds * 0.3f, hidden},
                         {kPourSeconds * 0.45f, Offset({}, 0, 1)},
                         {kPourSeconds * 0.85f, Offset({}, 0, 1)},
                         {kPourSeconds, hidden}}));
    return bowl;
}

}  // namespace stations::mixer

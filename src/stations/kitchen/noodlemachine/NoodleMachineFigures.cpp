#include "stations/kitchen/noodlemachine/NoodleMachineFigures.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/noodlemachine/CutNoodle.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"

namespace stations::noodlemachine {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr Color kNoodle = Color::Hex(0xF6D77A);
constexpr Color kNoodleShade = Color::Hex(0xE2B851);
constexpr int kStrands = 5;

using presentation::sprites::Object;

}  // namespace

engine::SkeletonAnimation& BuildMachine(Vec3 at) {
    auto& machine = Object(kMachineName, nullptr, at);
    auto& body = Object("body", &machine);
    sp::Shape("frame", &body, {0, 0, 0}, {4.0f, 4.2f}, Color::Hex(0x8FA9C4), kMachineLayer,
              ShapeKind::RoundedRect, 1);
    sp::Shape("panel", &body, {0, -0.2f, 0}, {3.2f, 3.0f}, Color::Hex(0xB9CCE0), kMachineLayer,
              ShapeKind::RoundedRect, 2);
    sp::Shape("feet", &body, {0, -2.25f, 0}, {3.6f, 0.4f}, Color::Hex(0x5E7690), kMachineLayer,
              ShapeKind::RoundedRect, 0);
    // The hopper with the dough ball on top.
    sp::Shape("hopper", &body, {0, 2.4f, 0}, {2.6f, 1.0f}, Color::Hex(0x7B93AE), kMachineLayer,
              ShapeKind::RoundedRect, 2);
    sp::Shape("dough", &machine, {0, 2.95f, 0}, {2.0f, 1.1f}, Color::Hex(0xFFF1CF), kMachineLayer,
              ShapeKind::Circle, 3);
    // The crank wheel on the front.
    auto& crank = sp::Shape("crank", &machine, {-0.3f, 0.1f, 0}, {1.7f, 1.7f}, Color::Hex(0xE8724C),
                            kMachineLayer, ShapeKind::Circle, 3);
    sp::Shape("spoke", &crank.gameObject(), {0, 0, 0}, {1.5f, 0.28f}, Color::Hex(0xFFD2B0),
              kMachineLayer, ShapeKind::RoundedRect, 4);
    sp::Shape("handle", &crank.gameObject(), {0.62f, 0, 0}, {0.42f, 0.42f}, Color::Hex(0x8A3B22),
              kMachineLayer, ShapeKind::Circle, 5);
    // The outlet on the right side, and the blade that cuts across it.
    sp::Shape("mouth", &machine, kOutletOffset + Vec3{-0.35f, 0, 0}, {1.1f, 1.3f},
              Color::Hex(0x45586E), kMachineLayer, ShapeKind::RoundedRect, 3);
    auto& blade = Object("blade", &machine, kOutletOffset + Vec3{0.3f, 0.95f, 0});
    sp::Shape("steel", &blade, {}, {0.34f, 1.2f}, Color::Hex(0xDCE3EA), kMachineLayer,
              ShapeKind::RoundedRect, 6);
    sp::Shape("grip", &blade, {0, 0.75f, 0}, {0.5f, 0.45f}, Color::Hex(0x3B3B3B), kMachineLayer,
              ShapeKind::RoundedRect, 6);

    auto& skel = machine.AddComponent<engine::SkeletonAnimation>();
    // Pressing: the crank turns once, the frame shakes a little, the dough sinks and swells.
    skel.AddClip(CutNoodle::kMakeClip, kMakeSeconds,
                 Pose()
                     .Keys("crank", {{0, engine::OffsetAt({})},
                                     {kMakeSeconds, engine::OffsetAt({}, {1, 1, 1}, -360)}})
                     .Bob("body", 0.05f, 2)
                     .Squash("dough", 0.12f, 1),
                 0);
    // Cutting: the blade drops across the outlet and comes back up.
    skel.AddClip(CutNoodle::kCutClip, kCutSeconds,
                 Pose().Keys("blade", {{0, engine::OffsetAt({})},
                                       {kCutSeconds * 0.4f, engine::OffsetAt({0, -1.6f, 0})},
                                       {kCutSeconds * 0.6f, engine::OffsetAt({0, -1.6f, 0})},
                                       {kCutSeconds, engine::OffsetAt({})}}));
    return skel;
}

engine::GameObject& BuildStrand(Vec3 outlet) {
    auto& strand = Object(kStrandName, nullptr, outlet);
    strand.transform().localScale = {kStrandStartScale, 1, 1};
    // Parallel noodles from the outlet to the right; the object's origin stays at the outlet.
    for (int i = 0; i < kStrands; ++i) {
        const float y = -0.44f + 0.22f * static_cast<float>(i);
        sp::Shape("strand" + std::to_string(i + 1), &strand, {kStrandLength / 2, y, 0},
                  {kStrandLength, 0.14f}, i % 2 ? kNoodleShade : kNoodle, kNoodleLayer,
                  ShapeKind::RoundedRect, 1);
    }
    return strand;
}

engine::GameObject& BuildCutPortion() {
    auto& portion = Object(kPortionName, nullptr);
    auto& bundle = Object("bundle", &portion);
    // A loose bundle of noodles, wider than high, centred on the object.
    for (int i = 0; i < kStrands + 1; ++i) {
        const float k = static_cast<float>(i);
        auto& n =
            sp::Shape("noodle" + std::to_string(i + 1), &bundle,
                      {-0.3f + 0.12f * k, -0.75f + 0.3f * k, 0}, {6.5f - 0.4f * k, 0.34f},
                      i % 2 ? kNoodleShade : kNoodle, kNoodleLayer, ShapeKind::RoundedRect, 2);
        n.gameObject().transform().localEulerAngles = {0, 0, i % 2 ? 4.0f : -4.0f};
    }
    auto& animator = portion.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.0f);
    // From the cut strand (long, to the right of the outlet) into a bundle.
    constexpr float kGather = 0.4f;
    animator.AddState(
        "Gather", kGather, false,
        Pose().Keys("bundle", {{0, engine::OffsetAt({2.2f, 0, 0}, {1.6f, 0.5f, 1})},
                               {kGather * 0.7f, engine::OffsetAt({0, -0.1f, 0}, {0.9f, 1.1f, 1})},
                               {kGather, engine::OffsetAt({})}}));
    animator.AddTransition("", "Gather",
                           {engine::Animator::IntEquals(CutNoodle::kStateParameter, 0)});
    return portion;
}

engine::GameObject& BuildBowl(const std::string& name, Vec3 at) {
    auto& bowl = Object(name, nullptr, at);
    // The far rim behind the noodles, the bowl's body in front of them.
    // The bowl lies a little below its object, so that a landed portion shows over its rim.
    sp::Shape("rim", &bowl, {0, -0.2f, 0}, {2.6f, 0.8f}, Color::Hex(0x9C3D2E), kCounterLayer,
              ShapeKind::Circle, 3);
    sp::Shape("inside", &bowl, {0, -0.18f, 0}, {2.3f, 0.6f}, Color::Hex(0xFCE9D2), kCounterLayer,
              ShapeKind::Circle, 4);
    auto& body = sp::Shape("body", &bowl, {0, -0.75f, 0}, {2.6f, 1.3f}, Color::Hex(0xD9553F),
                           kBowlFrontLayer, ShapeKind::RoundedRect, 1);
    body.cornerRadius = 0.5f;
    sp::Shape("band", &bowl, {0, -0.65f, 0}, {2.4f, 0.16f}, Color::Hex(0xFFFFFF, 0.8f),
              kBowlFrontLayer, ShapeKind::Rect, 2);
    return bowl;
}

}  // namespace stations::noodlemachine

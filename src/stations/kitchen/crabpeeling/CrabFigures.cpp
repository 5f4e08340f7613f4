/*
 * Draws the crab from simple shapes and assembles each shell piece with its clips, touch area and
 * Crab component. BuildCrab places its shapes in the world without a parent, while BuildShellPiece
 * hangs its pictures under a child, so that clips can move the drawing while the piece and its
 * collider stay put. The step clips form a chain in which each begins at the offset where the one
 * before ended, and their names come from Crab::StepName.
 */
#include "stations/kitchen/crabpeeling/CrabFigures.h"

#include "engine/Engine.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/crabpeeling/Crab.h"

namespace stations::crabpeeling {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr float kLiftSeconds = 0.35f;
constexpr float kThrowSeconds = 0.7f;
// Shared by the loop that draws the dots and the loop that fades them, so both cover the same
// names.
constexpr int kDots = 3;

}  // namespace

void BuildCrab(Vec3 centre) {
    // A white plate.
    sp::Shape("盘子", nullptr, centre + Vec3{0, -0.4f, 0}, {13.2f, 8.2f}, Color::Hex(0xFFFFFF),
              kTableLayer, ShapeKind::Circle, 1);
    const Color red = Color::Hex(0xE0482A);
    const Color dark = Color::Hex(0xB23A1E);
    // The side factor mirrors every x offset and tilt, so one pass draws the left half and the
    // other the right.
    for (const float side : {-1.0f, 1.0f}) {
        // Four legs on each side, angled down and out.
        for (int i = 0; i < 4; ++i) {
            // Each leg sits 0.7 below the last, at 0.8, 0.1, -0.6 and -1.3 from the centre, and
            // the tilts run 15, 1, -13 and -27 degrees times side.
            const float k = static_cast<float>(i);
            auto& leg =
                sp::Shape("leg", nullptr, centre + Vec3{side * 4.3f, 0.8f - 0.7f * k, 0},
                          {2.4f, 0.42f}, i % 2 ? dark : red, kCrabLayer, ShapeKind::RoundedRect, 0);
            leg.cornerRadius = 0.5f;
            leg.gameObject().transform().localEulerAngles = {0, 0, side * (15 - 14 * k)};
        }
        // A claw on an arm, up and out.
        auto& arm = sp::Shape("arm", nullptr, centre + Vec3{side * 3.3f, 2.2f, 0}, {2.0f, 0.55f},
                              red, kCrabLayer, ShapeKind::RoundedRect, 0);
        arm.cornerRadius = 0.5f;
        arm.gameObject().transform().localEulerAngles = {0, 0, side * 40};
        sp::Shape("claw", nullptr, centre + Vec3{side * 4.1f, 3.0f, 0}, {1.6f, 1.4f}, red,
                  kCrabLayer, ShapeKind::Circle, 1);
        auto& notch =
            sp::Shape("notch", nullptr, centre + Vec3{side * 4.1f, 3.55f, 0}, {0.6f, 0.8f},
                      Color::Hex(0xFFFFFF), kCrabLayer, ShapeKind::Triangle, 2);
        notch.gameObject().transform().localEulerAngles = {0, 0, 180};
        // An eye on its stalk.
        sp::Shape("stalk", nullptr, centre + Vec3{side * 0.7f, 2.45f, 0}, {0.18f, 0.8f}, dark,
                  kCrabLayer, ShapeKind::RoundedRect, 0);
        sp::Shape("eye", nullptr, centre + Vec3{side * 0.7f, 2.9f, 0}, {0.6f, 0.6f},
                  Color::Hex(0xFFFFFF), kCrabLayer, ShapeKind::Circle, 1);
        sp::Shape("pupil", nullptr, centre + Vec3{side * 0.7f, 2.92f, 0}, {0.28f, 0.28f},
                  Color::Hex(0x222222), kCrabLayer, ShapeKind::Circle, 2);
    }
    // The body's red rim around the white meat the shells lie on.
    sp::Shape("蟹身", nullptr, centre, {7.8f, 4.7f}, red, kCrabLayer, ShapeKind::Circle, 1);
    // Smaller than the red ellipse by 0.7 and 0.6, which leaves a rim 0.35 wide at the sides and
    // 0.3 at top and bottom.
    sp::Shape("蟹肉", nullptr, centre, {7.1f, 4.1f}, Color::Hex(0xFFF1E6), kCrabLayer,
              ShapeKind::Circle, 2);
    sp::Shape("蟹肉纹", nullptr, centre, {5.4f, 2.8f}, Color::Hex(0xFFD6C2), kCrabLayer,
              ShapeKind::Circle, 3);
}

engine::GameObject& BuildShellPiece(const std::string& name, const std::string& tag, Vec3 at,
                                    Vec3 centre) {
    auto& piece = engine::Engine::Get().world().CreateObject(name);
    piece.SetTag(tag);
    piece.transform().localPosition = at;
    // The clips below address this child and its pictures by path, such as "shell/plate", so
    // renaming one here means renaming it there too.
    auto& shell = engine::Engine::Get().world().CreateObject("shell", &piece);
    auto& plate = sp::Shape("plate", &shell, {}, kPieceSize, Color::Hex(0xE8572F), kShellLayer,
                            ShapeKind::RoundedRect, 1);
    plate.cornerRadius = 0.45f;
    sp::Shape("shine", &shell, {-0.35f, 0.3f, 0}, {0.9f, 0.35f}, Color::Hex(0xFFB08A), kShellLayer,
              ShapeKind::RoundedRect, 2);
    for (int i = 0; i < kDots; ++i)
        sp::Shape("dot" + std::to_string(i + 1), &shell,
                  {-0.5f + 0.5f * static_cast<float>(i), -0.3f, 0}, {0.2f, 0.2f},
                  Color::Hex(0xB23A1E), kShellLayer, ShapeKind::Circle, 2);

    // Each step lifts the piece a little more at its edge; the last throws it off.
    Vec2 out = (at - centre).xy();
    // Scaled to length 1 so that the throw is equally strong for near and far pieces. A piece
    // exactly at the centre has no direction and would divide by zero, so it goes straight up.
    out = out.Length() > 0 ? out * (1 / out.Length()) : Vec2{0, 1};
    const float side = out.x >= 0 ? -1.0f : 1.0f;  // tilts away from the middle
    // The offsets are all measured from rest, not from the previous step, so they have to grow
    // from one step to the next: the tilt goes 8, 22, 120 degrees.
    const PartOffset rest = engine::OffsetAt({});
    const PartOffset lifted = engine::OffsetAt({out.x * 0.15f, 0.2f, 0}, 1.05f, side * 8);
    const PartOffset loose = engine::OffsetAt({out.x * 0.4f, 0.55f, 0}, 1.1f, side * 22);
    // The fixed 4 outweighs out.y * 2, so even a piece straight below the centre, with out.y -1,
    // still flies up by 2. One at (2.05, 0.55) from the centre has out of about (0.97, 0.26) and
    // flies by about (4.8, 4.5).
    const PartOffset gone =
        engine::OffsetAt({out.x * 5.0f, 4.0f + out.y * 2.0f, 0}, 0.8f, side * 120);
    auto& bone = piece.AddComponent<engine::SkeletonAnimation>();
    bone.AddClip(Crab::kIdleClip, 0.6f, Pose().Swing("shell", 3, 1));
    // Tilts past its goal first, to 12 degrees at half time, then settles back to the 8 of the
    // lifted pose.
    bone.AddClip(Crab::StepName(tag, 1), kLiftSeconds,
                 Pose().Keys("shell", {{0, rest},
                                       {kLiftSeconds * 0.5f,
                                        engine::OffsetAt({0, 0.1f, 0}, 1.08f, side * 12)},
                                       {kLiftSeconds, lifted}}));
    // The first key repeats the last key of step 1; a different value would make the shell jump
    // between taps.
    bone.AddClip(Crab::StepName(tag, 2), kLiftSeconds,
                 Pose().Keys("shell", {{0, lifted}, {kLiftSeconds, loose}}));
    // The throw fades every picture of the piece out as it flies.
    Pose thrown = Pose().Keys("shell", {{0, loose}, {kThrowSeconds, gone}});
    // Fades are listed picture by picture, so a picture added to the shell above needs its own
    // entry here.
    thrown.Fade("shell/plate", 0).Fade("shell/shine", 0);
    for (int i = 0; i < kDots; ++i) thrown.Fade("shell/dot" + std::to_string(i + 1), 0);
    bone.AddClip(Crab::StepName(tag, 3), kThrowSeconds, thrown);
    // Sits on the piece rather than on the shell child, so the touch area keeps its place and size
    // while the shell lifts and tilts.
    auto& area = piece.AddComponent<engine::BoxCollider2D>();
    area.size = kPieceSize;
    area.isTrigger = true;
    piece.AddComponent<Crab>().crabAnimation = &bone;
    return piece;
}

}  // namespace stations::crabpeeling

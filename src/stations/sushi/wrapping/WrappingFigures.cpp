#include "stations/sushi/wrapping/WrappingFigures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/wrapping/WrapSushi.h"
#include "stations/sushi/wrapping/WrappingNames.h"

namespace stations::wrapping {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180;

// The ball and the nori (local to the piece).
constexpr Vec2 kBallSize{3.6f, 3.0f};
constexpr float kNoriY = -0.25f;  // the strip's middle: the rice shows above it once wrapped
constexpr float kNoriHeight = 2.1f;
constexpr float kFlapLength = 2.8f;
constexpr float kFlapRootX = kBallSize.x / 2;  // the flaps hinge at the ball's sides
// Stacking inside the figure (lower z is nearer): a flap lies behind the ball until it has
// turned half-way, then in front; the right flap closes over the left.
constexpr float kBehindZ = 0.2f;
constexpr float kLeftFlapZ = 0.1f;
constexpr float kRightFlapZ = 0.09f;
constexpr float kFlapForwardZ = -0.2f;
constexpr float kFlapSwell = 0.08f;  // a flap turning towards the viewer looks a little taller
constexpr float kShineAlpha = 0.75f;

constexpr Color kRice = Color::Hex(0xFFFDF6);
constexpr Color kRiceEdge = Color::Hex(0xE6DCCB);
constexpr Color kGrain = Color::Hex(0xEEE6D6);
constexpr Color kNori = Color::Hex(0x294A33);
constexpr Color kNoriDark = Color::Hex(0x1D3826);
constexpr Color kNoriLine = Color::Hex(0x3E6449, 0.7f);
constexpr Color kNoriShine = Color::Hex(0x6E9E78);
constexpr Color kGlow = Color::Hex(0xFFF1A8);
constexpr Color kHintDot = Color::Hex(0xFF8A3D);

// The hint's path: from above the side, down round it and on under the ball.
constexpr float kHintFromDegrees = -45;
constexpr float kHintToDegrees = 80;
constexpr int kHintDots = 9;

engine::World& World() {
    return engine::Engine::Get().world();
}

engine::GameObject& Part(const std::string& name, engine::GameObject& parent, Vec3 at) {
    auto& object = World().CreateObject(name, &parent);
    object.transform().localPosition = at;
    return object;
}

engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject& parent, Vec3 at,
                              Vec2 size, Color color,
                              engine::ShapeKind shape = engine::ShapeKind::RoundedRect) {
    return sp::Shape(name, &parent, at, size, color, kFoodLayer, shape, 0);
}

// A point of the finger's way round the ball, from the ball's centre: at touch angle
// `degrees` on the left side (see WrapSushi), or at its mirror image on the right side.
Vec2 OnArc(float degrees, bool left, float radius) {
    const float a = degrees * kDegToRad;
    return Vec2{left ? -std::cos(a) : std::cos(a), -std::sin(a)} * radius;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void BuildBall(engine::GameObject& figure) {
    Shape("noriBack", figure, {0, kNoriY, kBehindZ}, {kBallSize.x + 0.1f, kNoriHeight}, kNoriDark);
    auto& rice = Part("rice", figure, {kBallOffset.x, kBallOffset.y, 0});
    Shape("edge", rice, {0, 0, 0.01f}, kBallSize + Vec2{0.12f, 0.12f}, kRiceEdge,
          engine::ShapeKind::Circle);
    Shape("body", rice, {}, kBallSize, kRice, engine::ShapeKind::Circle);
    const Vec3 grains[] = {{-0.9f, 0.7f, 0}, {0.2f, 1.0f, 0},   {0.95f, 0.45f, 0},
                           {-0.4f, 0.1f, 0}, {0.6f, -0.35f, 0}, {-1.1f, -0.4f, 0},
                           {0.0f, -0.9f, 0}};
    float turn = 15;
    for (const Vec3& at : grains) {
        auto& g = Shape("grain", rice, at + Vec3{0, 0, -0.01f}, {0.34f, 0.16f}, kGrain,
                        engine::ShapeKind::Circle);
        g.gameObject().transform().localEulerAngles = {0, 0, turn};
        turn = -turn * 1.6f + 20;
    }
}

// A flap of nori hinged at x = `side` * kFlapRootX; it lies outwards until folded.
void BuildFlap(engine::GameObject& figure, const std::string& name, float side, float z) {
    auto& hinge = Part(name, figure, {side * kFlapRootX, kNoriY, z});
    const float middle = side * kFlapLength / 2;
    Shape("sheet", hinge, {middle, 0, 0}, {kFlapLength, kNoriHeight}, kNori);
    for (int i = 0; i < 3; ++i) {
        const float x = side * (0.55f + 0.85f * static_cast<float>(i));
        Shape("line", hinge, {x, 0, -0.001f}, {0.05f, kNoriHeight - 0.25f}, kNoriLine,
              engine::ShapeKind::Rect);
    }
    Shape("shine", hinge, {middle, 0, -0.002f}, {kFlapLength, kNoriHeight}, kNoriShine);
}

// One fold: the flap turns over about its hinge, the shine shows it catching the light while
// it stands towards the viewer. `progress` 0 open .. 1 shut.
void TurnFlap(PartOffset& o, float progress, float forwardZ) {
    o.scale.x = std::cos(kPi * progress);
    o.scale.y = 1 + kFlapSwell * std::sin(kPi * progress);
    o.position.z = progress > 0.5f ? forwardZ : 0;
}

void ShutFlap(PartOffset& o, float forwardZ) {
    o.scale.x = -1;
    o.position.z = forwardZ;
}

void AddFoldClips(engine::SkeletonAnimation& body) {
    const auto shine = [](PartOffset& o, float p) { o.alpha = kShineAlpha * std::sin(kPi * p); };
    const auto dark = [](PartOffset& o, float) { o.alpha = 0; };
    body.AddClip(
        kFoldLeft, kFoldSeconds,
        Pose()
            .Custom("leftFlap", [](PartOffset& o, float p) { TurnFlap(o, p, kFlapForwardZ); })
            .Custom("leftFlap/shine", shine)
            .Custom("rightFlap/shine", dark));
    // The left flap stays shut while the right one folds over it.
    body.AddClip(kFoldRight, kFoldSeconds,
                 Pose()
                     .Custom("leftFlap", [](PartOffset& o, float) { ShutFlap(o, kFlapForwardZ); })
                     .Custom("leftFlap/shine", dark)
                     .Custom("rightFlap",
                             [](PartOffset& o, float p) { TurnFlap(o, p, kFlapForwardZ - 0.01f); })
                     .Custom("rightFlap/shine", shine));
}

engine::SkeletonAnimation& BuildBallFigure(engine::GameObject& piece) {
    auto& figure = Part(kBallFigure, piece, {});
    BuildBall(figure);
    BuildFlap(figure, "leftFlap", -1, kLeftFlapZ);
    BuildFlap(figure, "rightFlap", 1, kRightFlapZ);
    auto& body = figure.AddComponent<engine::SkeletonAnimation>();
    AddFoldClips(body);
    body.SetDrawOrder(kPieceOrder);
    return body;
}

// One side's hint: a dotted way round the ball with an arrow head, and a finger that goes
// along it. Local to the hint's anchor, which stands at `anchor` (world) while it plays.
void BuildHintSide(engine::GameObject& hint, const std::string& name, bool left, Vec3 anchor) {
    const Vec2 ball = Vec2{kPieceAt.x, kPieceAt.y} + kBallOffset - Vec2{anchor.x, anchor.y};
    auto& arc = Part(name + "Arc", hint, {ball.x, ball.y, 0});
    for (int i = 0; i < kHintDots; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(kHintDots - 1);
        const float degrees = kHintFromDegrees + (kHintToDegrees - kHintFromDegrees) * k;
        const Vec2 at = OnArc(degrees, left, kSweepRadius);
        Shape("dot", arc, {at.x, at.y, 0}, {0.3f, 0.3f}, kHintDot.WithAlpha(0.35f + 0.55f * k),
              engine::ShapeKind::Circle);
    }
    // The head points along the way at its end.
    const float endRad = kHintToDegrees * kDegToRad;
    const Vec2 tangent = left ? Vec2{std::sin(endRad), -std::cos(endRad)}
                              : Vec2{-std::sin(endRad), -std::cos(endRad)};
    const Vec2 tip = OnArc(kHintToDegrees, left, kSweepRadius) + tangent * 0.35f;
    auto& head =
        Shape("head", arc, {tip.x, tip.y, 0}, {0.7f, 0.6f}, kHintDot, engine::ShapeKind::Triangle);
    head.gameObject().transform().localEulerAngles = {
        0, 0, std::atan2(tangent.y, tangent.x) / kDegToRad - 90};
    // The finger's tip is at the top of its picture.
    const Vec2 from = OnArc(kHintFromDegrees, left, kSweepRadius);
    sp::Glyph(name + "Hand", &arc, {from.x + 0.1f, from.y - 0.55f, -0.01f}, 1.3f, "👆", kFoodLayer,
              0);
}

// The hand goes round in 60 % of a loop, rests, fades, and starts again.
void MoveHand(PartOffset& o, float p, bool left) {
    const float along = SmoothStep((p - 0.08f) / 0.6f);
    const float degrees = kHintFromDegrees + (kHintToDegrees - kHintFromDegrees) * along;
    const Vec2 offset =
        OnArc(degrees, left, kSweepRadius) - OnArc(kHintFromDegrees, left, kSweepRadius);
    o.position = {offset.x, offset.y, 0};
    o.alpha = std::clamp(std::min(p / 0.08f, (0.9f - p) / 0.12f), 0.0f, 1.0f);
}

engine::SkeletonAnimation& BuildHint(engine::GameObject& piece) {
    auto& hint = Part(kHintFigure, piece, {});
    BuildHintSide(hint, "left", true, WrapSushi::kLeftHintAt);
    BuildHintSide(hint, "right", false, WrapSushi::kRightHintAt);
    auto& tips = hint.AddComponent<engine::SkeletonAnimation>();
    const auto hidden = [](PartOffset& o, float) { o.scale = {0, 0, 0}; };
    tips.AddClip(kHintLeft, kHintSeconds,
                 Pose()
                     .Custom("leftHand", [](PartOffset& o, float p) { MoveHand(o, p, true); })
                     .Custom("rightArc", hidden),
                 0);
    tips.AddClip(kHintRight, kHintSeconds,
                 Pose()
                     .Custom("rightHand", [](PartOffset& o, float p) { MoveHand(o, p, false); })
                     .Custom("leftArc", hidden),
                 0);
    tips.SetDrawOrder(kHintOrder);
    hint.SetActive(false);  // WrapSushi shows it while it plays
    return tips;
}

// The soft glow behind the ball while a fold is under way ("state" 2).
engine::Animator& BuildGlow(engine::GameObject& piece) {
    Shape("glow", piece, {kBallOffset.x, kBallOffset.y, 0.3f}, kBallSize + Vec2{1.6f, 1.6f}, kGlow,
          engine::ShapeKind::Circle)
        .sortingOrder = kPieceOrder;
    auto& animator = piece.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.0f, true,
                      Pose().Custom("glow", [](PartOffset& o, float) { o.alpha = 0; }));
    animator.AddState("Sweep", 1.0f, true, Pose().Custom("glow", [](PartOffset& o, float p) {
        o.alpha = 0.55f + 0.25f * std::sin(2 * kPi * p);
    }));
    const char* state = WrapSushi::kStateParameter;
    animator.AddTransition("", "Sweep",
                           {engine::Animator::IntEquals(state, WrapSushi::kSweepingState)});
    animator.AddTransition("", "Idle", {engine::Animator::IntEquals(state, WrapSushi::kIdleState)});
    return animator;
}

}  // namespace

engine::GameObject& BuildWrapPiece() {
    auto& piece = World().CreateObject(kPiecePrefix);
    piece.transform().localPosition = kPieceAt;
    auto& area = piece.AddComponent<engine::CircleCollider2D>();
    area.radius = kPieceTouchRadius;
    area.offset = kBallOffset;
    area.isTrigger = true;

    engine::Animator& glow = BuildGlow(piece);
    engine::SkeletonAnimation& body = BuildBallFigure(piece);
    engine::SkeletonAnimation& tips = BuildHint(piece);

    auto& wrap = piece.AddComponent<WrapSushi>();
    wrap.sushi = &body;
    wrap.ball = piece.FindDescendant(kBallPath);
    wrap.tips = &tips;
    wrap.animator = &glow;
    wrap.leftRotateName = kHintLeft;
    wrap.rightRotateName = kHintRight;
    wrap.phaseNames = {kFoldLeft, kFoldRight};
    return piece;
}

}  // namespace stations::wrapping

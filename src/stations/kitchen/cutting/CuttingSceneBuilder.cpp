/*
 * Creates the objects of the cutting scene in code: the backdrop, the progress bar, the tip, the
 * pointers and a controller holding one builder function per food of each dish. Foods are not made
 * along with the scene; running such a function calls BuildCutFood, which assembles the root, the
 * sliding child, the drawing, the touch area and the tools of the phases. All builder functions
 * share one constant copy of the table. BuildMotion connects the ends of the slide animations to
 * CutFoodAnimatorControl through named events.
 */
#include "stations/kitchen/cutting/CuttingSceneBuilder.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/cutting/CutFood.h"
#include "stations/kitchen/cutting/CutFoodAnimatorControl.h"
#include "stations/kitchen/cutting/CutFoodCharge.h"
#include "stations/kitchen/cutting/CutFoodData.h"
#include "stations/kitchen/cutting/CutFoodFigures.h"
#include "stations/kitchen/cutting/CutFoodTips.h"
#include "stations/kitchen/cutting/CutGuide.h"
#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/FoodClips.h"

namespace stations::cutting {

namespace {

namespace sp = presentation::sprites;
using namespace cutting;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float kOffBoard = 16;  // the food comes in from this far left and leaves as far right
constexpr Vec3 kBarAt{0.5f, -4.72f, 0};
constexpr Vec2 kBarSize{8.0f, 0.42f};
constexpr Vec3 kTipsAt{0, -3.45f, 0};

engine::World& World() {
    return engine::Engine::Get().world();
}

// The outline of a rounded rectangle of `size` centred on `centre`, corners of `radius`.
std::vector<Vec2> RoundedOutline(Vec2 centre, Vec2 size, float radius) {
    // Both ends of each corner's arc are included, which makes 9 points per corner and 36 in all.
    constexpr int kStepsPerCorner = 8;
    const float pi = std::numbers::pi_v<float>;
    // Half the size less the radius gives the centres of the corner arcs, so the radius must not
    // exceed half the shorter side.
    const Vec2 inner{size.x / 2 - radius, size.y / 2 - radius};
    // Counter-clockwise from the upper right, in step with the angles below; another order would
    // pair arcs with the wrong corners and the outline would cross itself.
    const Vec2 corners[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kStepsPerCorner; ++i) {
            // Each corner covers its own quarter turn: corner 1 at step 4 is at 135 degrees, the
            // middle of the upper left arc. The straight sides come from joining the last point of
            // one arc to the first of the next.
            const float a =
                pi / 2 * (static_cast<float>(c) + static_cast<float>(i) / kStepsPerCorner);
            points.push_back(centre + corners[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    return points;
}

void BuildKitchen() {
    // A tiled wall behind the counter, the counter, and the board on it. Only the counter's
    // strips beside and below the board are drawn, and the board's rim is a line: big shapes
    // drawn over each other cost every frame in a window.
    for (int row = 0; row < 3; ++row)
        sp::Shape("瓷砖" + std::to_string(row + 1), nullptr,
                  {0, 4.35f - 0.9f * static_cast<float>(row), 0}, {19.2f, 0.04f},
                  Color::Hex(0xE8CFAE), kBoardLayer, engine::ShapeKind::Rect, 0);
    const Color counter = Color::Hex(0xD9A066);
    constexpr Vec3 kBoardAt{0, -1.0f, 0};
    constexpr Vec2 kBoardSize{13.6f, 6.2f};
    constexpr float kCorner = 0.25f * kBoardSize.y;
    constexpr float kCounterTop = -1.8f;
    constexpr float kSide = kBoardSize.x / 2;                 // the board's side edge
    // Works out to -4.1, while the corner radius is 1.55 and the side edges lie at 6.8 either
    // side.
    constexpr float kBottom = kBoardAt.y - kBoardSize.y / 2;  // its lower edge
    constexpr float kOverlap = 0.06f;  // strips overlap a little, so that no seam shows
    // Takes edges and converts them to the centre and size that Shape wants: from -9.7 to -6.8
    // becomes a centre of -8.25 and a width of 2.9.
    auto strip = [&](float left, float right, float bottom, float top) {
        sp::Shape("台面", nullptr, {(left + right) / 2, (bottom + top) / 2, 0},
                  {right - left, top - bottom}, counter, kBoardLayer, engine::ShapeKind::Rect, 1);
    };
    strip(-9.7f, -kSide, -5.5f, kCounterTop);
    strip(kSide, 9.7f, -5.5f, kCounterTop);
    strip(-kSide - kOverlap, kSide + kOverlap, -5.5f, kBottom + kOverlap);
    // Under the board's rounded lower corners.
    strip(-kSide - kOverlap, -kSide + kCorner, kBottom - kOverlap, kBottom + kCorner);
    // Reaches from 5.25 to 6.86 across and from -4.16 to -2.55 up, so the counter shows outside
    // the rounded corner; the rest lies under the board, which has the higher sorting order.
    strip(kSide - kCorner, kSide + kOverlap, kBottom - kOverlap, kBottom + kCorner);
    sp::Shape(kBoard, nullptr, kBoardAt, kBoardSize, Color::Hex(0xEFC98F), kBoardLayer,
              engine::ShapeKind::RoundedRect, 3);
    auto& rim = World().CreateObject("案板边").AddComponent<engine::LineRenderer>();
    // Uses the board's own centre and size, so a change to either constant moves the line along
    // with the shape.
    rim.points = RoundedOutline(kBoardAt.xy(), kBoardSize, kCorner);
    rim.closed = true;
    rim.width = 0.2f;
    rim.color = Color::Hex(0xB98246);
    rim.sortingLayer = kBoardLayer;
    rim.sortingOrder = 4;
    // A few lines of grain.
    for (int i = 0; i < 4; ++i)
        sp::Shape(
            "木纹" + std::to_string(i + 1), nullptr,
            {-3.3f + 2.2f * static_cast<float>(i), -2.75f + 0.35f * static_cast<float>(i % 2), 0},
            {2.6f, 0.05f}, Color::Hex(0xDDB173), kBoardLayer, engine::ShapeKind::RoundedRect, 4);
}

void BuildBar() {
    auto& frame = sp::Shape(kBar, nullptr, kBarAt, kBarSize + Vec2{0.3f, 0.3f},
                            Color::Hex(0x7A4A2A), kBarLayer, engine::ShapeKind::RoundedRect, 0);
    frame.cornerRadius = 0.5f;
    auto& track = sp::Shape("track", &frame.gameObject(), {}, kBarSize, Color::Hex(0xFFF3DD),
                            kBarLayer, engine::ShapeKind::RoundedRect, 1);
    track.cornerRadius = 0.5f;
    // The fill hangs from this object with its centre half a bar, 4 units, to the right. Scaling
    // the object sideways would therefore stretch the fill from a fixed left end instead of from
    // its middle.
    auto& edge = World().CreateObject("leftEdge", &frame.gameObject());
    edge.transform().localPosition = {-kBarSize.x / 2, 0, 0};
    auto& fill = sp::Shape(kBarFill, &edge, {kBarSize.x / 2, 0, 0}, kBarSize, Color::Hex(0x6CC24A),
                           kBarLayer, engine::ShapeKind::RoundedRect, 2);
    fill.cornerRadius = 0.5f;
    sp::Glyph("icon", &frame.gameObject(), {-kBarSize.x / 2 - 0.75f, 0, 0}, 1.0f, "🔪", kBarLayer,
              3);
    frame.gameObject().AddComponent<CutFoodCharge>().sr = &fill;
}

void BuildTips() {
    auto& object = World().CreateObject(kTips);
    auto& bubble =
        sp::Shape(kTipsObject, &object, kTipsAt, {10.4f, 1.0f}, Color::Hex(0xFFFFFF, 0.94f),
                  kTipsLayer, engine::ShapeKind::RoundedRect, 0);
    bubble.cornerRadius = 0.5f;
    const std::string line = presentation::Say(kTipsLine, kTipsLineEnglish);
    auto& text = sp::Label({.name = kTipsText,
                            .parent = &object,
                            .at = kTipsAt,
                            .box = {10.0f, 0.9f},
                            .text = line,
                            .textHeight = 0.5f,
                            .color = Color::Hex(0x5A2E0C),
                            .layer = kTipsLayer,
                            .order = 1});
    // The text is a sibling of the bubble under the same object, not its child, so the component
    // is given a reference to each.
    auto& tips = object.AddComponent<CutFoodTips>();
    tips.objTips = &bubble.gameObject();
    tips.textTips = &text;
}

// The appear and leave animations of the child "Anim": the drawing slides in from the left
// with a little overshoot, and out to the right.
engine::Animator& BuildMotion(engine::GameObject& motion) {
    auto& anim = motion.AddComponent<engine::Animator>();
    // The keys move the drawing below this object, not the object itself. It starts 16 units to
    // the left, is 0.35 too far right after 0.45 seconds and settles at its resting place at 0.6.
    anim.AddState("Appear", kAppearSeconds, false,
                  engine::Pose().Keys(kFoodBody, {{0, OffsetAt({-kOffBoard, 0, 0})},
                                                  {kAppearSeconds * 0.75f, OffsetAt({0.35f, 0, 0})},
                                                  {kAppearSeconds, {}}}));
    anim.AddState("Idle", 1.0f);
    anim.AddState(
        "Leave", kLeaveSeconds, false,
        engine::Pose().Keys(kFoodBody, {{0, {}}, {kLeaveSeconds, OffsetAt({kOffBoard, 0, 0})}}));
    anim.AddTransition("Appear", "Idle", {}, true);
    // Leaving is triggered by the integer parameter that CutFood names, when it equals 1.
    anim.AddTransition("", "Leave", {engine::Animator::IntEquals(CutFood::kStateParameter, 1)});
    anim.AddEndEvent("Appear", CutFoodAnimatorControl::kAppearEvent);
    anim.AddEndEvent("Leave", CutFoodAnimatorControl::kDisappearEvent);
    auto& control = motion.AddComponent<CutFoodAnimatorControl>();
    // The callbacks hold this reference and test it before use, so an event that arrives after the
    // control is gone does nothing.
    engine::Ref<CutFoodAnimatorControl> self(&control);
    anim.RegisterEvent(
        CutFoodAnimatorControl::kAppearEvent,
        [self] {
            if (self) self->Appear();
        },
        &control);
    anim.RegisterEvent(
        CutFoodAnimatorControl::kDisappearEvent,
        [self] {
            if (self) self->Disappear();
        },
        &control);
    return anim;
}

}  // namespace

// Validates first and builds afterwards: a name without a record or without phases is refused
// before any object exists, while a missing drawing is noticed only once the objects are there,
// and they are then destroyed. Callers must handle the null result in both cases.
engine::GameObject* BuildCutFood(const CutFoodTable& table, const std::string& name) {
    const auto record = table.foods.find(name);
    std::vector<CutPhaseRecipe> phases = table.Phases(name);
    // The record is checked as well because its voices are read through the iterator further down.
    if (record == table.foods.end() || phases.empty()) {
        engine::LogWarning("cutting: " + name + " has no cutting phase in the table");
        return nullptr;
    }
    auto& root = World().CreateObject(name);
    root.transform().localPosition = kFoodAt;
    auto& motion = World().CreateObject(kFoodMotion, &root);
    auto& body = World().CreateObject(kFoodBody, &motion);
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    const std::optional<FoodArea> area = BuildFoodLook(name, body, skeleton);
    if (!area) {
        engine::LogWarning("cutting: no drawing of " + name);
        // The motion and drawing objects were created beneath the root, so the root is the one to
        // destroy.
        root.Destroy();
        return nullptr;
    }
    // The food is grabbed only while it is peeled; CutFood switches the area on then.
    auto& touch = body.AddComponent<engine::BoxCollider2D>();
    touch.size = area->size;
    touch.offset = area->centre;
    touch.isTrigger = true;
    touch.SetEnabled(false);

    auto& food = root.AddComponent<CutFood>();
    food.animator = &BuildMotion(motion);
    food.food = &skeleton;
    food.Voice = record->second.Voice;
    food.StepVoice = record->second.StepVoice;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        // A copy of the recipe's data, completed with the tool just made for this food; objWith
        // cannot come from the table.
        CutPhaseData data = phases[i].data;
        // Tools hang from the root rather than from the sliding child, so the appear and leave
        // animations do not carry them along. Index 0 is named "刀1".
        data.objWith = &BuildTool(phases[i].tool, ToolName(static_cast<int>(i)), root);
        food.cutPhaseData.push_back(std::move(data));
    }
    return &root;
}

void BuildCuttingScene() {
    BuildCuttingSceneWith(CutFoodTable::Load(kTablePath));
}

void BuildCuttingSceneWith(CutFoodTable foods) {
    kit::Station& station = kit::Station::Instance();
    station.tutorialKey = kTutorialKey;

    engine::CreateMainCamera(Color::Hex(0xFCEBD2));
    BuildKitchen();
    BuildBar();
    BuildTips();
    presentation::TipsDirection::Create();
    kit::StuckHand::Create();
    World().CreateObject("CutGuide").AddComponent<CutGuide>();

    // The functions stored below run after this one has returned, so each holds a share of the
    // table and keeps it alive. The parameter is moved from here and must not be read again.
    auto table = std::make_shared<const CutFoodTable>(std::move(foods));
    auto& object = World().CreateObject(kController);
    auto& controller = object.AddComponent<CutFoodData>();
    for (const CutFoodPhaseRecord& entry : table->cutFoodPhaseData) {
        CutFoodPhaseData dish{entry.dishName, {}};
        // Captures the name by value, because the loop's reference would not outlast the loop's
        // data. The functions keep the table's order, and nothing is built until one is called.
        for (const std::string& food : entry.prefObject)
            dish.prefObject.push_back([table, food] { return BuildCutFood(*table, food); });
        controller.cutFoodPhaseData.push_back(std::move(dish));
    }
}

}  // namespace stations::cutting

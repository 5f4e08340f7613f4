/*
 * Builds the skewer scene's objects in code: foods, skewers, seasoning tools and the layers those
 * tools leave. Small helpers create a child with one renderer and return it, so a builder can hand
 * the same renderers, colliders and animators to the Food, Fork, SeasonBrush or Soy component that
 * drives them. BuildOnStick and BuildStick serve both the playable and the served skewer, which
 * keeps the two looking alike. Parts needed only later are built at once and left inactive. Poses
 * address their target by child name, so names such as "picture" and "onStick" must match between
 * an object and its animation.
 */
#include "stations/kitchen/skewer/SkewerFigures.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/RoastCollision.h"
#include "stations/kitchen/skewer/SeasonBrush.h"
#include "stations/kitchen/skewer/SkewerNames.h"
#include "stations/kitchen/skewer/Soy.h"

namespace stations::skewer {

namespace {

using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::Vec2;
using engine::Vec3;

constexpr int kFoodLayer = presentation::kFoodLayer;
constexpr Vec3 kParked{0, -100, 0};  // a new food waits here for its throw
constexpr float kPieceSize = 1.5f;   // a food's picture on the skewer
// The roasted look multiplies the picture towards a warm brown.
constexpr Color kRoasted = Color::Hex(0xA0582A, 0);
constexpr Color kWood = Color::Hex(0xD9A25F);
constexpr float kServedRoast = 0.35f;  // how brown a served skewer's food is
// The skewering area: a box along the upper part of the stick, from just below the lowest
// slot to just above the tip.
constexpr Vec2 kSkewerAreaSize{1.2f, 5.1f};
// Centred 0.35 up, the 5.1 tall box spans y -2.2 to 2.9 in the stick's space; change size and
// offset together to keep those ends.
constexpr Vec2 kSkewerAreaOffset{0, 0.35f};
// Centred on the stick's origin, so it spans y -2.2 to 2.2 and holds the slots at -1.4, 0 and 1.4.
constexpr Vec2 kGrillAreaSize{1.7f, 4.4f};
constexpr float kBehind = 0.05f;  // slots and the grill area sit just behind the tools

using presentation::sprites::Object;

// Adds the renderer to an object that exists already, whereas Glyph and Shape create a child
// first. BuildStick relies on this, because the wood is drawn on the stick object itself, the
// parent of the slots.
engine::SpriteRenderer& Sprite(engine::GameObject& object, int layer, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

engine::SpriteRenderer& Glyph(const std::string& name, engine::GameObject& parent, Vec3 at,
                              float size, const std::string& glyph, int layer, int order) {
    auto& sprite = Sprite(Object(name, &parent, at), layer, order);
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    return sprite;
}

// With the default circle, unequal sides give an oval: {0.45, 0.16} becomes the long thin shine on
// the soy glaze.
engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject& parent, Vec3 at,
                              Vec2 size, Color color, int layer, int order,
                              engine::ShapeKind shape = engine::ShapeKind::Circle) {
    auto& sprite = Sprite(Object(name, &parent, at), layer, order);
    sprite.SetShape(shape);
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

PartOffset Turned(float degrees) {
    PartOffset o;
    o.euler = {0, 0, degrees};
    return o;
}

// Takes the distance downwards as a positive number: Lowered(0.6) moves the part to y -0.6 from
// its rest place.
PartOffset Lowered(float units) {
    PartOffset o;
    o.position = {0, -units, 0};
    return o;
}

// A food as it sits on the stick: its picture, its shadow and the roasted look over both
// (clear until roasted).
struct OnStick {
    engine::GameObject* part;
    engine::SpriteRenderer *shadow, *picture, *cookedUp, *cookedDown;
};
// Both roasted copies take kRoasted, whose alpha is 0, so the brown is already set and raising the
// alpha alone makes it show. The returned pointers own nothing and hold only while the built part
// lives.
OnStick BuildOnStick(const FoodKind& kind, engine::GameObject& parent) {
    auto& onStick = Object("onStick", &parent);
    // The stick passes behind the picture and in front of its shadow: the food looks pierced.
    auto& shadow = Shape("down", onStick, {0.06f, -0.1f, 0}, {1.25f, 1.0f},
                         Color::Hex(0x5A2E0C, 0.25f), kFoodLayer, Fork::kDownOrder);
    auto& picture = Glyph("up", onStick, {}, kPieceSize, kind.glyph, kFoodLayer, Fork::kUpOrder);
    // Same glyph, size and centre as the picture, a hair nearer the viewer, so the tint covers
    // exactly the food's outline.
    auto& cookedUp = Glyph("cookedUp", onStick, {0, 0, -0.01f}, kPieceSize, kind.glyph, kFoodLayer,
                           Fork::kShowOrder);
    cookedUp.color = kRoasted;
    auto& cookedDown = Shape("cookedDown", onStick, {0.06f, -0.1f, -0.01f}, {1.25f, 1.0f}, kRoasted,
                             kFoodLayer, Fork::kDownOrder);
    return {&onStick, &shadow, &picture, &cookedUp, &cookedDown};
}

// The outline is in the stick's own space, with the middle slot at y 0: the blunt end lies at
// -4.0, the shoulders at 2.45 and the point at 2.95.
engine::SpriteRenderer& BuildStick(engine::GameObject& stick) {
    auto& wood = Sprite(stick, kFoodLayer, Fork::kStickOrder);
    wood.SetShape(engine::ShapeKind::Polygon);
    wood.points = {{-0.12f, -4.0f}, {0.12f, -4.0f}, {0.12f, 2.45f}, {0, 2.95f}, {-0.12f, 2.45f}};
    wood.color = kWood;
    return wood;
}

// Counts from the middle slot, so with three slots (3 - 1) / 2 is 1 and the indices 0, 1, 2 give y
// -1.4, 0 and 1.4, lowest first. The division is on integers: an even slot count would not be
// centred on the stick's origin.
float SlotY(int index) {
    return kSlotSpacing * static_cast<float>(index - (kSlotsPerSkewer - 1) / 2);
}

// Shared by thrown foods and the lesson food; `stay` makes the difference. The physics parts sit
// on the root, while the flying look and the look on the stick are two children, both inactive at
// first, so that either can be shown without touching the body or its trigger.
engine::GameObject& MakeFood(const FoodKind& kind, const SkewerTuning& tuning, bool stay,
                             engine::GameObject* parent, Vec3 at) {
    auto& root = Object(kind.name, parent, at);
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(tuning.foodMass);
    // Without gravity the lesson food hangs where it is placed; a thrown one falls in an arc by
    // the tuned scale.
    body.SetGravityScale(stay ? 0.0f : tuning.foodGravityScale);
    body.SetFreezeRotation(true);
    auto& area = root.AddComponent<engine::CircleCollider2D>();
    area.radius = tuning.foodRadius;
    area.isTrigger = true;

    // Hidden until the food starts (its throw shows the flying look).
    auto& show = Glyph("show", root, {}, kFoodSize, kind.glyph, kFoodLayer, Fork::kShowOrder);
    show.gameObject().SetActive(false);
    OnStick look = BuildOnStick(kind, root);
    engine::GameObject& onStick = *look.part;
    onStick.SetActive(false);

    auto& anim = root.AddComponent<engine::Animator>();
    anim.AddState("Fly", 1.0f);
    anim.AddState("Stuck", 0.3f, false, Pose().Squash("onStick", 0.15f));
    // The parameter starts at 1, so the food stays in "Fly" until something sets it to 0; the
    // short squash of the landed piece then plays once.
    anim.AddTransition("Fly", "Stuck", {engine::Animator::IntEquals(Food::kStateParameter, 0)});
    anim.SetInteger(Food::kStateParameter, 1);

    auto& food = root.AddComponent<Food>();
    food.animator = &anim;
    food.rb2d = &body;
    food.objShow = &show.gameObject();
    food.objFood = &onStick;
    food.cookedSpriteUp = look.cookedUp;
    food.cookedSpriteDown = look.cookedDown;
    // The renderers are grouped by the sorting order they were built with: kShowOrder here, then
    // kUpOrder, then kDownOrder. A renderer added to the food belongs in the list of its own
    // order.
    food.spriteShow = {&show, look.cookedUp};
    food.spriteUp = {look.picture};
    food.spriteDown = {look.shadow, look.cookedDown};
    food.maxMoveSpeed = tuning.maxMoveSpeed;
    food.rotateSpeed = tuning.rotateSpeed;
    food.stay = stay;
    return root;
}

// The layers: a shiny glaze of soy, or grains of salt or pepper.
engine::GameObject& BuildLayer(SeasonBrushType type) {
    // The enum value indexes the name table, so the order of SeasonBrushType and of kLayerNames
    // must stay the same.
    const int index = static_cast<int>(type);
    auto& root = Object(kLayerNames[index], nullptr);
    auto& soy = root.AddComponent<Soy>();
    // Nearer than the roasted copy at z -0.01, so the seasoning lies over the tint as well as over
    // the raw picture.
    const Vec3 front{0, 0, -0.02f};
    if (type == SeasonBrushType::soyBrush) {
        soy.spriteRenderer = &Shape("glaze", root, front, {1.25f, 1.05f},
                                    Color::Hex(0x7A3B12, 0.6f), kFoodLayer, kLayerOrder);
        auto& shine = Shape("shine", root, front + Vec3{-0.25f, 0.28f, 0}, {0.45f, 0.16f},
                            Color::Hex(0xFFFFFF, 0.55f), kFoodLayer, kLayerOrder + 1);
        shine.gameObject().transform().localEulerAngles = {0, 0, 30};
    } else {
        const Color grain =
            type == SeasonBrushType::saltBrush ? Color::Hex(0xFFFFFF) : Color::Hex(0x2B2420);
        // A fixed scatter within about half a unit of the centre, so the grains stay on a piece
        // 1.5 units wide and each layer of salt or pepper has the same pattern.
        static constexpr Vec2 kGrains[] = {{-0.35f, 0.3f},   {0.1f, 0.42f},  {0.4f, 0.12f},
                                           {-0.15f, -0.05f}, {0.25f, -0.3f}, {-0.42f, -0.25f},
                                           {0.02f, -0.45f}};
        for (std::size_t i = 0; i < std::size(kGrains); ++i) {
            auto& dot = Shape("grain" + std::to_string(i + 1), root,
                              front + Vec3{kGrains[i].x, kGrains[i].y, 0}, {0.2f, 0.2f}, grain,
                              kFoodLayer, kLayerOrder);
            // Soy is given a single renderer, here the first of the seven grains.
            if (i == 0) soy.spriteRenderer = &dot;
        }
    }
    auto& sparkleObject = Object("sparkle", &root, {0, 0.2f, 0});
    auto& sparkle = sparkleObject.AddComponent<engine::ParticleBurst>();
    sparkle.count = 3;
    sparkle.ratePerSecond = 1.5f;
    sparkle.speed = 0.6f;
    sparkle.lifetime = 0.7f;
    sparkle.particleSize = 0.14f;
    sparkle.color = Color::Hex(0xFFF3B0);
    sparkle.sortingLayer = kFoodLayer;
    sparkle.sortingOrder = kLayerOrder + 2;
    // Nothing in this builder starts the sparkle, so it has to start by itself when the layer
    // appears.
    sparkle.playOnAwake = true;
    soy.ps = &sparkle;
    return root;
}

void MakeSoyBrush(SeasonBrush& tool, engine::GameObject& moving) {
    // The trigger sits on the moving part and the clips below pose only its "picture" child, so
    // the touch area stays still while the brush dips or swings.
    auto& area = moving.AddComponent<engine::CircleCollider2D>();
    area.radius = 1.0f;
    area.offset = {0.35f, 0.35f};
    area.isTrigger = true;
    tool.box = &area;
    // The bristles are where the finger holds the brush; the handle points up and right.
    Glyph("picture", moving, {0.75f, 0.75f, 0}, 2.3f, "🖌️", kToolLayer, 2);
    auto& skeleton = moving.AddComponent<engine::SkeletonAnimation>();
    // Down 0.6 units by 0.35 s, held there until 0.55 s and back by 0.9 s. The last key falls on
    // the clip's length and returns to no offset, so the brush ends where it began.
    skeleton.AddClip(
        SeasonBrush::kDipClip, 0.9f,
        Pose().Keys("picture",
                    {{0, {}}, {0.35f, Lowered(0.6f)}, {0.55f, Lowered(0.6f)}, {0.9f, {}}}));
    skeleton.AddClip(SeasonBrush::kBrushClip, 0.3f, Pose().Swing("picture", 14, 2));
    tool.brush = &skeleton;
    tool.Voice = "拿起刷子给每块食物刷上酱油";
}

// Salt and pepper share the glyph and all movement; `salt` picks only the picture's tint, the
// powder's colour and the voice line.
void MakeShaker(SeasonBrush& tool, engine::GameObject& moving, bool salt) {
    auto& area = moving.AddComponent<engine::BoxCollider2D>();
    area.size = {1.7f, 2.2f};
    area.isTrigger = true;
    tool.box = &area;
    auto& picture = Glyph("picture", moving, {}, 2.2f, "🧂", kToolLayer, 2);
    if (!salt) picture.color = Color::Hex(0x6E625A);
    // The powder falls from the cap while the shaker is tipped over a skewer.
    auto& powderObject = Object("powder", &moving, {-0.95f, -0.65f, 0});
    // The emitter hangs on the moving part, not on the picture, so the picture's tilt does not
    // turn the stream. Its place fits the tipped cap: the picture's top, 1.1 above the centre,
    // lands near (-0.90, -0.63) when turned by 125 degrees.
    auto& powder = powderObject.AddComponent<engine::ParticleBurst>();
    powder.count = 6;
    powder.ratePerSecond = 60;
    powder.directionDegrees = -110;
    powder.spreadDegrees = 50;
    powder.speed = 2.2f;
    powder.gravity = 6;
    powder.lifetime = 0.7f;
    powder.particleSize = 0.12f;
    powder.color = salt ? Color::Hex(0xFFFFFF) : Color::Hex(0x2B2420);
    powder.sortingLayer = kToolLayer;
    powder.sortingOrder = 1;
    tool.ps = &powder;

    auto& anim = moving.AddComponent<engine::Animator>();
    anim.AddState("Idle", 1.4f, true, Pose().Breathe("picture", 0.03f));
    anim.AddState("Held", 0.6f, true, Pose().Bob("picture", 0.12f));
    // Rocks between 125 and 148 degrees and ends on the angle it starts with, so the loop has no
    // jump; at 0.24 s a round that is about four shakes a second.
    anim.AddState(
        "Sprinkle", 0.24f, true,
        Pose().Keys("picture", {{0, Turned(125)}, {0.12f, Turned(148)}, {0.24f, Turned(125)}}));
    using engine::Animator;
    // The three transitions name no source state and test one integer: 1 sprinkles, 2 rests, 3 is
    // held. The values come from SeasonBrush, so the tool and its animator cannot drift apart.
    anim.AddTransition(
        "", "Sprinkle",
        {Animator::IntEquals(SeasonBrush::kStateParameter, SeasonBrush::kSprinkling)});
    anim.AddTransition("", "Idle",
                       {Animator::IntEquals(SeasonBrush::kStateParameter, SeasonBrush::kAtRest)});
    anim.AddTransition("", "Held",
                       {Animator::IntEquals(SeasonBrush::kStateParameter, SeasonBrush::kHeld)});
    tool.animator = &anim;
    tool.Voice = salt ? "拿起盐瓶撒在每一串上" : "拿起胡椒瓶撒在每一串上";
}

}  // namespace

engine::GameObject& BuildFood(const FoodKind& kind, const SkewerTuning& tuning) {
    return MakeFood(kind, tuning, false, nullptr, kParked);
}

engine::GameObject& BuildLessonFood(const FoodKind& kind, const SkewerTuning& tuning,
                                    engine::GameObject* parent, Vec3 at) {
    // Built at its parent's origin and moved afterwards, because `at` is a world position while
    // MakeFood takes a place relative to the parent.
    auto& food = MakeFood(kind, tuning, true, parent, {});
    food.SetName(kLessonFoodName);
    food.transform().SetPosition(at);
    return food;
}

// Slots and both touch areas are children of the stick, so they travel with each thrust while the
// root stays as the skewer's anchor.
engine::GameObject& BuildFork(const SkewerTuning& tuning) {
    auto& root = Object(kForkPrefix, nullptr);
    auto& fork = root.AddComponent<Fork>();
    fork.attackSpeed = tuning.attackSpeed;

    auto& stick = Object(kStickName, &root, {0, kStickRestY, 0});
    fork.forkSprite = &BuildStick(stick);
    fork.objFork = &stick;

    for (int i = 0; i < kSlotsPerSkewer; ++i) {
        // Filled from the lowest slot up, so container 0 is "签位1" at y -1.4; the order in the list
        // and the number in the name must agree.
        fork.objContainers.emplace_back(
            &Object(kSlotPrefix + std::to_string(i + 1), &stick, {0, SlotY(i), kBehind}));
    }

    auto& skewering = Object(kSkewerAreaName, &stick);
    skewering.SetTag(kForkTag);
    auto& box = skewering.AddComponent<engine::BoxCollider2D>();
    box.size = kSkewerAreaSize;
    box.offset = kSkewerAreaOffset;
    box.isTrigger = true;
    fork.objCollision = &skewering;

    auto& grill = Object(kGrillAreaName, &stick, {0, 0, kBehind});
    auto& grillBox = grill.AddComponent<engine::BoxCollider2D>();
    grillBox.size = kGrillAreaSize;
    grillBox.isTrigger = true;
    grill.AddComponent<RoastCollision>().fork = &fork;
    // A new skewer starts with only its skewering area active; the grill area is handed to Fork
    // switched off, so seasoning tools find nothing to touch before the roasting.
    grill.SetActive(false);
    fork.objCollisionRoast = &grill;
    return root;
}

// Gets no Fork, body or collider, and its stick stays at the root's origin instead of kStickRestY,
// so a caller can place the root as the picture's middle.
engine::GameObject& BuildFinishedSkewer(const SkewerTuning& tuning, engine::GameObject* parent) {
    auto& root = Object(kForkPrefix, parent);
    auto& stick = Object(kStickName, &root);
    BuildStick(stick);
    for (int i = 0; i < kSlotsPerSkewer && !tuning.foods.empty(); ++i) {
        // Wraps round a short table: two foods fill the three slots as 0, 1, 0. The loop condition
        // keeps an empty table away from the modulo and leaves a bare stick.
        const FoodKind& kind = tuning.foods[static_cast<std::size_t>(i) % tuning.foods.size()];
        auto& slot = Object(kSlotPrefix + std::to_string(i + 1), &stick, {0, SlotY(i), kBehind});
        const OnStick look = BuildOnStick(kind, slot);
        look.cookedUp->color.a = kServedRoast;
        // Copies the whole colour, alpha included, so the picture and its shadow are browned
        // equally.
        look.cookedDown->color = look.cookedUp->color;
    }
    return root;
}

// The component sits on the root and the draggable part is its child, so the moving part can be
// destroyed while the tool keeps its lists of touched pieces and layers. `type` indexes both name
// tables.
engine::GameObject& BuildBrush(SeasonBrushType type, engine::GameObject* parent, Vec3 home) {
    const int index = static_cast<int>(type);
    auto& root = Object(kBrushRootNames[index], parent);
    auto& tool = root.AddComponent<SeasonBrush>();
    tool.seasonBrushType = type;
    auto& moving = Object(kBrushNames[index], &root);
    moving.transform().SetPosition(home);
    moving.SetTag(kBrushTag);
    // Kinematic, so gravity and collisions do not push the tool away; it goes only where code
    // moves it.
    moving.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    tool.objBrush = &moving;
    if (type == SeasonBrushType::soyBrush)
        MakeSoyBrush(tool, moving);
    else
        MakeShaker(tool, moving, type == SeasonBrushType::saltBrush);
    // Captures `type` by value, because the factory is called long after this function has
    // returned; each call builds a fresh layer with no parent.
    tool.prefSeason = [type]() -> engine::GameObject& { return BuildLayer(type); };
    // Hidden last, once everything is wired; the tool's Start, with its home and voice line, waits
    // until the root is shown.
    root.SetActive(false);
    return root;
}

}  // namespace stations::skewer

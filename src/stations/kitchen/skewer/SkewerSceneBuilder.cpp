/*
 * Assembles the whole skewer scene in code: backdrop, carried slots, storage shelf, the sets of
 * the two acts, their managers and the first-visit lesson. BuildSkewerScene calls the helpers in
 * an order that matters, because later steps take what earlier ones return: the storage and grill
 * slots go to ForkManager, the two sets to Kitchen, the lesson food to StabFoodTips. The number of
 * skewers is worked out once from the chosen dish and handed to the helpers that lay out one thing
 * per skewer, so that shelf, grill and flames agree. What outlives the build are the objects, the
 * food and fork builders, and the station's completion hook.
 */
#include "stations/kitchen/skewer/SkewerSceneBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/Tween.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainers.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LightPos.h"
#include "presentation/PointerLayers.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"
#include "stations/kitchen/skewer/FoodsManager.h"
#include "stations/kitchen/skewer/ForkButton.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/Kitchen.h"
#include "stations/kitchen/skewer/RoastFire.h"
#include "stations/kitchen/skewer/RoastTips.h"
#include "stations/kitchen/skewer/SeasonBrushManager.h"
#include "stations/kitchen/skewer/SkewerFigures.h"
#include "stations/kitchen/skewer/SkewerGuide.h"
#include "stations/kitchen/skewer/SkewerNames.h"
#include "stations/kitchen/skewer/SkewerTuning.h"
#include "stations/kitchen/skewer/StabFoodTips.h"

namespace stations::skewer {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kWallLayer = 0;
// The bars have a layer of their own above the grill's, so that coals and flames stay behind them
// whatever their draw order.
constexpr int kGrillLayer = 2;
constexpr int kBarLayer = 3;
constexpr int kCaptionLayer = presentation::kPointerLayer;

// The storage shelf (top middle, between the pause button and the timer): a small plate under
// each storage slot.
constexpr float kStorageY = 5.1f;
// Wider than a plate (0.95), which leaves a gap of 0.25 between neighbours.
constexpr float kStorageStep = 1.2f;
constexpr float kStoredAbovePlate = 0.45f;
// Where the plating station's pieces wait: the carried slots go there.
constexpr Vec3 kServingRow{-3, 3.3f, 0};
// Slot i stands at x = -3 + 3i, so three slots lie at -3, 0 and 3.
constexpr Vec2 kServingStep{3, 0};

// The grill (second act): one slot per skewer, the stick's middle piece lands on it.
constexpr Vec3 kGrillAt{0, -0.5f, 0};
constexpr float kGrillSlotY = -0.3f;
constexpr Vec3 kSoyHome{8.3f, -1.9f, 0};
constexpr Vec3 kShakerHome{8.6f, -0.4f, 0};

// Air walls around the view: food that reaches one has left the screen. The sides lie
// beyond the throws' starting points (x = +-12, +-13); nothing closes the top, so food thrown
// high comes back down.
constexpr float kWallSideX = 15.0f;
// The wall is 2 units thick, so its upper face lies at -8.5.
constexpr float kWallBottomY = -9.5f;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The skewers of a dish: its pieces per serving, as many as the grill has room for.
int SkewersFor(const kit::DishFacts& facts) {
    // The lower bound matters too: a dish with 0 pieces still gets one skewer, and the warning
    // below is logged for it as well.
    const int skewers = std::clamp(facts.pieces, 1, kMaxSkewers);
    if (skewers != facts.pieces)
        engine::LogWarning("skewer: a serving of " + std::to_string(facts.pieces) +
                           " pieces does not fit the grill; making " + std::to_string(skewers));
    return skewers;
}

// Slot i of `count` in a row centred on x = 0.
float RowX(int i, int count, float step) {
    // With 3 slots and step 4 the row is -4, 0, 4; with 4 slots and step 3.4 it is -5.1, -1.7,
    // 1.7, 5.1. An even count leaves x = 0 free.
    return step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
}

Vec3 GrillSlot(int i, int count) {
    // More than three skewers move closer together: at step 4 the outer two of four would stand at
    // +-6, at 3.4 they stand at +-5.1, well inside the bars, which end at +-7.3.
    return {RowX(i, count, count <= 3 ? 4.0f : 3.4f), kGrillSlotY, 0};
}

using presentation::Say;

void BuildCamera() {
    engine::CreateMainCamera(Color::Hex(0xFFE9C7)).orthographicSize = kCameraSize;
}

void BuildKitchen() {
    // A tiled splashback and the wooden counter the skewer rests on.
    sp::Shape("墙砖", nullptr, {0, -3.4f, 0}, {24, 3.2f}, Color::Hex(0xF5D9A8), kWallLayer,
              engine::ShapeKind::Rect, 0);
    // Twelve joints from x = -11 to 11, one every 2 units, across a wall that ends at +-12. They
    // share the wall's layer, so their draw order 1 is what puts them on the tiles.
    for (int i = 0; i < 12; ++i)
        sp::Shape("砖缝" + std::to_string(i + 1), nullptr,
                  {-11.0f + 2.0f * static_cast<float>(i), -3.4f, 0}, {0.06f, 3.2f},
                  Color::Hex(0xE8C68E), kWallLayer, engine::ShapeKind::Rect, 1);
    sp::Shape("台面", nullptr, {0, -5.6f, 0}, {24, 1.4f}, Color::Hex(0xB5773B), kWallLayer,
              engine::ShapeKind::Rect, 2);
    // Centred on the counter's top edge: -5.6 plus half of 1.4 is -4.9.
    sp::Shape("台边", nullptr, {0, -4.9f, 0}, {24, 0.18f}, Color::Hex(0x8B5A2B), kWallLayer,
              engine::ShapeKind::Rect, 3);
}

// The carried food (this scene's own, or one carried in from a try that was started over),
// empty. Its slots lie where the plating station's pieces wait for them (the row of the
// carried slots of the sushi stations); their plates show once the skewers are handed over.
kit::SushiContainers& BuildCarried(int skewers) {
    // The set may be one that has already been played with, so everything a new set would have
    // right is put right again below: positions, hidden plates, contents and the two indexes.
    kit::SushiContainers& set = kit::BuildSushiContainers(
        {.slots = skewers, .firstSlot = kServingRow, .step = kServingStep});
    for (std::size_t i = 0; i < set.objContainers.size(); ++i) {
        kit::Container* slot = set.objContainers[i].get();
        // A reference can be empty; such a slot is passed over and the others keep their own
        // places, since the position comes from i.
        if (!slot) continue;
        // Set in world space, so the slot lands in the row wherever its parent stands.
        slot->transform().SetPosition(kServingRow + Vec3{kServingStep * static_cast<float>(i), 0});
        // Stays hidden through both acts; ShowCarriedPlates turns it on again.
        if (engine::GameObject* plate = slot->objBG.get()) plate->SetActive(false);
        // Skewers of a try that was started over are not served.
        if (kit::SushiToEat* holder = slot->sushiToEat.get())
            for (engine::GameObject* old : holder->gameObject().children()) old->Destroy();
    }
    // Both indexes go back together with the emptied slots; a value kept from an earlier try would
    // no longer match what the slots hold.
    set.curIndex = 0;
    set.removeIndex = 0;
    return set;
}

// The station's completion hook. It looks the set up when it is called instead of keeping a
// reference from the build, and asks exists() first, so it does nothing when there is no set.
// Slots or plates that are gone are skipped.
void ShowCarriedPlates() {
    if (!kit::SushiContainers::exists()) return;
    for (const auto& ref : kit::SushiContainers::Instance().objContainers)
        if (kit::Container* slot = ref.get())
            if (engine::GameObject* plate = slot->objBG.get()) plate->SetActive(true);
}

// Returns the slots from left to right; ForkManager receives them in that order.
std::vector<engine::ObjectHandle> BuildStorageSlots(int skewers) {
    // The board grows with the row: for three skewers it is 3 * 1.2 + 0.3 = 3.9 units wide.
    sp::Shape("架子", nullptr, {0, kStorageY - 0.3f, 0},
              {kStorageStep * static_cast<float>(skewers) + 0.3f, 0.22f}, Color::Hex(0x8B5A2B),
              kWallLayer, engine::ShapeKind::RoundedRect, 2);
    std::vector<engine::ObjectHandle> slots;
    for (int i = 0; i < skewers; ++i) {
        auto& slot = World().CreateObject(kStoragePrefix + std::to_string(i + 1));
        const Vec3 plateAt{RowX(i, skewers, kStorageStep), kStorageY, 0};
        sp::Shape("收纳盘" + std::to_string(i + 1), nullptr, plateAt + Vec3{0, -0.1f, 0},
                  {0.95f, 0.4f}, Color::Hex(0xFFFFFF), kWallLayer, engine::ShapeKind::Circle, 4);
        // The slot is an object apart from its plate and lies higher, at y = 5.55 while the plate
        // is drawn at 5.0, so that what is stored seems to stand on the plate.
        slot.transform().localPosition = plateAt + Vec3{0, kStoredAbovePlate, 0};
        auto& area = slot.AddComponent<engine::CircleCollider2D>();
        // Two radii make 1.1, less than the step of 1.2, so neighbouring areas do not overlap and
        // a touch meets one slot at most.
        area.radius = 0.55f;
        area.isTrigger = true;
        slot.AddComponent<ForkButton>();
        slots.emplace_back(&slot);
    }
    return slots;
}

engine::GameObject& BuildMakeFoodSet(const SkewerTuning& tuning) {
    auto& set = World().CreateObject(kMakeFoodSetName);
    // The first food kind of the table serves as the lesson food, so tuning.foods must hold at
    // least one entry: front() of an empty vector is undefined. The food is a child of the set,
    // where BuildLesson later finds it by name.
    BuildLessonFood(tuning.foods.front(), tuning, &set, kLessonFoodAt);
    return set;
}

void BuildFire(engine::GameObject& grill, int skewers) {
    // The glowing coals under the bars; they pulse while the fire burns.
    sp::Shape("炭火", &grill, {0, 0, 0}, {14.4f, 4.6f}, Color::Hex(0xB8481A), kGrillLayer,
              engine::ShapeKind::RoundedRect, 1);
    // The animation sits on the grill's frame and reaches the coals by their object name, so the
    // name in the clip has to stay the same as that of the shape above.
    auto& coals = grill.AddComponent<engine::SkeletonAnimation>();
    coals.AddClip(RoastFire::kRoastClip, 1.2f, engine::Pose().Breathe("炭火", 0.04f), 0);

    auto& fire = World().CreateObject("RoastFire", &grill);
    auto& roastFire = fire.AddComponent<RoastFire>();
    // RoastFire gets the coals' animation here and the flames in the loop below, so that one
    // component has the whole fire in hand.
    roastFire.roast = &coals;
    for (int i = 0; i < skewers; ++i) {
        const Vec3 slot = GrillSlot(i, skewers);
        auto& flameObject = World().CreateObject("火焰", &fire);
        // Placed in world space because the parent chain carries the frame's offset. The y is -0.5
        // - 2.1 = -2.6, the height of the lowest bar, and the x is that of the skewer above.
        flameObject.transform().SetPosition({slot.x, kGrillAt.y - 2.1f, 0});
        auto& flames = flameObject.AddComponent<engine::ParticleBurst>();
        flames.glyph = "🔥";
        flames.count = 2;
        flames.ratePerSecond = 5;
        flames.particleSize = 0.8f;
        flames.speed = 1.8f;
        flames.speedVariation = 0.3f;
        flames.directionDegrees = 90;
        flames.spreadDegrees = 70;
        flames.lifetime = 1.0f;
        flames.sortingLayer = kGrillLayer;
        flames.sortingOrder = 3;
        roastFire.ps.emplace_back(&flames);
    }
}

// The hint of a stage: its caption. The stuck hand shows the drag (SkewerGuide).
engine::GameObject& BuildHint(const std::string& name, const char* caption,
                              engine::GameObject& grill) {
    // Caption and backing hang under this one object, so switching it on or off shows or hides
    // both.
    auto& hint = World().CreateObject(name, &grill);
    auto& back = sp::Shape("底", &hint, {0, 4.2f, 0}, {11.5f, 1.1f}, Color::Hex(0xFFF6E5, 0.92f),
                           kCaptionLayer, engine::ShapeKind::RoundedRect, 0);
    sp::Label({.name = "caption",
               .parent = &back.gameObject(),
               .at = {},
               .box = {11, 1},
               .text = caption,
               .textHeight = 0.6f,
               .color = Color::Hex(0x5A2E0C),
               .layer = kCaptionLayer,
               .order = 1});
    // Built hidden; it must be switched on before it can be seen.
    hint.SetActive(false);
    return hint;
}

engine::GameObject& BuildGrillSet(int skewers) {
    auto& grill = World().CreateObject(kGrillSetName);
    // The set stays at the origin, so local positions under it are world positions too. GrillSlot,
    // kSoyHome and the flames' positions rely on that; moving the set would part the flames from
    // the skewers.
    grill.transform().localPosition = {};
    auto& frame = sp::Shape("烤炉", &grill, kGrillAt, {15.4f, 5.6f}, Color::Hex(0x3E3E44),
                            kGrillLayer, engine::ShapeKind::RoundedRect, 0);
    // The fire hangs under the frame, not under the set, and so takes positions relative to the
    // frame's centre.
    BuildFire(frame.gameObject(), skewers);
    // Seven bars, 0.7 apart, from 2.1 below the grill's centre to 2.1 above it, inside a frame 5.6
    // high.
    for (int i = 0; i < 7; ++i)
        sp::Shape("烤网" + std::to_string(i + 1), &grill,
                  kGrillAt + Vec3{0, -2.1f + 0.7f * static_cast<float>(i), 0}, {14.6f, 0.13f},
                  Color::Hex(0xC9C9CF), kBarLayer, engine::ShapeKind::Rect, 0);
    for (int i = 0; i < skewers; ++i) {
        // The name is the link to BuildSkewerScene, which finds the slots again by prefix and
        // number, counted from 1.
        auto& slot = World().CreateObject(kGrillSlotPrefix + std::to_string(i + 1), &grill);
        slot.transform().localPosition = GrillSlot(i, skewers);
    }
    // The soy dish the brush dips into.
    auto& dish = sp::Shape("酱油碟", &grill, kSoyHome + Vec3{0, -0.7f, 0}, {2.2f, 0.95f},
                           Color::Hex(0xFFFFFF), kToolLayer - 1, engine::ShapeKind::Circle, 0);
    // A child of the dish, so it moves along with it. Both lie one layer below the tools, which
    // keeps the brush in front when it dips.
    sp::Shape("酱油", &dish.gameObject(), {0, 0.05f, 0}, {1.7f, 0.6f}, Color::Hex(0x4A1E08),
              kToolLayer - 1, engine::ShapeKind::Circle, 1);
    return grill;
}

void BuildTools(engine::GameObject& grill) {
    auto& brushes = World().CreateObject("SeasonBrushManager");
    auto& manager = brushes.AddComponent<SeasonBrushManager>();
    // The order is soy, salt, pepper, and the hints below follow the same order; keep the two
    // lists in step. Both shakers have the same home, so they would cover one another if shown
    // there together.
    manager.seasonBrushes = {
        BuildBrush(SeasonBrushType::soyBrush, &grill, kSoyHome).GetComponent<SeasonBrush>(),
        BuildBrush(SeasonBrushType::saltBrush, &grill, kShakerHome).GetComponent<SeasonBrush>(),
        BuildBrush(SeasonBrushType::pepperBrush, &grill, kShakerHome).GetComponent<SeasonBrush>()};

    auto& tipsObject = World().CreateObject("RoastTips");
    auto& tips = tipsObject.AddComponent<RoastTips>();
    tips.objTips = {
        &BuildHint("刷酱油提示", Say("给每块食物刷上酱油", "Brush soy sauce on every piece."),
                   grill),
        &BuildHint("撒盐提示", Say("把盐撒在每一串上", "Shake salt over every skewer."), grill),
        &BuildHint("撒胡椒提示", Say("把胡椒撒在每一串上", "Shake pepper over every skewer."),
                   grill)};
}

void BuildAirWalls() {
    struct Wall {
        const char* name;
        Vec3 at;
        Vec2 size;
    };
    // Each wall is 2 units thick, so the inner faces of the sides are at +-14, one unit beyond the
    // farthest starting point. The sides reach from y = -20 to 20 and the bottom from x = -20 to
    // 20; they cross at the lower corners and leave no gap there.
    for (const Wall& w : {Wall{"空气墙左", {-kWallSideX, 0, 0}, {2, 40}},
                          Wall{"空气墙右", {kWallSideX, 0, 0}, {2, 40}},
                          Wall{"空气墙下", {0, kWallBottomY, 0}, {40, 2}}}) {
        auto& wall = World().CreateObject(w.name);
        wall.SetTag(kAirWallTag);
        wall.transform().localPosition = w.at;
        auto& box = wall.AddComponent<engine::BoxCollider2D>();
        box.size = w.size;
        // A trigger reports the contact without pushing back, so food does not bounce off the edge
        // of the view.
        box.isTrigger = true;
    }
}

void BuildLesson(engine::GameObject& makeFoodSet) {
    World().CreateObject("LightPos").AddComponent<presentation::LightPos>();
    presentation::TipsFinger::Create();
    auto& text =
        sp::Label({.name = "textTips",
                   .parent = nullptr,
                   .at = {0, 3.9f, 0},
                   .box = {16, 1.2f},
                   .text = Say(kLessonText, "Tap to spear the food you like with the stick."),
                   .textHeight = 0.75f,
                   .color = Color::Hex(0xFFFFFF),
                   .layer = kCaptionLayer,
                   .order = 0});
    // Only the drawing is switched off; the object stays active, and StabFoodTips holds the
    // reference with which to show it.
    text.SetEnabled(false);
    auto& object = World().CreateObject("StabFoodTips");
    auto& tips = object.AddComponent<StabFoodTips>();
    tips.textTips = &text;
    // If the set has no lesson food the list stays empty, so entry 0 must not be taken for
    // granted.
    if (engine::GameObject* lesson = makeFoodSet.FindChild(kLessonFoodName))
        tips.objDests.emplace_back(lesson);
}

}  // namespace

void BuildSkewerScene() {
    // Read once, so that all objects built here and all food and forks made later share the same
    // figures.
    const SkewerTuning tuning = SkewerTuning::Load();
    BuildCamera();
    kit::Station& station = kit::Station::Instance();
    station.introVoice = kIntroVoice;
    station.tutorialKey = kTutorialKey;
    // Set before any play can take place; it needs no captured state because it finds the carried
    // set by itself.
    station.onComplete = ShowCarriedPlates;

    // With no dish chosen the default dish is made, so the scene also works when it is started
    // directly.
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const int skewers = SkewersFor(kit::FactsOfDish(dish));

    BuildKitchen();
    BuildCarried(skewers);
    // Kept here until ForkManager exists, then moved into it; the local vector must not be used
    // after that move.
    std::vector<engine::ObjectHandle> storage = BuildStorageSlots(skewers);

    auto& makeFood = BuildMakeFoodSet(tuning);
    auto& grill = BuildGrillSet(skewers);
    BuildTools(grill);
    auto& kitchenObject = World().CreateObject("Kitchen");
    auto& kitchen = kitchenObject.AddComponent<Kitchen>();
    kitchen.objMakeFood = &makeFood;
    kitchen.objRoastFood = &grill;
    // Called once both sets are assigned, since it opens the act that uses the first of them.
    kitchen.MakeFood();

    auto& foodsObject = World().CreateObject(kFoodsManagerName);
    auto& foods = foodsObject.AddComponent<FoodsManager>();
    // One builder per food kind. Kind and tuning are captured by value: the builders are called
    // long after this function has returned, when references to its locals would dangle.
    for (const FoodKind& kind : tuning.foods)
        foods.prefFoods.emplace_back(
            [kind, tuning]() -> engine::GameObject& { return BuildFood(kind, tuning); });

    auto& forksObject = World().CreateObject(kForkManagerName);
    auto& forks = forksObject.AddComponent<ForkManager>();
    forks.forkContainers = std::move(storage);
    // Slot names count from 1 while i counts from 0. The loop runs over the same number as
    // BuildGrillSet, so each lookup has its slot, and entry i is the i-th from the left.
    for (int i = 0; i < skewers; ++i)
        forks.roastContainers.emplace_back(
            grill.FindChild(kGrillSlotPrefix + std::to_string(i + 1)));
    forks.roastTime = tuning.roastTime;
    // Captures its own copy of the tuning, for the same reason as the food builders.
    forks.prefFork = [tuning]() -> engine::GameObject& { return BuildFork(tuning); };

    BuildAirWalls();
    BuildLesson(makeFood);
    kit::StuckHand::Create();
    World().CreateObject("SkewerGuide").AddComponent<SkewerGuide>();
}

}  // namespace stations::skewer

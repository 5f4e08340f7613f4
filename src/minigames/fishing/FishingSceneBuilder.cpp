/*
 * Assembles the fishing scene in code: it creates the objects, adds their components and hands
 * each component the parts and tuning it works with. The Fishing component is made before
 * BuildRod, which fills in its hook, holder and line, and the FishManager before BuildLake and
 * BuildCounters, which fill in its fish makers, spawn anchors and labels. No fish is built along
 * with the scenery: the lake stores a maker for each kind, and MakeFishOf runs when one of them is
 * called. Shared names, tags and tuning come from FishingNames.h.
 */
#include "minigames/fishing/FishingSceneBuilder.h"

#include <array>
#include <memory>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "kit/MiniGame.h"
#include "kit/order/GoldManager.h"
#include "kit/results/FishingResultPanel.h"
#include "minigames/fishing/AIFish.h"
#include "minigames/fishing/Angler.h"
#include "minigames/fishing/Arrow.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/FishTips.h"
#include "minigames/fishing/Fishing.h"
#include "minigames/fishing/FishingGuide.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneNames.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/FishPictures.h"
#include "presentation/drawing/SceneSprites.h"
#include "presentation/figures/AnimalParts.h"
#include "presentation/figures/CustomerFigure.h"

namespace minigames::fishing {

namespace {

using presentation::Say;

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Sorting layers from back to front: water, fish, boat and rod, then labels. The tutorial goes
// higher still, at kLabelLayer + 2, to lie over the other labels.
constexpr int kBackLayer = 0;
constexpr int kFishLayer = 2;
constexpr int kRodLayer = 4;
constexpr int kLabelLayer = 6;
constexpr float kHolderY = 2.3f;

// One kind of fish. The name is also the key by which the glyph is looked up, so renaming a kind
// changes which picture it asks for.
struct Kind {
    const char* name;
    bool stock;  // a kind of the restaurant's fish stock
    [[nodiscard]] std::string glyph() const { return std::string(presentation::FishGlyph(name)); }
};
// The stock kinds first; the last two live in the lake but are not needed by any dish.
constexpr std::array<Kind, 7> kKinds{{
    {"金枪鱼", true},
    {"螃蟹", true},
    {"虾", true},
    {"鱿鱼", true},
    {"三文鱼", true},
    {"河豚", false},
    {"章鱼", false},
}};

engine::World& World() {
    return engine::Engine::Get().world();
}

void BuildBackdrop() {
    engine::CreateMainCamera(Color::Hex(0xBFE8FF));
    const float lakeTop = kSurfaceY, lakeBottom = -5.6f;
    // The rectangle is placed by its centre: from 1.2 down to -5.6 makes a height of 6.8 centred
    // on -2.2.
    sp::Shape("lake", nullptr, {0, (lakeTop + lakeBottom) * 0.5f, 0}, {20, lakeTop - lakeBottom},
              Color::Hex(0x4FA3E0), kBackLayer, engine::ShapeKind::Rect, 0);
    sp::Shape("shallows", nullptr, {0, lakeTop - 0.25f, 0}, {20, 0.5f}, Color::Hex(0x7EC8F0),
              kBackLayer, engine::ShapeKind::Rect, 1);
    for (int i = 0; i < 5; ++i)
        sp::Glyph("weed", nullptr, {-8.0f + 4.0f * static_cast<float>(i), -4.9f, 0}, 1.1f, "🌿",
                  kBackLayer, 2);
    sp::Glyph("sun", nullptr, {-7.6f, 3.0f, 0}, 1.3f, "☀️", kBackLayer, 1);
    // The water line: a reeled-up fish that reaches it is landed.
    auto& surface = World().CreateObject(kLakeSurface);
    surface.SetTag(kSurfaceTag);
    surface.transform().localPosition = {0, kSurfaceY, 0};
    // A trigger reports an overlap without pushing anything. It covers y from 1.05 to 1.35 and is
    // 40 wide, twice the drawn lake, so a fish reeled up near the lake's edge still meets it.
    auto& area = surface.AddComponent<engine::BoxCollider2D>();
    area.size = {40, 0.3f};
    area.isTrigger = true;
}

// The boat with the cat, the rod holder (mirrored toward the aim) and the hook at the rod tip.
engine::GameObject& BuildRod(Fishing& rod) {
    // A little rowing boat: a hull narrowing to its keel under a lighter gunwale.
    auto& boat = sp::Shape("boat", nullptr, {0, kSurfaceY + 0.25f, 0}, {3.6f, 0.8f},
                           Color::Hex(0xA0522D), kRodLayer, engine::ShapeKind::Polygon, 0);
    boat.points = {{-0.5f, 0.5f}, {-0.36f, -0.5f}, {0.36f, -0.5f}, {0.5f, 0.5f}};
    sp::Shape("gunwale", &boat.gameObject(), {0, 0.4f, -0.01f}, {3.8f, 0.16f}, Color::Hex(0xC8743F),
              kRodLayer, engine::ShapeKind::RoundedRect, 0);
    // The chef cat sits in the boat, behind its side (further back by z in the boat's order),
    // holding the rod at its chest.
    auto& fisher = sp::Object("fisher", nullptr, {0, kHolderY, 0.05f});
    presentation::parts::AnimalBody({fisher, "body", {0, -0.05f, 0.01f}, kRodLayer, 0},
                                    presentation::ChefCat(), {0.95f, 0.9f});
    presentation::parts::AnimalHead({fisher, "head", {0, 0.72f, 0}, kRodLayer, 0},
                                    presentation::ChefCat(), 1.05f);
    auto& holder = World().CreateObject(kFishHandler);
    holder.transform().localPosition = {0, kHolderY, 0};
    // Centred halfway between the holder and the rod tip, at (0.8, 0.15) from the holder, and 2.0
    // long, 0.4 more than the tip's x offset.
    auto& pole = sp::Shape("pole", &holder, {kRodTipX * 0.5f, (kRodTipY - kHolderY) * 0.5f, 0},
                           {kRodTipX + 0.4f, 0.12f}, Color::Hex(0x6B4226), kRodLayer,
                           engine::ShapeKind::RoundedRect, 2);
    pole.gameObject().transform().localEulerAngles.z = 12;
    // The hook is a child of the holder, so turning or mirroring the holder carries it along. Its
    // local y is 2.6 - 2.3 = 0.3, which puts it at world height 2.6 at rest.
    auto& hook = World().CreateObject(kFishhook, &holder);
    hook.transform().localPosition = {kRodTipX, kRodTipY - kHolderY, 0};
    hook.SetTag(kHookTag);
    sp::Glyph("picture", &hook, {}, 0.55f, "🪝", kRodLayer, 3);
    // A kinematic body is moved by code, not by gravity or forces.
    hook.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = hook.AddComponent<engine::CircleCollider2D>();
    area.radius = kHookTouchRadius;
    area.isTrigger = true;
    auto& line = World().CreateObject("fishingLine").AddComponent<engine::LineRenderer>();
    line.width = 0.05f;
    line.color = Color::Hex(0xFFFFFF, 0.9f);
    line.sortingLayer = kRodLayer;
    // The objects themselves stay with the world; the rod component only gets references to them.
    rod.objFishhook = &hook;
    rod.objFishHandler = &holder;
    rod.lineRenderer = &line;
    rod.backSpeed = kBackSpeed;
    rod.hookForce = kHookForce;
    rod.nearHookRadius = kNearHookRadius;
    return hook;
}

// An aim line is a world object of its own, not a child of the arrow, so the arrow's turning does
// not carry it along.
engine::LineRenderer& AimLine(const char* name, Color color) {
    auto& line = World().CreateObject(name).AddComponent<engine::LineRenderer>();
    line.width = 0.08f;
    line.color = color;
    line.sortingLayer = kRodLayer;
    return line;
}

void BuildArrow() {
    auto& object = World().CreateObject(kArrow);
    // Sits 0.4 under the water line, at y = 0.8. FishingPlayer reads this position as the start of
    // its throws, so moving the arrow moves the bot's aim too.
    object.transform().localPosition = {0, kSurfaceY - 0.4f, 0};
    auto& arrow = object.AddComponent<Arrow>();
    arrow.shootSpeed = kShootSpeed;
    arrow.rotateSpeed = kRotateSpeed;
    // The shaft covers x from 0.1 to 1.3 and the head, turned a quarter clockwise, sits at 1.4, so
    // the arrow extends along +x from the object's origin, which is the point it turns about.
    sp::Shape("shaft", &object, {0.7f, 0, 0}, {1.2f, 0.16f}, Color::Hex(0xFFD54F), kRodLayer,
              engine::ShapeKind::RoundedRect, 4);
    auto& head = sp::Shape("head", &object, {1.4f, 0, 0}, {0.45f, 0.45f}, Color::Hex(0xFFB300),
                           kRodLayer, engine::ShapeKind::Triangle, 4);
    head.gameObject().transform().localEulerAngles.z = -90;
    arrow.line1 = &AimLine("line1", Color::Hex(0xFFF59D, 0.9f));
    arrow.line2 = &AimLine("line2", Color::Hex(0xFFFFFF, 0.5f));
    // The power bar at the top, filled from its left end while the finger is held.
    sp::Shape("powerBack", nullptr, {0, 4.5f, 0}, {4.2f, 0.45f}, Color::Hex(0xFFFFFF, 0.7f),
              kLabelLayer, engine::ShapeKind::RoundedRect, 0);
    auto& bar = World().CreateObject("powerBar");
    // The bar's origin is its left end: the fill is 4.0 wide and centred 2.0 to the right of it,
    // so it spans x from -2 to 2 in the world.
    bar.transform().localPosition = {-2.0f, 4.5f, 0};
    auto& fill = sp::Shape("fill", &bar, {2.0f, 0, 0}, {4.0f, 0.3f}, Color::Hex(0xFF7043),
                           kLabelLayer, engine::ShapeKind::RoundedRect, 1);
    arrow.powerBar = &fill;
}

// A fish of `kind` under `parent`: the swimming body with its two clips, the touch area and
// the struggle bar above it.
engine::GameObject& MakeFishOf(const Kind& kind, engine::GameObject& parent,
                               const std::string& objectName) {
    auto& fish = World().CreateObject(objectName, &parent);
    fish.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = fish.AddComponent<engine::CircleCollider2D>();
    area.radius = kFishTouchRadius;
    area.isTrigger = true;
    // The body hangs under a separate bone object so that the clips bob and swing the picture
    // alone. The touch circle sits on the fish itself and does not shake with it.
    auto& boneObject = World().CreateObject("bone", &fish);
    auto& body = sp::Glyph("body", &boneObject, {}, 1.3f, kind.glyph(), kFishLayer, 0);
    (void)body;
    auto& bone = boneObject.AddComponent<engine::SkeletonAnimation>();
    // Both clips address the glyph by its object name "body", so the two must change together.
    bone.AddClip("Move", 1.2f, engine::Pose().Bob("body", 0.08f, 1).Swing("body", 6, 1), 0);
    bone.AddClip("Hook", 0.4f, engine::Pose().Swing("body", 25, 1).Squash("body", 0.08f, 1), 0);
    auto& meter = World().CreateObject("struggle", &fish);
    meter.transform().localPosition = {0, 0.95f, 0};
    sp::Shape("back", &meter, {}, {1.3f, 0.22f}, Color::Hex(0xFFFFFF, 0.8f), kLabelLayer,
              engine::ShapeKind::RoundedRect, 0);
    auto& fill = sp::Shape("fill", &meter, {}, {1.2f, 0.14f}, Color::Hex(0xE53935), kLabelLayer,
                           engine::ShapeKind::RoundedRect, 1);
    auto& ai = fish.AddComponent<AIFish>();
    ai.fishBone = &bone;
    ai.objStruggle = &meter;
    ai.struggle = &fill;
    ai.maxStruggleTime = kMaxStruggleSeconds;
    ai.struggleSpeed = kStruggleSpeed;
    return fish;
}

void BuildLake(FishManager& manager) {
    for (const Kind& kind : kKinds) {
        // The maker may be called after this loop has ended. The pointer it captures stays good
        // because kKinds has static storage.
        const Kind* k = &kind;
        manager.prefFishes.push_back(
            {kind.name,
             [k](engine::GameObject& parent, const std::string& objectName) -> engine::GameObject& {
                 return MakeFishOf(*k, parent, objectName);
             }});
    }
    // A second pass, because the target entries point into prefFishes: pushing more makers after
    // taking an address could move the entries and leave the pointer dangling. Index i fits both
    // lists, as the first pass kept the order of kKinds. Five of the seven kinds are stock and get
    // an entry.
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].stock)
            manager.mainFishData.push_back(
                {&manager.prefFishes[i], kKinds[i].glyph(), kKinds[i].name});
    // Six spawn points on both sides of the lake, from y = -0.3 near the surface down to -4.2, all
    // between the water line at 1.2 and the lake floor at -5.6.
    constexpr Vec3 kAnchors[] = {{-7, -0.3f, 0}, {6, -1.3f, 0},  {-4, -2.4f, 0},
                                 {3, -3.3f, 0},  {-1, -4.1f, 0}, {8, -4.2f, 0}};
    for (const Vec3& at : kAnchors) {
        auto& anchor = World().CreateObject("bornPos");
        anchor.transform().localPosition = at;
        manager.bornPoses.emplace_back(&anchor);
    }
}

void BuildCounters(FishManager& manager) {
    manager.fishImg = &sp::Glyph("fishImg", nullptr, {-6.4f, 4.35f, 0}, 1.0f, "🐟", kLabelLayer);
    // A loop count of -1 with Yoyo repeats without end, swelling the picture to 1.15 and back,
    // half a second each way.
    engine::Tween::Scale(manager.fishImg->gameObject(), 1.15f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
    manager.textGrade = &sp::Label({.name = "textGrade",
                                    .parent = nullptr,
                                    .at = {-5.0f, 4.35f, 0},
                                    .box = {1.8f, 0.8f},
                                    .text = "X0",
                                    .textHeight = 0.7f,
                                    .color = Color::Hex(0x1F4E79),
                                    .layer = kLabelLayer});
    sp::Glyph("clock", nullptr, {3.3f, 4.4f, 0}, 0.7f, "⏱️", kLabelLayer);
    manager.textTime = &sp::Label({.name = "textTime",
                                   .parent = nullptr,
                                   .at = {4.6f, 4.4f, 0},
                                   .box = {2.2f, 0.8f},
                                   .text = "00:00",
                                   .textHeight = 0.7f,
                                   .color = Color::Hex(0x1F4E79),
                                   .layer = kLabelLayer});
}

void BuildTips(engine::GameObject& hook) {
    (void)hook;
    auto& tipsObject = World().CreateObject("FishTips");
    auto& tips = tipsObject.AddComponent<FishTips>();
    tips.textTips = &sp::Label(
        {.name = "textTips",
         .parent = nullptr,
         .at = {0, -0.6f, 0},
         .box = {9, 1.4f},
         .text = Say("按住屏幕蓄力，松开抛出鱼钩", "Hold longer to throw farther, then let go"),
         .textHeight = 0.55f,
         .color = Color::Hex(0xFFFFFF),
         .layer = kLabelLayer + 2});
    auto& finger = sp::Glyph("objFinger", nullptr, {0, -2.0f, 0}, 1.3f, "👆", kLabelLayer + 2);
    // Moves between y = -2.0 and -1.7 as a small tapping motion.
    engine::Tween::MoveLocalY(finger.gameObject(), -1.7f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Starts hidden. FishingGuide reads this object's active flag through the tips, so while the
    // finger shows, the stuck hand is told to expect nothing.
    finger.gameObject().SetActive(false);
    tips.objFinger = &finger.gameObject();
    auto& mark = World().CreateObject("tipsMark");
    mark.transform().localPosition = {0, -1.6f, 0};
    tips.objDests.emplace_back(&mark);
}

// Asked once, when the result panel is built, so the way back is fixed from the start of the
// scene.
std::string ReturnScene() {
    // Sent by the fish bowl from the restaurant: back there to cook the dish; else the title.
    const std::string from = presentation::SceneLoader::exists()
                                 ? presentation::SceneLoader::Instance().EnteredFrom(kSceneName)
                                 : std::string();
    // Only the restaurant is accepted as a way back; another origin, or no loader at all, leads to
    // the title.
    return from == presentation::SceneNames::kRestaurant ? from : presentation::SceneNames::kTitle;
}

}  // namespace

void BuildFishingScene() {
    kit::MiniGame& game = kit::MiniGame::Instance();
    game.music = "小游戏BGM";
    // A play counts when its time is up.
    game.playCountKey = kPlayTimesKey;
    game.countsPlayOnStart = false;
    game.tutorialKey = kFirstRunKey;

    BuildBackdrop();
    auto& rodObject = World().CreateObject("Fishing");
    Fishing& rod = rodObject.AddComponent<Fishing>();
    engine::GameObject& hook = BuildRod(rod);
    BuildArrow();
    World().CreateObject(kInputArea).AddComponent<Angler>();
    World().CreateObject("FishingGuide").AddComponent<FishingGuide>();

    auto& canvas = presentation::ui::MakeCanvas("FishingCanvas", 300);
    kit::GoldManager::Build(canvas);
    kit::FishingResultPanel& panel = kit::BuildFishingResultPanel(ReturnScene());
    panel.success = "🎣";

    auto& managerObject = World().CreateObject("FishManager");
    FishManager& manager = managerObject.AddComponent<FishManager>();
    BuildLake(manager);
    BuildCounters(manager);
    BuildTips(hook);
}

}  // namespace minigames::fishing

/*
 * Assembles the scene in code: the arena, the cannon, the walls, the controller, the spawner, the
 * hint, the tip and the result panel. The parts come first and the components that refer to them
 * are given handles afterwards, so the rim, centre, shell holder and cannon must exist before the
 * manager is wired. The builder sets up the pieces and leaves the play to the components: the
 * cannon, for one, gets its place on the rim in the manager's Start.
 */
#include "minigames/arcade/fruit/FruitSceneBuilder.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/MiniGame.h"
#include "kit/order/GoldManager.h"
#include "kit/results/ArcadeResultPanel.h"
#include "kit/results/ResultPanelParts.h"
#include "minigames/arcade/fruit/CircleAttribute.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitHint.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/fruit/FruitTips.h"
#include "minigames/arcade/fruit/FruitsManager.h"
#include "minigames/arcade/fruit/GunFollow.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::fruit {

namespace {

using presentation::Say;

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

// The layers leave gaps that other files fill: fruits are drawn at 2 and shells at 3, between the
// arena and the cannon, and the particle bursts at 5, over the cannon but under the labels.
constexpr int kArenaLayer = 0;
constexpr int kGunLayer = 4;
constexpr int kLabelLayer = 6;
// The score beside the arena stays readable when the result panel dims the game: its card and
// counters lie over the dimming (as the coin counter does), clear of the panel's own card.
constexpr int kScoreLayer = kit::kResultPanelLayer + 5;
// The card reaches from y -1.75 to 3.35. That covers the three counters, from the top caption's
// upper edge at 3.25 to the last number's lower edge at -1.65, so moving a counter may mean
// resizing the card.
constexpr Vec3 kScoreCardAt{7.4f, 0.8f, 0};
constexpr engine::Vec2 kScoreCardSize{3.0f, 5.1f};
constexpr float kWallX = 11.0f;  // the air walls, just beyond the view
constexpr float kWallY = 6.5f;

engine::World& World() {
    return engine::Engine::Get().world();
}

engine::GameObject& BuildRim() {
    auto& rim = sp::Shape(kCircle, nullptr, {}, {kCircleWidth, kCircleWidth}, Color::Hex(0x6FBF73),
                          kArenaLayer, engine::ShapeKind::Circle, 0);
    sp::Shape("inside", &rim.gameObject(), {}, {kCircleWidth - 0.35f, kCircleWidth - 0.35f},
              Color::Hex(0xFFF8E1), kArenaLayer, engine::ShapeKind::Circle, 1);
    sp::Shape("centre", &rim.gameObject(), {}, {0.8f, 0.8f}, Color::Hex(0xFFE0B2), kArenaLayer,
              engine::ShapeKind::Circle, 2);
    rim.gameObject().AddComponent<CircleAttribute>();
    return rim.gameObject();
}

// The tag is what a fruit checks when something touches it, and GunFollow is what the fruit and
// the manager look up for the flinch and the recoil; without either, those reactions silently do
// not happen. The body and the trigger sit on the parent, while the shapes are children, so the
// pictures can change without touching the collision.
engine::GameObject& BuildGun() {
    auto& gun = World().CreateObject(kGun);
    gun.SetTag(kCannonTag);
    sp::Shape("base", &gun, {0, -0.15f, 0}, {1.5f, 1.5f}, Color::Hex(0x4FA3E0), kGunLayer,
              engine::ShapeKind::Circle, 0);
    sp::Shape(kBarrel, &gun, kBarrelRest, {0.55f, 1.1f}, Color::Hex(0x2D6FA3), kGunLayer,
              engine::ShapeKind::RoundedRect, 1);
    sp::Glyph("face", &gun, {0, -0.15f, 0}, 0.9f, "🐳", kGunLayer, 2);
    gun.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = gun.AddComponent<engine::CircleCollider2D>();
    // Wider than the drawn base, whose radius is 0.75.
    area.radius = kGunTouchRadius;
    area.isTrigger = true;
    gun.AddComponent<GunFollow>();
    return gun;
}

// A wall has a trigger area and no sprite, so it is not seen and does not push anything back.
void BuildAirWall(const char* name, Vec3 at, engine::Vec2 size) {
    auto& wall = World().CreateObject(name);
    wall.SetTag(kAirWallTag);
    wall.transform().localPosition = at;
    auto& area = wall.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
}

// Makes two labels but returns just the number, because the caption never changes. The number
// reads 0 until the manager's first Update writes the real value.
engine::SpriteRenderer& Counter(const char* name, Vec3 at, const char* caption) {
    sp::Label({.name = std::string(name) + "Caption",
               .parent = nullptr,
               .at = at + Vec3{0, 0.55f, 0},
               .box = {3.6f, 0.6f},
               .text = caption,
               .textHeight = 0.45f,
               .color = Color::Hex(0x3E6B48),
               .layer = kScoreLayer,
               .order = 1});
    return sp::Label({.name = name,
                      .parent = nullptr,
                      .at = at,
                      .box = {3.6f, 0.9f},
                      .text = "0",
                      .textHeight = 0.8f,
                      .color = Color::Hex(0x2E4A34),
                      .layer = kScoreLayer,
                      .order = 1});
}

}  // namespace

void BuildFruitScene() {
    kit::MiniGame& game = kit::MiniGame::Instance();
    game.music = "小游戏BGM";
    // The same key the manager loads its level from and stores it under, so both speak of one
    // level.
    game.levelKey = kDifficultyKey;
    game.firstLevel = 0;
    // A play counts when a round ends, won or lost.
    game.playCountKey = kPlayTimesKey;
    // The manager calls CountPlay itself when the round ends.
    game.countsPlayOnStart = false;
    game.tutorialKey = kFirstRunKey;

    engine::CreateMainCamera(Color::Hex(0xCFF5D8));
    engine::GameObject& rim = BuildRim();
    // Has to stay at the world origin: fruits start here, but their distance to the rim, the
    // shells' direction and the aiming are all worked out from the origin, not from this object.
    auto& centre = World().CreateObject(kBornPos);
    auto& holder = World().CreateObject(kBulletHolder);
    engine::GameObject& gun = BuildGun();
    // Each wall is 1 thick and centred on its line, so the side walls begin at x 10.5 and the
    // others at y 6. Their lengths of 13 and 22 make them overlap in the corners, leaving no gap.
    BuildAirWall("AirWallLeft", {-kWallX, 0, 0}, {1, 2 * kWallY});
    BuildAirWall("AirWallRight", {kWallX, 0, 0}, {1, 2 * kWallY});
    BuildAirWall("AirWallTop", {0, kWallY, 0}, {2 * kWallX, 1});
    BuildAirWall("AirWallBottom", {0, -kWallY, 0}, {2 * kWallX, 1});

    auto& managerObject = World().CreateObject("KillFoodGameManager");
    auto& manager = managerObject.AddComponent<FruitGameManager>();
    // The manager's Awake uses none of these handles; its Start and Update do, so they are filled
    // in here while the scene is being built.
    manager.bulletHolder = &holder;
    manager.gun = &gun;
    manager.bornPosObj = &centre;
    manager.circleObj = &rim;
    sp::Shape("ScoreCard", nullptr, kScoreCardAt, kScoreCardSize, Color::Hex(0xFFF3E0),
              kScoreLayer);
    manager.difficultyText = &Counter("difficultyText", {7.4f, 2.4f, 0}, Say("关卡", "Level"));
    manager.shootNumNowText = &Counter("shootNumNowText", {7.4f, 0.6f, 0}, Say("打中", "Hits"));
    manager.TargetNumText = &Counter("TargetNumText", {7.4f, -1.2f, 0}, Say("目标", "Goal"));

    World().CreateObject("FruitHint").AddComponent<FruitHint>();
    auto& spawnerObject = World().CreateObject("FruitsManager");
    spawnerObject.AddComponent<FruitsManager>().bornPos = &centre;

    auto& tipsObject = World().CreateObject("KillFruitsTips");
    auto& tips = tipsObject.AddComponent<FruitTips>();
    tips.objGun = &gun;
    tips.textTips = &sp::Label(
        {.name = "textTips",
         .parent = nullptr,
         .at = {-6.6f, -3.2f, 0},
         .box = {5.2f, 1.4f},
         .text = Say("按住小炮台\n拖动它打水果", "Hold the cannon and\nslide it to shoot"),
         .textHeight = 0.5f,
         .color = Color::Hex(0x2E4A34),
         .layer = kLabelLayer});

    auto& canvas = presentation::ui::MakeCanvas("FruitCanvas", 300);
    // A win pays its coin through the GoldManager instance and opens the result panel, so both are
    // built with the scene.
    kit::GoldManager::Build(canvas);
    kit::ArcadeResultPanel& panel = kit::BuildArcadeResultPanel();
    (void)panel;
    game.onResult = [](bool) {};  // the controller shows the panel itself
}

}  // namespace minigames::fruit

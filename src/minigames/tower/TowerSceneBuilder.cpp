/*
 * Assembles the whole tower scene in code: camera, scenery, tower builder, runner, canvas with its
 * panels, and the manager that connects them. BuildTowerScene runs the helpers in order, and each
 * one creates objects and stores handles to them in the fields of the component that will drive
 * them. The camera comes first because the scenery, gates and veil are its children, and the
 * manager comes last because it is given the builder, HUD, runner and scenery. Among canvas
 * children the creation order is also the drawing order. Button and offer callbacks hold an
 * engine::Ref to their component and test it before each call.
 */
#include "minigames/tower/TowerSceneBuilder.h"

#include <string>

#include "ads/WatchVideoContinue.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "kit/MiniGame.h"
#include "minigames/tower/TowerBuilder.h"
#include "minigames/tower/TowerLevelHint.h"
#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerManager.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerPause.h"
#include "minigames/tower/TowerRunner.h"
#include "minigames/tower/TowerScenery.h"
#include "minigames/tower/TowerTips.h"
#include "minigames/tower/TowerUI.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/PulsingHand.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::tower {

namespace {

namespace sp = presentation::sprites;
namespace ui = presentation::ui;
using engine::Color;
using engine::GameObject;
using engine::Pose;
using engine::Vec2;
using engine::Vec3;

// Higher layers draw in front. Clouds use kSceneryLayer + 1 (-7), just over the scenery, and the
// boost trail uses kRunnerLayer - 1 (9), just behind the runner. The veil at 20 has to stay above
// all of these to cover them.
constexpr int kSkyLayer = -10;
constexpr int kSceneryLayer = -8;
constexpr int kRunnerLayer = 10;
constexpr int kVeilLayer = 20;
constexpr Color kWhiteText = Color::Hex(0xFFFFFF);

engine::World& World() {
    return engine::Engine::Get().world();
}

std::string Say(const std::string& key) {
    return presentation::LanguageLocalization::Text(key);
}

engine::Camera& BuildCamera() {
    auto& object = World().CreateObject(kCamera);
    object.SetTag("MainCamera");
    // The camera starts cameraLead above the first floor. BuildRunner places the gates at
    // -cameraLead under it, so the two uses must stay in step.
    object.transform().localPosition = {0, kFirstFloorY + Tuning().cameraLead, -10};
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = Tuning().cameraSize;
    camera.backgroundColor = Color::Hex(0x1B2A5C);
    return camera;
}

// The sky and the scenery ride on the camera: [0] the sky picture, [1]..[6] two per level.
std::vector<engine::ObjectHandle> BuildScenery(GameObject& camera) {
    std::vector<engine::ObjectHandle> bj;
    // Children of the camera sit at local z 10, which cancels the camera's own z of -10 and puts
    // them at world z 0, the plane the runner is in.
    auto& sky = sp::Shape("bj0", &camera, {0, 0, 10}, {14, 22}, Color::Hex(0x1B2A5C), kSkyLayer,
                          engine::ShapeKind::Rect);
    bj.emplace_back(&sky.gameObject());
    struct Thing {
        const char* glyph;
        Vec2 at;
        float size;
    };
    // The pairs follow the level order, so zero-based level j owns bj[2j + 1] and bj[2j + 2]:
    // level 1 has bj[3] and bj[4], the fish and the bubbles. Reordering this table changes which
    // level gets which picture.
    const Thing things[6] = {{"🪐", {-3.6f, 6.5f}, 2.6f}, {"🌙", {3.8f, 3}, 1.8f},
                             {"🐠", {-3.8f, 5.5f}, 1.8f},    {"🫧", {3.6f, 1.5f}, 1.6f},
                             {"🌳", {-4.2f, -7.5f}, 3.2f},   {"🦋", {3.4f, 5.5f}, 1.4f}};
    for (int i = 0; i < 6; ++i) {
        auto& s =
            sp::Glyph("bj" + std::to_string(i + 1), &camera, {things[i].at.x, things[i].at.y, 10},
                      things[i].size, things[i].glyph, kSceneryLayer);
        s.color.a = 0.85f;
        // All six pictures start hidden and only the sky is visible, until the holder of the
        // returned list switches a pair on.
        s.gameObject().SetActive(false);
        bj.emplace_back(&s.gameObject());
    }
    auto& goodsObject = World().CreateObject("HighRisersGoods", &camera);
    auto& goods = goodsObject.AddComponent<TowerScenery>();
    // Even clouds start at x -12 and go into RightGoods, odd ones start at x 12 and go into
    // LeftGoods. Both starting points lie outside the 14-wide sky, whose edges are at -7 and 7.
    const float heights[4] = {7.5f, 2.5f, -2.0f, -6.5f};
    for (int i = 0; i < 4; ++i) {
        auto& cloud =
            sp::Glyph("cloud" + std::to_string(i), &goodsObject,
                      {i % 2 ? 12.0f : -12.0f, heights[i], 10}, 1.8f, "☁️", kSceneryLayer + 1);
        cloud.color.a = 0.7f;
        (i % 2 ? goods.LeftGoods : goods.RightGoods).emplace_back(&cloud.gameObject());
    }
    return bj;
}

// The glyph child must be called "picture", because the clips that callers add to the returned
// skeleton address it by that name. The skeleton itself starts without clips.
engine::SkeletonAnimation& Figure(GameObject& object, const std::string& glyph, float size) {
    sp::Glyph("picture", &object, {}, size, glyph, kRunnerLayer);
    return object.AddComponent<engine::SkeletonAnimation>();
}

TowerRunner& BuildRunner(engine::Camera& camera) {
    auto& runner = World().CreateObject(kRunner);
    runner.SetTag(kRunnerTag);
    // Half a slab plus half the runner's height puts the bottom of the box exactly on the first
    // floor's top surface. The extra 0.05 leaves a small gap, so the runner starts above the floor
    // and not overlapping it.
    runner.transform().localPosition = {
        0, kFirstFloorY + kSlabThickness * 0.5f + kRunnerHeight * 0.5f + 0.05f, 0};
    // The body has to be created before the other children, since TowerRunner treats child 0 as
    // the body's skeleton.
    auto& body = World().CreateObject(kRunnerBody, &runner);
    body.transform().localPosition = {0, 0.2f, 0};  // the picture stands on the box's bottom
    auto& skel = Figure(body, "🐱", 1.0f);
    skel.AddClip("Run", 0.4f, Pose().Bob("picture", 0.08f, 1).Swing("picture", 6, 1), 0);
    skel.AddClip("Jump2", 0.25f, Pose().Squash("picture", 0.18f, 1));
    skel.PlayAnimation("Run", 0);
    auto& boost = World().CreateObject(kRunnerBoost, &runner);
    auto& trail = boost.AddComponent<engine::ParticleBurst>();
    trail.glyph = "✨";
    // At 20 sparks a second living 0.5 s each, about 10 are alive while the trail emits, and at
    // speed 1.5 each travels roughly 0.75 units.
    trail.ratePerSecond = 20;
    trail.count = 0;
    trail.speed = 1.5f;
    trail.lifetime = 0.5f;
    trail.particleSize = 0.3f;
    trail.directionDegrees = -90;
    trail.spreadDegrees = 70;
    trail.sortingLayer = kRunnerLayer - 1;
    // The parachute carries a cat of its own, separate from the animated body, and stays hidden
    // until the runner needs it.
    auto& chute = World().CreateObject(kParachute, &runner);
    sp::Glyph("canopy", &chute, {0, 0.9f, 0}, 1.2f, "🪂", kRunnerLayer);
    sp::Glyph("rider", &chute, {0, 0, 0}, 0.9f, "🐱", kRunnerLayer);
    chute.SetActive(false);
    // The finish character is a second skeleton under the runner, so it moves with it. It is
    // hidden here and handed over below as _endDB.
    auto& hero = World().CreateObject("变身", &runner);
    auto& heroSkel = Figure(hero, "🦸", 1.5f);
    heroSkel.AddClip("Transform", 1.0f,
                     Pose().Swing("picture", 360, 1).Breathe("picture", 0.3f, 2));
    heroSkel.AddClip("FlyIdle", 1.2f, Pose().Bob("picture", 0.2f, 1), 0);
    hero.SetActive(false);

    auto& rb = runner.AddComponent<engine::Rigidbody2D>();
    // Without frozen rotation a collision with a floor edge or wall could tip the box over. Zero
    // friction on the box keeps contacts from braking the run or holding it against a side wall.
    rb.SetFreezeRotation(true);
    rb.SetGravityScale(Tuning().gravityScale);
    auto& box = runner.AddComponent<engine::BoxCollider2D>();
    box.size = {kRunnerWidth, kRunnerHeight};
    box.friction = 0;

    // Added after the children, rigid body and collider, so that all of them exist by the time the
    // component's own methods run.
    auto& player = runner.AddComponent<TowerRunner>();
    player.view.camera = &camera;
    player._endDB = &heroSkel;
    // SetRunnerSpeed multiplies by _dir, which is initially 1, so the runner sets off in the
    // positive x direction. This replaces the field's default of 4.
    player.SetRunnerSpeed(Tuning().startSpeed);
    // The teleport gates and the veil ride on the camera.
    GameObject& cam = camera.gameObject();
    const char* gateGlyphs[2] = {"🚪", "🌀"};
    for (int i = 0; i < 2; ++i) {
        auto& gate = World().CreateObject(i == 0 ? "DeliveryUpDB" : "DeliveryDownDB", &cam);
        // The gate waits at x -15, well left of the 14-wide sky, and level with the first floor
        // while the camera is at its start height. Being the camera's child, it keeps that place
        // on screen as the camera climbs.
        gate.transform().localPosition = {-15, -Tuning().cameraLead, 0};
        auto& g = Figure(gate, gateGlyphs[i], 2.2f);
        // The two gates use different clip names, "Idle" for up and "Idle3" for down, so code that
        // plays them must ask for the right one.
        g.AddClip(i == 0 ? "Idle" : "Idle3", 0.8f, Pose().Breathe("picture", 0.2f, 2));
        gate.SetActive(false);
        (i == 0 ? player._deliveryUpDB : player._deliveryDownDB) = &gate;
    }
    // The veil is white with alpha 0, so it stays active but invisible until its alpha is raised.
    // It matches the sky's size and follows the camera.
    auto& veil = sp::Shape("mask", &cam, {0, 0, 10}, {14, 22}, Color::Hex(0xFFFFFF, 0), kVeilLayer,
                           engine::ShapeKind::Rect);
    player._mask = &veil;
    return player;
}

// A full-screen widget without a picture.
GameObject& Layer(const std::string& name, GameObject& parent) {
    // The same length is used for both sides, so the layer does not depend on which side of the
    // view is the longer one.
    return ui::MakeWidget(name, parent, {engine::View::kLongPixels, engine::View::kLongPixels});
}

engine::Image& Backdrop(const std::string& name, GameObject& parent, float alpha) {
    return ui::MakeImage(name, parent, {engine::View::kLongPixels, engine::View::kLongPixels}, {},
                         Color::Hex(0x000000, alpha), engine::ShapeKind::Rect, 0);
}

void BuildHeightDisplay(GameObject& canvas, TowerUI& hud) {
    auto& plate =
        ui::MakeImage("HighPlate", canvas, {460, 150}, {-20, 850}, Color::Hex(0x000000, 0.25f));
    // The plate must not catch presses, or taps on that part of the screen would not reach the
    // game.
    plate.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
    // The height box is centred at -80 and 220 wide, so it ends at x 30 on the plate. The goal is
    // its child at 240, which gives a left edge of -80 + 240 - 110 = 50. With opposite alignments
    // the two texts meet across that gap of 20 and read as one.
    auto& height =
        ui::MakeLabel(kHeightText, plate.gameObject(), {220, 130}, {-80, 0}, "0", 100, kWhiteText);
    height.align = 1;
    auto& goal = ui::MakeLabel("HighGoal", height.gameObject(), {220, 100}, {240, -10}, "/50", 64,
                               Color::Hex(0xFFE082));
    goal.align = -1;
    hud._hightext = &height;
}

// Unlike the result panels, this one is left active, so it is already showing when the scene
// opens.
void BuildLevelPanel(GameObject& canvas, TowerUI& hud) {
    auto& panel = Backdrop(kLevelPanel, canvas, 0.45f).gameObject();
    hud.levelPanel = &panel;
    ui::MakeLabel("选择关卡", panel, {900, 140}, {0, 640}, Say("选择关卡"), 96, kWhiteText);
    // Both tables need one entry per level. If kLevelCount grows without them, the extra glyphs
    // are null pointers and the extra colours are default ones.
    const char* glyphs[kLevelCount] = {"🪐", "🐠", "🌳"};
    const Color colors[kLevelCount] = {Color::Hex(0x7E57C2), Color::Hex(0x29B6F6),
                                       Color::Hex(0x66BB6A)};
    engine::Ref<TowerUI> self(&hud);
    for (int j = 0; j < kLevelCount; ++j) {
        // Buttons stand 360 apart, at y 300, -60 and -420 for the first three. The callback copies
        // j, so each button keeps its own index: OnLevelButton gets the zero-based value, while
        // the object name and the printed number use j + 1.
        auto& button = ui::MakeButton(
            kLevelButtonPrefix + std::to_string(j + 1), panel, {520, 300},
            {0, 300.0f - 360.0f * static_cast<float>(j)}, glyphs[j], "",
            [self, j] {
                if (self) self->OnLevelButton(j);
            },
            colors[j]);
        GameObject& b = button.gameObject();
        ui::MakeLabel("number", b, {160, 160}, {-180, 0}, std::to_string(j + 1), 120, kWhiteText);
        ui::MakeGlyph(kLockName, b, {130, 130}, {190, 80}, "🔒");
        // The clips move the button's child called "Icon", the glyph that MakeButton sets up. The
        // number and the lock have other names and are not animated on their own.
        auto& skel = b.AddComponent<engine::SkeletonAnimation>();
        skel.AddClip("Unlock", 0.8f, Pose().Swing("Icon", 14, 2).Breathe("Icon", 0.18f, 1));
        skel.AddClip("Idle", 1.2f, Pose().Breathe("Icon", 0.06f, 1));
        hud._levelbtns[static_cast<std::size_t>(j)] = &b;
    }
}

// A result panel: a dim backdrop, a card that slides in from the left, and a row of two
// buttons that slides in from the right, drops and spreads.
GameObject& BuildResultPanel(GameObject& parent, const char* name, const char* titleKey,
                             const char* glyph, engine::Button*& left, engine::Button*& right,
                             const char* leftName, const char* rightName, const char* rightGlyph,
                             const char* rightKey) {
    auto& panel = Backdrop(name, parent, 0.4f).gameObject();
    // The card's right edge starts at -1500 + 430 = -1070 and the row's left edge at 1500 - 450 =
    // 1050, both outside a 1080-wide screen that ends at 540. Widening either one must keep it
    // clear of that edge.
    auto& card = ui::MakeImage("card", panel, {860, 620}, {-1500, 200}, ui::kPanelColor);
    ui::MakeGlyph("picture", card.gameObject(), {260, 260}, {0, 110}, glyph);
    ui::MakeLabel(titleKey, card.gameObject(), {800, 140}, {0, -150}, Say(titleKey), 80);
    auto& row = ui::MakeWidget("row", panel, {900, 300}, {1500, 0});
    // Both buttons start on the same spot in the middle of the row, which is what lets them spread
    // later. They have no action yet: the caller attaches one through the left and right pointers.
    // Their captions are passed as keys, without Say.
    left = &ui::MakeButton(leftName, row, {300, 260}, {}, "🏠", "返回", {});
    right = &ui::MakeButton(rightName, row, {300, 260}, {}, rightGlyph, rightKey, {},
                            Color::Hex(0x4CAF50));
    panel.SetActive(false);
    return panel;
}

void BuildResults(GameObject& canvas, TowerUI& hud) {
    auto& results = Layer("Results", canvas);
    // BuildResultPanel fills these pointers, so both calls must come before the listeners are
    // attached.
    engine::Button *winBack = nullptr, *next = nullptr, *lossBack = nullptr, *again = nullptr;
    GameObject& win = BuildResultPanel(results, kWinPanel, "爬到顶啦", "🏆", winBack, next,
                                       kWinBackButton, kNextButton, "⏭️", "下一关");
    GameObject& loss = BuildResultPanel(results, kLossPanel, "掉下去了", "🪂", lossBack, again,
                                        kLossBackButton, kAgainButton, "🔄", "再来一次");
    engine::Ref<TowerUI> self(&hud);
    next->onClick.AddListener([self] {
        if (self) self->OnNext();
    });
    again->onClick.AddListener([self] {
        if (self) self->OnAgain();
    });
    // Both back buttons lead to the same handler, so going home works alike after a win and a
    // loss.
    for (engine::Button* back : {winBack, lossBack})
        back->onClick.AddListener([self] {
            if (self) self->OnReturnbtn();
        });
    hud._nextUI = &win;
    hud._returnUI = &loss;
    hud._nextUIbtn = &next->gameObject();
    hud._againBtn = &again->gameObject();
    // Index 0 is the win panel's button and index 1 the loss panel's.
    hud._returnbtn = {engine::ObjectHandle(&winBack->gameObject()),
                      engine::ObjectHandle(&lossBack->gameObject())};
}

TowerPause& BuildPause(GameObject& canvas) {
    auto& root = ui::MakeWidget(kPausePanel, canvas, {1080, 1920});
    // The root spans the whole screen and is always present, so it must let presses through. Its
    // buttons take their own.
    root.GetComponent<engine::Widget>()->raycastTarget = false;
    auto& pause = root.AddComponent<TowerPause>();
    engine::Ref<TowerPause> self(&pause);
    auto& run = ui::MakeGlyph("run", root, {110, 110}, {-440, 850}, "🏃");
    pause._run = &run.gameObject();
    // The backdrop is created transparent and inactive, so it neither dims the game nor takes
    // presses before a pause. The pause button is made after it and therefore lies on top.
    auto& backdrop = Backdrop("backdrop", root, 0);
    backdrop.gameObject().transform().localPosition = {0, -370, 0};
    backdrop.gameObject().SetActive(false);
    auto& button = ui::MakeButton(kPauseButton, root, {150, 150}, {430, 850}, "⏸️", "", [self] {
        if (self) self->OnPause();
    });
    pause._pausebtn = &button.gameObject();
    // The board waits off screen to the left, with its right edge at -1070. The character and the
    // buttons are its children and travel with it.
    auto& board = ui::MakeImage("board", root, {860, 980}, {-1500, -370}, ui::kPanelColor);
    ui::MakeLabel("游戏暂停", board.gameObject(), {800, 130}, {0, 380}, Say("游戏暂停"), 84);
    auto& character = ui::MakeWidget("pauseDB", board.gameObject(), {300, 300}, {0, 120});
    ui::MakeGlyph("Icon", character, {260, 260}, {}, "🐱");
    auto& skel = character.AddComponent<engine::SkeletonAnimation>();
    skel.AddClip("Idle", 1.6f, Pose().Swing("Icon", 10, 1).Breathe("Icon", 0.08f, 2), 0);
    character.SetActive(false);
    pause._pauseDB = &skel;
    // The button row is parked 1400 below the board's centre. With the board at y -370 that is
    // -1770, far under the screen's lower edge at -960, so it needs a move of its own after the
    // board has come in.
    auto& buttons = ui::MakeWidget("buttons", board.gameObject(), {800, 300}, {0, -1400});
    auto& go =
        ui::MakeButton(kContinueButton, buttons, {300, 260}, {-180, 0}, "▶️", "继续", [self] {
            if (self) self->OnContinue();
        });
    auto& back =
        ui::MakeButton(kPauseBackButton, buttons, {300, 260}, {180, 0}, "🏠", "返回", [self] {
            if (self) self->OnReturn();
        });
    pause._continuebtn = &go.gameObject();
    pause._returnbtn = &back.gameObject();
    // The order counts for users of the list: the backdrop is first, the board second.
    pause._images = {engine::ObjectHandle(&backdrop.gameObject()),
                     engine::ObjectHandle(&board.gameObject())};
    return pause;
}

// A tutorial card: a board with the card's words (a localized picture or a text key) and
// its pictures.
GameObject& Card(GameObject& cards, int index, const std::string& words, bool picture,
                 const char* glyphs) {
    auto& card =
        ui::MakeImage("card" + std::to_string(index), cards, {900, 760}, {0, 120}, ui::kPanelColor);
    GameObject& c = card.gameObject();
    if (!words.empty()) {
        // For a picture card, words names the localized picture: the label is created empty and
        // LocalizePicture is given its object. For a text card, words is a translation key that
        // also serves as the object's name.
        auto& label = ui::MakeLabel(picture ? "words" : words, c, {840, 220}, {0, 230},
                                    picture ? "" : Say(words), 64);
        if (picture) kit::MiniGame::Instance().LocalizePicture(label.gameObject(), words);
    }
    if (glyphs && *glyphs) ui::MakeGlyph("picture", c, {300, 300}, {0, -120}, glyphs);
    // Every card starts hidden, so the tips component can show one at a time.
    c.SetActive(false);
    return c;
}

// A card's picture of a climb: the runner on the lowest of `floors` + 1 floors with an arrow
// up through each floor it climbs, on the card's left half (the hands tap on the right).
void CardClimb(GameObject& card, int floors) {
    // For floors = 2 the slabs lie at y -300, -150 and 0, and the arrows at -225 and -75, halfway
    // between neighbours. One slab more than arrows is needed, because a climb of n floors starts
    // on a floor of its own.
    constexpr float kLowestY = -300, kStep = 150, kX = -170;
    for (int i = 0; i <= floors; ++i)
        ui::MakeImage("floor" + std::to_string(i), card, {360, 36},
                      {kX, kLowestY + kStep * static_cast<float>(i)}, Color::Hex(0xFF8A65));
    for (int i = 0; i < floors; ++i)
        ui::MakeGlyph("up" + std::to_string(i), card, {90, 90},
                      {kX + 120, kLowestY + kStep * (static_cast<float>(i) + 0.5f)}, "⬆️");
    // The offset of 78 is half the runner glyph (60) plus half the slab (18), so the figure stands
    // on the lowest slab's top edge.
    ui::MakeGlyph("runner", card, {120, 120}, {kX - 40, kLowestY + 78}, "🏃");
}

TowerTips& BuildTips(GameObject& canvas) {
    auto& root = ui::MakeWidget("HighRisersTips", canvas, {1080, 1920});
    // This root and the cards holder below cover the screen at all times or while a card is up.
    // Neither takes presses itself; the backdrop does that during a lesson.
    root.GetComponent<engine::Widget>()->raycastTarget = false;
    auto& tips = root.AddComponent<TowerTips>();
    auto& backdrop = Backdrop(kTipsBackdrop, root, 0.5f);
    backdrop.gameObject().SetActive(false);
    // The backdrop must go in first: with it at index 0, card n is found at _prop[n].
    tips._prop.emplace_back(&backdrop.gameObject());
    auto& cards = ui::MakeWidget("cards", root, {1080, 1920});
    cards.GetComponent<engine::Widget>()->raycastTarget = false;
    GameObject& c1 = Card(cards, 1, "避开镂空", true, "");
    GameObject& c2 = Card(cards, 2, "点击", true, "");
    GameObject& c3 = Card(cards, 3, "多点击", true, "");
    GameObject& c4 = Card(cards, 4, "传送门", false, "🚀");
    GameObject& c5 = Card(cards, 5, "向上传送道具", false, "🚀");
    GameObject& c6 = Card(cards, 6, "向下传送道具", false, "🌀");
    // Card 7 has neither words nor a picture and is just an empty board. It still has to be
    // created, since leaving it out would move card 8 to _prop[7].
    GameObject& c7 = Card(cards, 7, "", false, "");
    GameObject& c8 = Card(cards, 8, "坍塌楼层", false, "💥");
    for (GameObject* c : {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8}) tips._prop.emplace_back(c);
    // Card 1: a hollow floor with its warning mark, arrows up and a speech bubble.
    ui::MakeImage("slabL", c1, {300, 40}, {-230, -180}, Color::Hex(0xFF8A65));
    // The slabs are centred at -230 and 230 and are 300 wide, so their inner edges at -80 and 80
    // leave a hole of 160, with the warning mark centred above it.
    ui::MakeImage("slabR", c1, {300, 40}, {230, -180}, Color::Hex(0xFF8A65));
    tips._danger.emplace_back(
        &ui::MakeGlyph("danger", c1, {70, 70}, {0, -120}, "⚠️").gameObject());
    for (int i = 0; i < 3; ++i)
        tips._arrow.emplace_back(&ui::MakeGlyph("arrow" + std::to_string(i), c1, {80, 80},
                                                {-250.0f + 250.0f * static_cast<float>(i), -20},
                                                "⬆️")
                                      .gameObject());
    auto& bubbles = ui::MakeWidget("bubbles", c1, {200, 200}, {330, 60});
    tips._dialogueBox.emplace_back(
        &ui::MakeGlyph("bubble0", bubbles, {130, 130}, {}, "💬").gameObject());
    // Cards 2 and 3: one finger lifts the runner one floor, several fingers several floors;
    // the pointing hands tap beside the climb while their card is up.
    tips._dialogueBox.emplace_back(
        &ui::MakeGlyph("bubble1", c2, {130, 130}, {330, 60}, "💬").gameObject());
    // Bubbles are stored in creation order: index 0 belongs to card 1, indexes 1 and 2 to card 2.
    tips._dialogueBox.emplace_back(
        &ui::MakeGlyph("bubble2", c2, {130, 130}, {-330, 60}, "💬").gameObject());
    CardClimb(c2, 1);
    CardClimb(c3, 2);
    // Hand 0 belongs to card 2, hands 1 and 2 to card 3. Users of _hand depend on this order.
    tips._hand.emplace_back(&ui::MakeGlyph("hand0", c2, {200, 200}, {230, -170}, "👆").gameObject());
    tips._hand.emplace_back(&ui::MakeGlyph("hand1", c3, {180, 180}, {160, -170}, "👆").gameObject());
    tips._hand.emplace_back(
        &ui::MakeGlyph("hand2", c3, {180, 180}, {320, -170}, "✌️").gameObject());
    // Hands are hidden separately from their cards, so showing a card does not by itself show its
    // hands.
    for (const auto& h : tips._hand)
        if (GameObject* hand = h.get()) hand->SetActive(false);
    // The prompt is a child of the cards holder, so all cards share it. Cards end at y 120 - 380 =
    // -260, and this glyph's top edge is at -270, just below them. The label next to it spans -300
    // to 300 and the glyph begins at 300, so they do not overlap.
    auto& next = ui::MakeGlyph("next", cards, {120, 120}, {360, -330}, "▶️");
    tips._next = &next.gameObject();
    ui::MakeLabel("点一下继续", cards, {600, 90}, {0, -330}, Say("点一下继续"), 52, kWhiteText);
    // A card is visible only when both this holder and the card itself are active.
    cards.SetActive(false);
    return tips;
}

}  // namespace

void BuildTowerScene() {
    engine::View::SetOrientation(engine::ViewOrientation::portrait);
    kit::MiniGame& game = kit::MiniGame::Instance();
    game.levelKey = kLevelKey;
    game.firstLevel = 1;
    game.music = "宇宙";
    // The tower game's language pass destroys the other language's objects.
    if (presentation::SceneLanguage* pass = game.language.get()) pass->destroyOtherLanguage = true;

    engine::Camera& camera = BuildCamera();
    // Kept in a local until the manager exists, then moved into it. The vector must not be used
    // after that move.
    std::vector<engine::ObjectHandle> scenery = BuildScenery(camera.gameObject());

    auto& bgObject = World().CreateObject(kBuilder);
    auto& builder = bgObject.AddComponent<TowerBuilder>();
    // These values are set right after the component is added, before anything here refers to the
    // builder.
    builder._bglength = Tuning().firstBuildPieces;
    builder.removeBelow = Tuning().removeBelow;
    builder._decorates = {"🪴", "🌵", "🍄", "🌼", "🎈", "🧸", "📦"};

    TowerRunner& runner = BuildRunner(camera);
    presentation::PulsingHand::Create({2.2f, kFirstFloorY - 1.0f}, &camera.gameObject());

    auto& canvas = ui::MakeCanvas(kCanvas, 100);
    auto& hud = canvas.AddComponent<TowerUI>();
    BuildHeightDisplay(canvas, hud);
    BuildLevelPanel(canvas, hud);
    canvas.AddComponent<TowerLevelHint>();
    hud._tips = &BuildTips(canvas);
    // Drawn over the level panel and the lesson, whose backdrops would take the pause button's
    // presses: the pause menu is the way home from the level choice too. The result panels
    // take the pause away when they come.
    hud._pauseUI = &BuildPause(canvas);
    // Created after the pause menu, so the result panels are drawn over it.
    BuildResults(canvas, hud);

    auto& managerObject = World().CreateObject("HighRisersManager");
    auto& manager = managerObject.AddComponent<TowerManager>();
    // The manager holds the links between the parts: the builder, HUD and runner are all set here,
    // before any offer callback can call into it.
    manager._bg = &builder;
    manager._ui = &hud;
    manager._runner = &runner;
    manager._bj = std::move(scenery);
    // The first fall offers a continue after a video.
    manager._watchVideoContinue = true;
    engine::Ref<TowerManager> self(&manager);
    // Each outcome of the offer has its own path: refusing it calls Declined, a failed video calls
    // SetReturn, and a watched one calls Continue. The number passed to resume is ignored.
    ads::ContinueGame offer;
    offer.declined = [self] {
        if (self) self->Declined();
    };
    offer.videoFailed = [self] {
        if (self) self->SetReturn();
    };
    offer.resume = [self](int) {
        if (self) self->Continue();
    };
    // The flag is passed on here, so it has to be set on the manager before this call. The offer
    // is moved and must not be used afterwards.
    ads::BuildWatchVideoContinue(std::move(offer), manager._watchVideoContinue);
    game.onResult = [](bool) {};  // the controller shows its own panels
}

}  // namespace minigames::tower

/*
 * Builds the phase panel and hooks it to a GameManager, with a timer and the pause interface added
 * on request. BuildPhasePanel() makes the objects, stores references to them in the manager and
 * leaves the panel hidden until the manager shows it. Button callbacks lead back into the manager,
 * which fills the picture, caption and countdown for each phase. AddPhaseFlow() is the entry
 * point: it loads the dish table, builds the panel and returns what it made.
 */
#include "kit/order/PhaseFlow.h"

#include <set>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/CameraOverlay.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"

namespace kit {

namespace {

using presentation::Say;

using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::Vec2;
using engine::Vec3;

// Every scroll clip lasts this long, well within the 3 s countdown to the next station.
constexpr float kUnrollSeconds = 0.8f;
constexpr int kTimerCanvasOrder = 50;
// The mask and its collider share this size, so the dimmed area and the area that takes taps
// match.
constexpr float kViewWidth = 19.2f;
constexpr float kViewHeight = 10.8f;

// The poses are offsets from the resting layout, so an empty offset at the end means fully open.
// At the start the paper is 5% of its 6.4 height, 0.32, and the rollers at 3.3 and -3.3 are moved
// to 0.2 and -0.2, closed around it.
Pose UnrollPose() {
    PartOffset rolled;
    rolled.scale = {1, 0.05f, 1};
    PartOffset top;
    top.position = {0, -3.1f, 0};
    PartOffset bottom;
    bottom.position = {0, 3.1f, 0};
    PartOffset unseen;
    unseen.alpha = 0;
    return Pose()
        .Keys("Paper", {{0, rolled}, {kUnrollSeconds, {}}})
        .Keys("RollerTop", {{0, top}, {kUnrollSeconds, {}}})
        .Keys("RollerBottom", {{0, bottom}, {kUnrollSeconds, {}}})
        .Keys("Picture", {{0, unseen}, {kUnrollSeconds * 0.6f, unseen}, {kUnrollSeconds, {}}})
        .Keys("Caption", {{0, unseen}, {kUnrollSeconds * 0.6f, unseen}, {kUnrollSeconds, {}}});
}

// Only sets the burst up; GameManager stops it in Start() and plays it when the zoom ends.
engine::ParticleBurst& Confetti(engine::GameObject& parent, Vec3 at, const std::string& glyph) {
    auto& object = engine::Engine::Get().world().CreateObject("Confetti", &parent);
    object.transform().localPosition = at;
    auto& burst = object.AddComponent<engine::ParticleBurst>();
    burst.count = 24;
    burst.speed = 5;
    burst.lifetime = 1.4f;
    burst.gravity = 5;
    burst.spreadDegrees = 120;
    burst.particleSize = 0.45f;
    burst.glyph = glyph;
    // Above the panel's highest layer, +4, so pieces still falling when the panel opens are drawn
    // over it.
    burst.sortingLayer = presentation::kPhasePanelLayer + 6;
    return burst;
}

}  // namespace

GameManager& BuildPhasePanel(const ScrollDishTable& table) {
    namespace sp = presentation::sprites;
    auto& world = engine::Engine::Get().world();
    auto& root = world.CreateObject("GameManager");
    // In front of the menu book, so the panel takes the taps when both are up.
    root.AddComponent<presentation::CameraOverlay>().depth =
        presentation::CameraOverlay::kFrontDepth - 1;
    auto& manager = root.AddComponent<GameManager>();
    // These are copies, so the manager does not depend on the table after this call.
    manager.scrollDishData = table.dishes;
    manager.stationLooks = table.stations;
    manager.adBreakAfterPhases = table.adBreakAfterPhases;

    auto& whole = world.CreateObject("PhasePanel", &root);
    manager.objWhole = &whole;
    auto& mask =
        sp::Shape("Mask", &whole, {}, {kViewWidth, kViewHeight}, Color::Hex(0x000000, 0.5f),
                  presentation::kPhasePanelLayer, engine::ShapeKind::Rect);
    // The panel takes every tap while it is up, so nothing under it reacts.
    auto& blocker = mask.gameObject().AddComponent<engine::BoxCollider2D>();
    blocker.size = {kViewWidth, kViewHeight};
    blocker.isTrigger = true;

    auto& scrollObject = world.CreateObject("Scroll", &whole);
    // The Serve group below uses the same position, so the closing message takes the scroll's
    // place when they are swapped.
    scrollObject.transform().localPosition = {-1.2f, 0.3f, 0};
    sp::Shape("Paper", &scrollObject, {}, {8.4f, 6.4f}, Color::Hex(0xFFF6E3),
              presentation::kPhasePanelLayer + 1)
        .cornerRadius = 0.06f;
    // The names of the paper, rollers, picture and caption must match the keys in UnrollPose(),
    // which moves them by name.
    sp::Shape("RollerTop", &scrollObject, {0, 3.3f, 0}, {9.2f, 0.55f}, Color::Hex(0xA0522D),
              presentation::kPhasePanelLayer + 2);
    sp::Shape("RollerBottom", &scrollObject, {0, -3.3f, 0}, {9.2f, 0.55f}, Color::Hex(0xA0522D),
              presentation::kPhasePanelLayer + 2);
    manager.img = &sp::Glyph("Picture", &scrollObject, {0, 0.6f, 0}, 3.4f, "🍽️",
                             presentation::kPhasePanelLayer + 3);
    manager.caption = &sp::Label({.name = "Caption",
                                  .parent = &scrollObject,
                                  .at = {0, -2.1f, 0},
                                  .box = {8, 1},
                                  .text = "",
                                  .textHeight = 0.8f,
                                  .color = Color::Hex(0x5A2E0C),
                                  .layer = presentation::kPhasePanelLayer + 3});
    auto& scroll = scrollObject.AddComponent<engine::SkeletonAnimation>();
    // A set, because several phases may share an animation name and each clip should be added
    // once.
    std::set<std::string> clips;
    for (const ScrollDishData& d : table.dishes)
        for (const ScrollPhaseData& p : d.phaseData) clips.insert(p.animationName);
    // Each name gets the same unrolling motion, so any animation named in the table can be played.
    for (const std::string& clip : clips) scroll.AddClip(clip, kUnrollSeconds, UnrollPose());
    manager.scroll = &scroll;

    auto& serve = world.CreateObject("Serve", &whole);
    serve.transform().localPosition = {-1.2f, 0.3f, 0};
    sp::Glyph(GameManager::kServePlateName, &serve, {0, 0.8f, 0}, 3.6f, "🍽️",
              presentation::kPhasePanelLayer + 3);
    sp::Label({.name = "Text",
               .parent = &serve,
               .at = {0, -1.9f, 0},
               .box = {9, 1.2f},
               .text = Say("上菜啦！", "Time to serve!"),
               .textHeight = 1.0f,
               .color = Color::Hex(0xFFFFFF),
               .layer = presentation::kPhasePanelLayer + 3});
    serve.SetActive(false);
    manager.objServe = &serve;

    // The callbacks hold this reference and test it, so a tap after the manager is gone does
    // nothing.
    engine::Ref<GameManager> self(&manager);
    // A child taps the picture rather than the go button: the whole panel goes on too.
    auto& panelTap = mask.gameObject().AddComponent<presentation::WorldButton>();
    // Keeps the full-screen mask from changing size when pressed, which would uncover the view's
    // edges.
    panelTap.pressedScale = 1;
    panelTap.onClick.AddListener([self] {
        if (self) self->TapPanel();
    });
    auto& go = sp::Button("objGo", &whole, {6.9f, -3.3f, 0}, {2.8f, 2.2f}, Color::Hex(0x7BC96F),
                          "▶️", Say("出发", "Go"), presentation::kPhasePanelLayer + 4, [self] {
                              if (self) self->EnterNextPhaseNow();
                          });
    manager.objGo = &go.gameObject();
    // Beside the scroll's top roller, not on it.
    auto& close =
        sp::Button("objCloseBtn", &whole, {4.35f, 3.6f, 0}, {1.5f, 1.5f}, Color::Hex(0xFF8A80),
                   "✖️", "", presentation::kPhasePanelLayer + 4, [self] {
                       if (self) self->Close();
                   });
    // The button's left edge is at 4.35 - 0.75 = 3.6, and the roller's right end at -1.2 + 4.6 =
    // 3.4, which leaves a gap of 0.2.
    manager.objCloseBtn = &close.gameObject();
    // Stands just above the go button: its box ends at y = -2.0 and the button's top is at -2.2.
    manager.countdownText = &sp::Label({.name = "Countdown",
                                        .parent = &whole,
                                        .at = {6.9f, -1.5f, 0},
                                        .box = {2, 1},
                                        .text = "",
                                        .textHeight = 0.9f,
                                        .color = Color::Hex(0xFFFFFF),
                                        .layer = presentation::kPhasePanelLayer + 4});

    // The bursts hang from the root, not the panel, because they play while the panel is still
    // inactive.
    manager.particleSystems.push_back(&Confetti(root, {-5, 1.5f, 0}, "⭐"));
    manager.particleSystems.push_back(&Confetti(root, {5, 1.5f, 0}, "🎉"));
    // Hidden last, once everything is in place; PanelSequence() turns it on.
    whole.SetActive(false);
    return manager;
}

PhaseFlow AddPhaseFlow(const PhaseFlowOptions& options) {
    PhaseFlow flow;
    flow.gameManager = &BuildPhasePanel(ScrollDishTable::Load());
    // The timer and its canvas exist only on request, so flow.timer is assigned only in this
    // branch.
    if (options.makeTimer) {
        namespace ui = presentation::ui;
        auto& canvas = ui::MakeCanvas("TimerCanvas", kTimerCanvasOrder);
        // Top right, clear of the pause button and of the stations' work at the top middle.
        auto& plate = ui::MakeImage("SushiMakeTimer", canvas, {300, 110}, {780, 460},
                                    Color::Hex(0xFFF1DC, 0.92f));
        plate.gameObject().GetComponent<engine::Widget>()->raycastTarget = false;
        auto& timer = plate.gameObject().AddComponent<SushiMakeTimer>();
        timer.allTime = options.allTime;
        // The clock spans -135 to -55 and the time -55 to 135, so they meet without overlapping on
        // the 300-wide plate.
        ui::MakeGlyph("Clock", plate.gameObject(), {80, 80}, {-95, 0}, "⏱️");
        timer.textTime = &ui::MakeLabel("textTime", plate.gameObject(), {190, 100}, {40, 0},
                                        SushiMakeTimer::FormatTime(0), 60);
        flow.timer = &timer;
    }
    if (options.pauseButton) flow.gameUI = &presentation::BuildGameUI(options.returnScene);
    return flow;
}

}  // namespace kit

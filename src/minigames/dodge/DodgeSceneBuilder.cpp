/*
 * Puts the whole scene together in code: camera and backdrop first, then the manager with its
 * templates and doors, the two skeleton animations, and last the canvas with its components. The
 * order matters because later parts are handed the addresses of earlier ones. The interface and
 * the continue panel are joined both ways by callbacks, which check that the other side still
 * exists before they use it.
 */
#include "minigames/dodge/DodgeSceneBuilder.h"

#include "ads/WatchVideoContinue.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/MiniGame.h"
#include "minigames/dodge/DodgeFigures.h"
#include "minigames/dodge/DodgeGameUI.h"
#include "minigames/dodge/DodgeHint.h"
#include "minigames/dodge/DodgeLevelTemplates.h"
#include "minigames/dodge/DodgeManager.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgePanels.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::dodge {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

// The frame, lattice and handle are all worked out from these two sizes, in world units.
constexpr float kDoorWidth = 5.6f;
constexpr float kDoorHeight = 10.4f;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The wall is the camera's background colour; only what lies on it is drawn.
void BuildDojo() {
    sp::Shape("beam", nullptr, {0, 4.55f, 0}, {40, 0.35f}, Color::Hex(0x9C6B43), layer::kBack,
              engine::ShapeKind::Rect, 1);
    // The floor reaches from -5.2 up to -3.6, and the thin edge strip centred at -3.62 straddles
    // that top line.
    sp::Shape("floor", nullptr, {0, -4.4f, 0}, {40, 1.6f}, Color::Hex(0xD9A66C), layer::kBack,
              engine::ShapeKind::Rect, 1);
    sp::Shape("floorEdge", nullptr, {0, -3.62f, 0}, {40, 0.08f}, Color::Hex(0xB07A4A), layer::kBack,
              engine::ShapeKind::Rect, 2);
    sp::Glyph("lanternLeft", nullptr, {-4.6f, 3.7f, 0}, 0.9f, "🏮", layer::kBack, 3);
    sp::Glyph("lanternRight", nullptr, {4.6f, 3.7f, 0}, 0.9f, "🏮", layer::kBack, 3);
}

// A sliding paper door: the paper, its frame and its lattice (the frame drawn as four edges, so
// that no big picture lies under another).
engine::GameObject& BuildDoor(const char* name, float x) {
    // The parts are children placed relative to the door's centre, so moving this one object
    // slides the whole door.
    auto& door = World().CreateObject(name);
    door.transform().localPosition = {x, 0, 0};
    // The paper is 0.4 smaller each way (5.2 wide), which leaves exactly the 0.2 border that the
    // frame edges fill.
    sp::Shape("paper", &door, {}, {kDoorWidth - 0.4f, kDoorHeight - 0.4f}, Color::Hex(0xFBF5E6),
              layer::kDoor, engine::ShapeKind::Rect, 1);
    const Color wood = Color::Hex(0x8D5A33);
    for (float side : {-1.0f, 1.0f}) {
        // An upright's centre lies at (5.6 - 0.2) / 2 = 2.7, so it spans 2.6 to 2.8: flush with
        // the paper inside and the door's edge outside.
        sp::Shape("frame", &door, {side * (kDoorWidth - 0.2f) * 0.5f, 0, 0}, {0.2f, kDoorHeight},
                  wood, layer::kDoor, engine::ShapeKind::Rect, 0);
        sp::Shape("frame", &door, {0, side * (kDoorHeight - 0.2f) * 0.5f, 0}, {kDoorWidth, 0.2f},
                  wood, layer::kDoor, engine::ShapeKind::Rect, 0);
    }
    // Three bars cut the width into quarters, at x = -1.4, 0 and 1.4.
    for (int i = 1; i < 4; ++i)
        sp::Shape("bar", &door,
                  {-kDoorWidth * 0.5f + kDoorWidth * 0.25f * static_cast<float>(i), 0, 0},
                  {0.09f, kDoorHeight - 0.4f}, Color::Hex(0xB68A5C), layer::kDoor,
                  engine::ShapeKind::Rect, 2);
    // Five rails cut the height into sixths: the first is near y = -3.47, the third at 0.
    for (int i = 1; i < 6; ++i)
        sp::Shape("rail", &door,
                  {0, -kDoorHeight * 0.5f + kDoorHeight / 6.0f * static_cast<float>(i), 0},
                  {kDoorWidth - 0.4f, 0.09f}, Color::Hex(0xB68A5C), layer::kDoor,
                  engine::ShapeKind::Rect, 2);
    // A door left of the middle has its handle at +2.3 and the other at -2.3, so both handles are
    // on the edges that face each other.
    sp::Shape("handle", &door, {x < 0 ? kDoorWidth * 0.5f - 0.5f : -kDoorWidth * 0.5f + 0.5f, 0, 0},
              {0.22f, 0.9f}, Color::Hex(0x5C3A1E), layer::kDoor, engine::ShapeKind::RoundedRect, 3);
    return door;
}

}  // namespace

void BuildDodgeScene() {
    kit::MiniGame& game = kit::MiniGame::Instance();
    game.music = "BGM_2";
    game.onResult = [](bool) {};  // the interface shows its own win and again panels

    engine::Camera& camera = engine::CreateMainCamera(Color::Hex(0xF6E7CF));
    camera.orthographicSize = kCameraSize;
    BuildDojo();

    auto& managerObject = World().CreateObject(kManager);
    auto& manager = managerObject.AddComponent<DodgeManager>();
    World().CreateObject("DodgeHint").AddComponent<DodgeHint>();
    // An unreadable table does not throw here: LoadDodgeTuning logs a warning and returns a tuning
    // without templates.
    manager._levels = BuildLevelTemplates(LoadDodgeTuning(kTuningTable));
    manager._door[0] = &BuildDoor(kDoorLeft, -kDoorOpenX);
    manager._door[1] = &BuildDoor(kDoorRight, kDoorOpenX);

    engine::SkeletonAnimation& versus = BuildVersus();
    engine::SkeletonAnimation& readyGo = BuildReadyGo();

    auto& canvas = presentation::ui::MakeCanvas(kCanvas, 100);
    auto& ui = canvas.AddComponent<DodgeGameUI>();
    ui.table = LoadDodgeLevelTable(kLevelTable);
    ui.camera = &camera;
    ui._vsDB = &versus;
    ui._tipsDB = &readyGo;
    // The callback can be called long after this function returns, so it holds a checked reference
    // and does nothing once the skeleton is gone.
    engine::Ref<engine::SkeletonAnimation> versusRef(&versus);
    ui.dressVersus = [versusRef](const std::string& animation) {
        if (versusRef) DressVersus(*versusRef, animation);
    };
    auto& levels = canvas.AddComponent<DodgeLevelPanel>();
    auto& pause = canvas.AddComponent<DodgePauseMenu>();
    BuildDodgeInterface(canvas, ui, levels, pause, game);

    // The first failure of a level offers a continue after a video.
    ui._watchVideoContinue = true;
    engine::Ref<DodgeGameUI> uiRef(&ui);
    ads::ContinueGame offer;
    // Turning the video down ends the level the way a fallen ninja does.
    offer.declined = [uiRef] {
        if (uiRef) uiRef->OnNinjaDown();
    };
    // A video that fails counts as a refusal. This copies the callback, so `declined` has to be
    // set first.
    offer.videoFailed = offer.declined;
    offer.resume = [uiRef](int) {
        if (uiRef) uiRef->ContinueAfterVideo();
    };
    // The offer is moved away here, so its callbacks must all be filled in before this call.
    ads::BuildWatchVideoContinue(std::move(offer), ui._watchVideoContinue);
    // The panel is looked up at each call instead of being captured, and without one no offer is
    // shown.
    ui.continueOffer = [](int templateIndex) {
        if (ads::WatchVideoContinue* panel = ads::WatchVideoContinue::Instance())
            panel->SetContinueUI(templateIndex);
    };
}

}  // namespace minigames::dodge

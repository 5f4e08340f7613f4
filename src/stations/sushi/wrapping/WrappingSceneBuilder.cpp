/*
 * Lays out the wrapping scene: camera, voice line, mat, tray and the manager that runs the play.
 * The scenery is drawn through the sprite helpers, and the manager then receives two things:
 * handles to the tray's slots, and a function that builds a piece when it is called. No piece is
 * made while the scene is built. World() asks the engine for its world, so the engine must be
 * running first.
 */
#include "stations/sushi/wrapping/WrappingSceneBuilder.h"

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/wrapping/WrapSushiManager.h"
#include "stations/sushi/wrapping/WrappingFigures.h"
#include "stations/sushi/wrapping/WrappingNames.h"

namespace stations::wrapping {

namespace {

namespace sp = presentation::sprites;
namespace w = wrapping;
using engine::Color;
using engine::Vec3;

constexpr int kBoardLayer = 0;

engine::World& World() {
    return engine::Engine::Get().world();
}

void BuildBoard() {
    // The bamboo mat the nori lies on: slats across it.
    auto& mat = sp::Shape("竹帘", nullptr, {w::kPieceAt.x, w::kPieceAt.y - 0.1f, 0}, {11.4f, 6.0f},
                          Color::Hex(0xE2CD8A), kBoardLayer, engine::ShapeKind::RoundedRect, 1);
    const Color slat = Color::Hex(0xC4AA62);
    // Offsets run from -2.5 (i = 0) to 2.5 (i = 10), centred on the mat and 0.5 short of its edges
    // at 3.0 either way.
    for (int i = 0; i < 11; ++i)
        sp::Shape("slat", &mat.gameObject(), {0, -2.5f + 0.5f * static_cast<float>(i), 0},
                  {11.0f, 0.06f}, slat, kBoardLayer, engine::ShapeKind::Rect, 2);
}

// The tray at the top with a little plate for every piece; the slots are the plates' centres.
std::vector<engine::ObjectHandle> BuildTray() {
    sp::Shape("托盘", nullptr, {0, w::kSlotsY, 0}, {w::kSlotSpacing * w::kPieces + 0.8f, 1.7f},
              Color::Hex(0x7FB3D5), kBoardLayer, engine::ShapeKind::RoundedRect, 1);
    std::vector<engine::ObjectHandle> slots;
    for (int i = 0; i < w::kPieces; ++i) {
        // Centres the row on x = 0: a count of 3 gives factors -1, 0 and 1. Dividing by 2.0f keeps
        // the half step of an even count, so 4 would start at -1.5.
        const float x = w::kSlotSpacing * (static_cast<float>(i) - (w::kPieces - 1) / 2.0f);
        auto& slot = World().CreateObject(w::kSlotPrefix + std::to_string(i + 1));
        slot.transform().localPosition = {x, w::kSlotsY, 0};
        sp::Shape("plate", &slot, {0, -0.1f, 0}, {1.6f, 0.8f}, Color::Hex(0xFFFFFF), kBoardLayer,
                  engine::ShapeKind::Circle, 2);
        slots.emplace_back(&slot);
    }
    return slots;
}

}  // namespace

void BuildWrappingScene() {
    // The counter fills the view: the camera's clear colour is its wood.
    engine::CreateMainCamera(engine::Color::Hex(0xE3B778));
    kit::Station::Instance().introVoice = "按照提示方向滑动屏幕，用紫菜把饭团包起来";
    BuildBoard();
    auto& object = World().CreateObject("WrapSushiManager");
    auto& manager = object.AddComponent<WrapSushiManager>();
    manager.objContainers = BuildTray();
    manager.prefSushi = []() -> engine::GameObject& { return w::BuildWrapPiece(); };
}

}  // namespace stations::wrapping

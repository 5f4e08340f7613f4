/*
 * Lays out the whole station in one pass: backdrop first, then machine and outlet, then the
 * CutNoodle controller, which is handed everything it works with. The figures come from the Build
 * functions of NoodleMachineFigures; what is decided here is where they stand and how they are
 * wired. The outlet has to be placed before the controller is set up, because the strand factory
 * and the hourglass both take their position from it.
 */
#include "stations/kitchen/noodlemachine/NoodleMachineSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
#include "presentation/drawing/ShopProps.h"
#include "stations/kitchen/noodlemachine/CutNoodle.h"
#include "stations/kitchen/noodlemachine/NoodleMachineFigures.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"

namespace stations::noodlemachine {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

constexpr float kCameraZ = -10;
constexpr Vec3 kMachineAt{-5.4f, 0.25f, 0};
constexpr float kBowlsY = -3.1f;
// Bowl centres fall at x = -1.2, 2.4 and 6.0. A bowl is 2.6 wide, so a spacing of 3.6 leaves a gap
// of 1.0 between neighbours.
constexpr float kFirstBowlX = -1.2f;
constexpr float kBowlSpacing = 3.6f;

engine::World& World() {
    return engine::Engine::Get().world();
}

// Kitchen things on the wall, clear of the machine, the strand and the bowls: a shelf with
// jars and a plant, ladles hanging under it, and a tiled splashback above the counter.
void BuildWall() {
    using presentation::parts::Place;
    auto& wall = sp::Object("墙", nullptr);
    constexpr float kShelfY = 2.5f;
    sp::Shape("架子", &wall, {3.2f, kShelfY, 0}, {8.4f, 0.24f}, Color::Hex(0xA8703B), kCounterLayer,
              engine::ShapeKind::RoundedRect, 2);
    for (float x : {-0.3f, 6.7f}) {
        auto& bracket =
            sp::Shape("架子托", &wall, {x, kShelfY - 0.3f, 0}, {0.36f, 0.4f}, Color::Hex(0x8B5A2B),
                      kCounterLayer, engine::ShapeKind::Triangle, 2);
        bracket.gameObject().transform().localEulerAngles = {0, 0, 180};
    }
    // This is 2.6, just under the plank's upper face at 2.62. The things on the shelf use order 3
    // to draw over the plank's 2.
    const float onShelf = kShelfY + 0.1f;
    presentation::props::Jar(Place{wall, "面粉罐", {0.4f, onShelf, 0}, kCounterLayer, 3}, 1.1f,
                             Color::Hex(0xE0B04A));
    presentation::props::Jar(Place{wall, "盐罐", {1.6f, onShelf, 0}, kCounterLayer, 3}, 0.85f,
                             Color::Hex(0x5B84B1));
    presentation::props::SoyBottle(Place{wall, "酱油", {2.6f, onShelf, 0}, kCounterLayer, 3}, 1.0f);
    presentation::props::PottedPlant(Place{wall, "盆栽", {5.9f, onShelf, 0}, kCounterLayer, 3},
                                     1.2f);
    for (float x : {3.6f, 4.4f})
        presentation::props::Ladle(Place{wall, "汤勺", {x, kShelfY - 0.15f, 0}, kCounterLayer, 3},
                                   1.5f);
    // Splashback tiles in two soft colours, just above the counter's edge.
    constexpr float kTile = 0.8f;
    // 24 tiles of 0.8 span 19.2, from -9.6 to 9.6, exactly the counter's width. Change the count,
    // the size or the start at -9.2 together.
    for (int i = 0; i < 24; ++i)
        sp::Shape("瓷砖", &wall, {-9.2f + kTile * static_cast<float>(i), -1.6f, 0},
                  {kTile - 0.06f, kTile - 0.06f}, Color::Hex(i % 2 == 0 ? 0xDCEEF0 : 0xFFF8EC),
                  kCounterLayer, engine::ShapeKind::RoundedRect, 0);
}

void BuildKitchen() {
    BuildWall();
    sp::Shape("台面", nullptr, {0, -3.7f, 0}, {19.2f, 3.4f}, Color::Hex(0xC68A4E), kCounterLayer,
              engine::ShapeKind::Rect, 1);
    // Covers y from -2.2 to -1.9, hiding both the counter's top at -2.0 and the lower end of the
    // tiles at -1.97. Its order must stay below 3, where the bowls' rims start on this same layer.
    sp::Shape("台面边", nullptr, {0, -2.05f, 0}, {19.2f, 0.3f}, Color::Hex(0xA8703B), kCounterLayer,
              engine::ShapeKind::Rect, 2);
}

}  // namespace

void BuildNoodleMachineScene() {
    engine::CreateMainCamera(Color::Hex(0xFFE9C7), kCameraZ);
    kit::Station& station = kit::Station::Instance();
    station.introVoice = "点击面条机器制作面条";
    BuildKitchen();

    engine::SkeletonAnimation& machine = BuildMachine(kMachineAt);
    auto& outlet = World().CreateObject(kOutletName);
    outlet.transform().localPosition = kMachineAt + kOutletOffset;

    auto& object = World().CreateObject("CutNoodle");
    auto& cut = object.AddComponent<CutNoodle>();
    cut.machineSkeleton = &machine;
    cut.objParent = &outlet;
    const Vec3 outletAt = outlet.transform().position();
    // The position is captured by value since the factory outlives this function. Strands
    // therefore start at this fixed point, (-2.9, -0.75), even if the outlet object were moved
    // later.
    cut.prefNoodle = [outletAt]() -> engine::GameObject& { return BuildStrand(outletAt); };
    cut.prefCutNoodle = []() -> engine::GameObject& { return BuildCutPortion(); };
    // The hourglass that answers a tap made before the strand is long enough.
    auto& cue = sp::Glyph(kWaitCueName, nullptr, outletAt + kWaitCueOffset, 1.4f, "⏳", kCueLayer);
    cue.gameObject().SetActive(false);
    cut.objWaitCue = &cue.gameObject();
    // The order of adding is the order of filling, and the list's size decides when the controller
    // counts as done.
    for (int i = 0; i < kBowls; ++i)
        cut.objContainers.emplace_back(
            &BuildBowl(kBowlPrefix + std::to_string(i + 1),
                       {kFirstBowlX + kBowlSpacing * static_cast<float>(i), kBowlsY, 0}));

    presentation::TipsFinger::Create();
}

}  // namespace stations::noodlemachine

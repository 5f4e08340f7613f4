#include "stations/kitchen/noodlemachine/NoodleMachineSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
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
constexpr float kFirstBowlX = -1.2f;
constexpr float kBowlSpacing = 3.6f;

engine::World& World() {
    return engine::Engine::Get().world();
}

void BuildKitchen() {
    // A row of tiles on the wall and the wooden counter the machine and the bowls stand on.
    for (int row = 0; row < 1; ++row)
        for (int i = 0; i < 12; ++i)
            sp::Shape(
                "tile", nullptr,
                {-8.8f + 1.6f * static_cast<float>(i), 3.9f - 1.6f * static_cast<float>(row), 0},
                {1.5f, 1.5f}, Color::Hex(0xFFF3DE), kCounterLayer, engine::ShapeKind::RoundedRect,
                0);
    sp::Shape("台面", nullptr, {0, -3.7f, 0}, {19.2f, 3.4f}, Color::Hex(0xC68A4E), kCounterLayer,
              engine::ShapeKind::Rect, 1);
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
    cut.prefNoodle = [outletAt]() -> engine::GameObject& { return BuildStrand(outletAt); };
    cut.prefCutNoodle = []() -> engine::GameObject& { return BuildCutPortion(); };
    for (int i = 0; i < kBowls; ++i)
        cut.objContainers.emplace_back(
            &BuildBowl(kBowlPrefix + std::to_string(i + 1),
                       {kFirstBowlX + kBowlSpacing * static_cast<float>(i), kBowlsY, 0}));

    presentation::TipsFinger::Create();
}

}  // namespace stations::noodlemachine

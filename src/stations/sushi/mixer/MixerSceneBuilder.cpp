/*
 * Puts the mixer scene together: backdrop first, then the blender with its Mincer, the bowl with
 * its MincerBow, and the tips. The figure builders supply objects and clips, and this code hands
 * the parts to the behaviours by looking them up by name. The names and positions used here
 * therefore have to agree with those the figures are built with.
 */
#include "stations/sushi/mixer/MixerSceneBuilder.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/Station.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/mixer/Mincer.h"
#include "stations/sushi/mixer/MincerBow.h"
#include "stations/sushi/mixer/MixerFigures.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace stations::mixer {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraZ = -10;
constexpr int kWallLayer = 0;
constexpr Vec3 kBlenderAt{-1.8f, -0.4f, 0};
// In the world the hub is at (-1.8 + 2.6, -0.4 - 0.9) = (0.8, -1.3).
constexpr Vec2 kCrankHubAt{2.6f, -0.9f};  // from the blender
constexpr Vec3 kBowlAt{5.4f, -2.55f, 0};
constexpr Vec2 kPourFromBlender{1.5f, 3.4f};

void BuildKitchen() {
    engine::CreateMainCamera(Color::Hex(0xDFF1EC), kCameraZ);
    // Tiles on the wall, the counter in front.
    for (int row = 0; row < 4; ++row)
        sp::Shape("墙砖" + std::to_string(row + 1), nullptr,
                  {0, 3.9f - 1.9f * static_cast<float>(row), 0}, {19.2f, 0.06f},
                  Color::Hex(0xC4E1DA), kWallLayer, engine::ShapeKind::Rect, 0);
    sp::Shape("台面", nullptr, {0, -4.55f, 0}, {19.2f, 1.9f}, Color::Hex(0xC98B4F), kWallLayer,
              engine::ShapeKind::Rect, 1);
    // Spans y -3.70 to -3.54 and so covers the counter's top edge at -3.60.
    sp::Shape("台边", nullptr, {0, -3.62f, 0}, {19.2f, 0.16f}, Color::Hex(0xA86E38), kWallLayer,
              engine::ShapeKind::Rect, 2);
}

}  // namespace

void BuildMixerScene() {
    BuildKitchen();
    kit::Station& station = kit::Station::Instance();
    station.introVoice = "把碗拖到搅拌机上";

    engine::GameObject& blender = BuildBlender(kBlenderAt, kCrankHubAt, 1.0f);
    auto& mincer = blender.AddComponent<Mincer>();
    mincer.mincerBone = blender.GetComponent<engine::SkeletonAnimation>();
    // Equal to the arm length given to BuildBlender above; change both together, or the drawn knob
    // leaves the radius the mincer works with.
    mincer.rotateRadius = 1.0f;
    mincer.objContents = blender.FindChild("内容");
    mincer.objCrankHub = blender.FindChild(mixer::kCrankHub);
    // Marks are added in the order 1 to kRounds, and a mark that is not found is skipped, which
    // moves the later ones up.
    for (int i = 1; i <= mixer::kRounds; ++i)
        if (engine::GameObject* mark =
                blender.FindChild(mixer::kTurnMarkPrefix + std::to_string(i)))
            mincer.turnMarks.emplace_back(mark->GetComponent<engine::SpriteRenderer>());

    engine::GameObject& bowl = BuildBowl(kBowlAt);
    auto& bow = bowl.AddComponent<MincerBow>();
    bow.bowBone = bowl.GetComponent<engine::SkeletonAnimation>();
    // Comes to (-0.3, 3.0), above the blender's root, and follows when kBlenderAt is moved.
    bow.pourPos = kBlenderAt.xy() + kPourFromBlender;

    presentation::TipsDirection::Create();
}

}  // namespace stations::mixer

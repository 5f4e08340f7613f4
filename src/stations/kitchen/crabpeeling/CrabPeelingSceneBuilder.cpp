/*
 * Sets up the crab peeling scene: camera, spoken line, crab, shell pieces, guide, hands and
 * manager. A single index ties together the name, tag and place of a piece, and the manager's
 * count comes from the same kPieces, so the pieces built and the pieces counted agree.
 */
#include "stations/kitchen/crabpeeling/CrabPeelingSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/crabpeeling/Crab.h"
#include "stations/kitchen/crabpeeling/CrabFigures.h"
#include "stations/kitchen/crabpeeling/CrabGuide.h"
#include "stations/kitchen/crabpeeling/CrabManager.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"

namespace stations::crabpeeling {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

constexpr float kCameraZ = -10;
constexpr Vec3 kCrabAt{0, -0.3f, 0};
// Two rows of three over the crab's back, the middle ones a little further out.
constexpr Vec3 kPieceAt[kPieces] = {{-2.05f, 0.55f, 0},  {0, 0.75f, 0},  {2.05f, 0.55f, 0},
                                    {-2.05f, -1.15f, 0}, {0, -1.35f, 0}, {2.05f, -1.15f, 0}};
// One tag for each piece; raising kPieces without adding one leaves a null pointer that the loop
// would turn into a std::string.
constexpr const char* kTags[kPieces] = {"A", "B", "C", "D", "E", "F"};
constexpr const char* kVoice = "点击蟹壳，把蟹壳剥下来";

}  // namespace

void BuildCrabPeelingScene() {
    engine::CreateMainCamera(Color::Hex(0xF4D9A8), kCameraZ);  // the tablecloth
    kit::Station& station = kit::Station::Instance();
    station.introVoice = kVoice;
    BuildCrab(kCrabAt);
    auto& guide = engine::Engine::Get().world().CreateObject("CrabGuide").AddComponent<CrabGuide>();
    guide.voice = kVoice;
    // For i = 0 this builds "蟹壳1" with tag "A" at (-2.05, 0.25), the offset 0.55 added to the
    // crab's -0.3.
    for (int i = 0; i < kPieces; ++i) {
        engine::GameObject& piece = BuildShellPiece(kPiecePrefix + std::to_string(i + 1), kTags[i],
                                                    kCrabAt + kPieceAt[i], kCrabAt);
        // The order of adding is the order the guide walks through: top row left to right, then
        // the bottom row.
        guide.pieces.emplace_back(piece.GetComponent<Crab>());
    }
    presentation::TipsFinger::Create();
    kit::StuckHand::Create();
    auto& object = engine::Engine::Get().world().CreateObject(kManagerName);
    object.transform().localPosition = kCrabAt;
    object.AddComponent<CrabManager>().crabCount = kPieces;
}

}  // namespace stations::crabpeeling

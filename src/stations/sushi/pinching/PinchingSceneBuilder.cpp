#include "stations/sushi/pinching/PinchingSceneBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "kit/carried/Container.h"
#include "kit/carried/SushiContainers.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/carried/SushiToEat.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"
#include "stations/sushi/pinching/PinchingFigures.h"
#include "stations/sushi/pinching/PinchingNames.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiController.h"
#include "stations/sushi/pinching/SushiMaker.h"
#include "stations/sushi/pinching/SushiManager.h"

namespace stations::pinching {

namespace {

namespace sp = presentation::sprites;
namespace names = PinchingNames;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// BuildStep takes the first step of each group as rice and every other one as topping, so a count
// of 3 would give each piece two topping sources with the same name.
constexpr int kStepsPerPiece = names::kStepsPerPiece;
constexpr Vec3 kRiceSourceAt{-6.6f, -2.0f, 0};
constexpr Vec3 kToppingSourceAt{6.6f, -2.0f, 0};
constexpr float kSourceRadius = 1.4f;
constexpr Vec2 kRightHandWait{11.5f, -3.5f};  // off the right edge
constexpr Vec2 kRightHandReady{2.1f, 0.9f};
constexpr Vec3 kLeftHandAt{-2.1f, -0.85f, 0};
constexpr float kSlotsY = 3.3f;
constexpr float kSlotSpacing = 3.0f;
// The scenery shares this one layer, so the order numbers alone stack it: board and tray 1, source
// ring 2, tub and plates 3, the food on them 4 to 6. The ring is thus drawn behind the tub or
// plate it marks.
constexpr int kBoardLayer = 0;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The pieces pressed for a dish: its pieces per serving, as many as the tray has room for.
int PiecesFor(const kit::DishFacts& facts) {
    const int pieces = std::clamp(facts.pieces, 1, names::kMaxPieces);
    if (pieces != facts.pieces)
        engine::LogWarning("pinching: a serving of " + std::to_string(facts.pieces) +
                           " pieces does not fit the tray; pressing " + std::to_string(pieces));
    return pieces;
}

void BuildCamera() {
    auto& object = World().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    // Starts at the same depth that SushiCamera returns to when a move settles, so settling
    // doesn't shift the camera in z.
    object.transform().localPosition = {0, 0, SushiCamera::kCameraZ};
    object.AddComponent<engine::Camera>().backgroundColor = Color::Hex(0xFFE9C7);
    // One zoom in and out per pinch; at 0 SushiCamera::BiggerAndSmaller would return without doing
    // anything.
    object.AddComponent<SushiCamera>().bigSmallTimes = 1;
}

void BuildBoard() {
    sp::Shape(names::kBoard, nullptr, {0, -0.7f, 0}, {11.5f, 5.6f}, Color::Hex(0xE3B778),
              kBoardLayer, engine::ShapeKind::RoundedRect, 1);
    // The rice tub: a bowl of rice on a wooden stand.
    auto& tub = sp::Shape("饭桶", nullptr, kRiceSourceAt + Vec3{0, -1.05f, 0}, {3.4f, 1.1f},
                          Color::Hex(0xB5773B), kBoardLayer, engine::ShapeKind::Circle, 3);
    sp::Glyph("饭碗", &tub.gameObject(), {0, 1.0f, 0}, 2.8f, "🍚", kBoardLayer, 4);
}

// A plate with three of the topping, beside the board; hidden until its dish is chosen.
engine::GameObject& BuildToppingSet(const std::string& name, Topping topping) {
    auto& plate = sp::Shape(name, nullptr, kToppingSourceAt + Vec3{0, -0.6f, 0}, {3.6f, 1.6f},
                            Color::Hex(0xFFFFFF), kBoardLayer, engine::ShapeKind::Circle, 3);
    engine::GameObject& set = plate.gameObject();
    for (int i = 0; i < 3; ++i) {
        // Spreads the three along the plate at x -0.95, 0 and 0.95.
        const Vec3 at{-0.95f + 0.95f * static_cast<float>(i), 0.45f, 0};
        if (topping == Topping::shrimp) {
            sp::Glyph("picture", &set, at, 1.3f, ToppingGlyph(topping), kBoardLayer, 4);
            continue;
        }
        // The pieces the cutting station cut: white scored squid, or striped red tuna.
        const bool squid = topping == Topping::squid;
        // The edge is 0.06 larger than the slice each way and one order behind it, so a rim 0.03
        // wide shows around the near-white squid, which would otherwise fade into the white plate.
        if (squid)
            sp::Shape("edge", &set, at, {0.88f, 0.84f}, Color::Hex(0xE2C9B0), kBoardLayer,
                      engine::ShapeKind::RoundedRect, 4);
        auto& slice =
            sp::Shape("slice", &set, at, {0.82f, 0.78f}, Color::Hex(squid ? 0xFBF4EA : 0xDD3F55),
                      kBoardLayer, engine::ShapeKind::RoundedRect, 5);
        for (int line = 0; line < 2; ++line) {
            // The marks are children of the slice, so their x of -0.17 and 0.17 is measured from
            // its middle and they go wherever it goes.
            auto& mark = sp::Shape(
                "line", &slice.gameObject(), {-0.17f + 0.34f * static_cast<float>(line), 0, 0},
                {0.05f, 0.55f}, squid ? Color::Hex(0xE6D6C3) : Color::Hex(0xFFFFFF, 0.3f),
                kBoardLayer, engine::ShapeKind::Rect, 6);
            mark.gameObject().transform().localEulerAngles = {0, 0, squid ? 30.0f : 25.0f};
        }
    }
    set.SetActive(false);
    return set;
}

// The carried slots: this scene's own set, or the set already carried for the dish. A tray
// behind the row (of this scene only) lets the white plates and pieces stand out.
kit::SushiContainers& BuildCarriedSlots(int pieces) {
    sp::Shape(names::kTray, nullptr, {0, kSlotsY, 0},
              {kSlotSpacing * static_cast<float>(pieces), 1.5f}, Color::Hex(0x7FB3D5), kBoardLayer,
              engine::ShapeKind::RoundedRect, 1);
    const Vec3 first{-kSlotSpacing * static_cast<float>(pieces - 1) / 2, kSlotsY, 0};
    kit::SushiContainers& set =
        kit::BuildSushiContainers({.slots = pieces, .firstSlot = first, .step = {kSlotSpacing, 0}});
    // A set carried from an earlier station keeps that scene's layout: bring it to the tray.
    for (std::size_t i = 0; i < set.objContainers.size(); ++i)
        if (kit::Container* slot = set.objContainers[i].get())
            slot->transform().SetPosition(first + Vec3{kSlotSpacing * static_cast<float>(i), 0, 0});
    return set;
}

// Both hands are built before the controller because it holds their animations. The right hand is
// placed at the same point the controller gets as its waiting place, so it begins where the
// controller expects it.
void BuildHands() {
    auto& left = BuildHand(names::kLeftHand, false, kLeftHandAt);
    auto& right = BuildHand(names::kRightHand, true, {kRightHandWait, 0});
    auto& object = World().CreateObject(names::kHands);
    auto& controller = object.AddComponent<SushiController>();
    controller.boneLeftHand = left.GetComponent<engine::SkeletonAnimation>();
    controller.boneRightHand = right.GetComponent<engine::SkeletonAnimation>();
    controller.rightHandWaitPos = kRightHandWait;
    controller.rightHandReadyPos = kRightHandReady;
}

// One ingredient step: a hidden object at its source, holding the source.
engine::GameObject& BuildStep(int step, Topping topping) {
    const bool rice = step % kStepsPerPiece == 0;
    const int piece = step / kStepsPerPiece + 1;
    auto& phase = World().CreateObject(names::Step(step + 1));
    phase.transform().localPosition = rice ? kRiceSourceAt : kToppingSourceAt;
    const std::string name = rice ? names::RiceSource(piece) : names::ToppingSource(piece);
    // A glowing ring shows which source to tap.
    auto& ring = sp::Shape(name, &phase, {}, {2 * kSourceRadius, 2 * kSourceRadius},
                           Color::Hex(0xFFE066, 0.55f), kBoardLayer, engine::ShapeKind::Circle, 2);
    engine::GameObject& source = ring.gameObject();
    auto& area = source.AddComponent<engine::CircleCollider2D>();
    area.radius = kSourceRadius;
    area.isTrigger = true;
    auto& maker = source.AddComponent<SushiMaker>();
    maker.isDestroy = true;
    if (rice)
        maker.prefSushi = []() -> engine::GameObject& { return BuildRicePortion(); };
    else
        maker.prefSushi = [topping]() -> engine::GameObject& {
            return BuildToppingPortion(topping);
        };
    phase.SetActive(false);
    return phase;
}

}  // namespace

void BuildPinchingScene() {
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const kit::DishFacts facts = kit::FactsOfDish(dish);
    const Topping topping = ToppingOf(facts);
    const int pieces = PiecesFor(facts);

    BuildCamera();
    BuildBoard();
    auto& shrimp = BuildToppingSet(names::kShrimpSet, Topping::shrimp);
    auto& squid = BuildToppingSet(names::kSquidSet, Topping::squid);
    auto& tunas = BuildToppingSet(names::kTunaSet, Topping::tuna);
    kit::SushiContainers& carried = BuildCarriedSlots(pieces);
    BuildHands();

    std::vector<engine::ObjectHandle> steps;
    for (int step = 0; step < pieces * kStepsPerPiece; ++step)
        steps.emplace_back(&BuildStep(step, topping));

    auto& object = World().CreateObject(names::kManager);
    auto& manager = object.AddComponent<SushiManager>();
    manager.objPhases = std::move(steps);
    manager.prefSushiGroup = []() -> engine::GameObject& { return BuildSushiPiece(); };
    for (const auto& slot : carried.objContainers)
        if (kit::Container* c = slot.get())
            if (kit::SushiToEat* holder = c->sushiToEat.get())
                manager.objSushiContainers.emplace_back(&holder->gameObject());
    manager.objShrimp = &shrimp;
    manager.objSquid = &squid;
    manager.objTunas = &tunas;
    manager.eachPhaseCount = kStepsPerPiece;

    presentation::TipsFinger::Create();
}

}  // namespace stations::pinching

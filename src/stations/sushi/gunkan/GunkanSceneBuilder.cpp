/*
 * Lays out the gunkan scene once, in code: backdrop, tubs, pieces, boxes, slice factories, scoop
 * and hint. The chosen dish is reduced to one topping look, and that look shapes the tubs, the
 * pieces, the scoop and its two clips alike. The objects meet in GunkanManager, whose lists are
 * filled here and which the scoop consults while it is played. The carried slots are reused as
 * boxes, so they are moved into place rather than drawn anew.
 */
#include "stations/sushi/gunkan/GunkanSceneBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "kit/carried/Container.h"
#include "kit/carried/SushiContainers.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/carried/SushiToEat.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanHint.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/Scoop.h"

namespace stations::gunkan {

namespace {

namespace sp = presentation::sprites;
namespace g = gunkan;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Multiplying by it gives radians for cos and sin; the shelf's tilt divides by it to get back to
// degrees.
constexpr float kDegToRad = 3.14159265f / 180;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The boxes lie on an arc round the piece: an angle from the table, at one shared distance. At 0
// degrees a box is straight to the right of kPieceAt, at 90 straight above it. `index` is not
// checked, so it must have an entry in kBoxDegrees.
Vec3 BoxAt(int index) {
    const float a = g::kBoxDegrees[index] * kDegToRad;
    return g::kPieceAt + Vec3{std::cos(a), std::sin(a), 0} * g::kBoxDistance;
}

void BuildCounter() {
    const int layer = g::kCounterLayer;
    sp::Shape("墙", nullptr, {0, 3.2f, 0}, {19.2f, 4.4f}, Color::Hex(0xFFE9C7), layer,
              engine::ShapeKind::Rect, 0);
    sp::Shape("柜台边", nullptr, {0, 1.0f, 0}, {19.2f, 0.25f}, Color::Hex(0xC99A5B), layer,
              engine::ShapeKind::Rect, 1);
    // A mat under the piece, and the plate the slices are laid out on.
    sp::Shape("垫子", nullptr, {g::kPieceAt.x, g::kPieceAt.y - 1.0f, 0}, {4.6f, 1.2f},
              Color::Hex(0x8FBF7F), layer, engine::ShapeKind::Circle, 1);
    sp::Shape(g::kSlicePlateName, nullptr, g::kSlicesAt + Vec3{0.3f, 0.0f, 0}, {3.4f, 1.5f},
              Color::Hex(0xFFFFFF), layer, engine::ShapeKind::Circle, 1);
    // The box shelf behind the carried slots, along their row.
    const Vec3 first = BoxAt(0), last = BoxAt(g::kPieces - 1);
    // Centred halfway between the first and last box, so it follows them when the angles or the
    // distance change.
    auto& shelf =
        sp::Shape("餐盒架", nullptr, (first + last) * 0.5f + Vec3{0, -0.05f, 0}, {3.4f, 1.3f},
                  Color::Hex(0x9C6B3C), layer, engine::ShapeKind::RoundedRect, 1);
    // Tilts the shelf along the line from first to last box: a last box one unit right of and one
    // unit above the first gives 45 degrees.
    shelf.gameObject().transform().localEulerAngles = {
        0, 0, std::atan2(last.y - first.y, last.x - first.x) / kDegToRad};
}

// The carried slots, this scene's or those carried from an earlier station, moved onto the
// shelf; their piece holders are the boxes.
std::vector<engine::ObjectHandle> BuildBoxes() {
    // The set may hold more slots than this scene has pieces. Slots past kPieces keep their
    // position, though their holders still join the list.
    kit::SushiContainers& set = kit::BuildSushiContainers({.slots = g::kPieces});
    std::vector<engine::ObjectHandle> boxes;
    for (std::size_t i = 0; i < set.objContainers.size(); ++i) {
        kit::Container* slot = set.objContainers[i].get();
        // A null slot, or one without a holder, adds nothing, so a place in the returned list
        // counts holders and not slots.
        if (!slot) continue;
        if (static_cast<int>(i) < g::kPieces)
            slot->transform().SetPosition(BoxAt(static_cast<int>(i)));
        if (kit::SushiToEat* holder = slot->sushiToEat.get())
            boxes.emplace_back(&holder->gameObject());
    }
    return boxes;
}

}  // namespace

void BuildGunkanScene() {
    // With no dish selected the game's default dish decides the topping.
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const g::ToppingLook look = g::LookOf(kit::FactsOfDish(dish).topping);

    // The counter fills the view: the camera's clear colour is its wood.
    engine::CreateMainCamera(engine::Color::Hex(0xE3B778));
    kit::Station::Instance().introVoice = "拖动勺子把配料放在寿司上";
    BuildCounter();

    auto& object = World().CreateObject("Manager");
    auto& manager = object.AddComponent<g::GunkanManager>();
    // Names count from 1 while the lists count from 0. Tub and piece are added in the same pass,
    // so equal indexes in `sauce` and `sushi` belong together.
    for (int i = 1; i <= g::kPieces; ++i) {
        manager.sauce.emplace_back(g::BuildTub(look, i).GetComponent<engine::SkeletonAnimation>());
        manager.sushi.emplace_back(
            g::BuildPiece(look, i).GetComponent<engine::SkeletonAnimation>());
    }
    manager.box = BuildBoxes();
    // Stores factories, not slices: a slice is built when its factory is called. The name is
    // captured by value because the loop's string is gone by then.
    for (int i = 1; i <= g::kSlicesPerPiece; ++i) {
        const std::string name = g::kSlicePrefix + std::to_string(i);
        manager.cucumbers.emplace_back(
            [name]() -> engine::GameObject& { return g::BuildSlice(name); });
    }
    auto& anchor = World().CreateObject("cucumbersPos");
    anchor.transform().localPosition = g::kSlicesAt;
    manager.cucumbersPos = &anchor;

    // Scoop::Start reads `defaultPos` and `bone` and listens on the manager's first piece, so
    // those fields and the `sushi` list have to be filled before it runs.
    engine::GameObject& scoopObject = g::BuildScoop(look);
    auto& scoop = scoopObject.AddComponent<g::Scoop>();
    scoop.bone = scoopObject.GetComponent<engine::SkeletonAnimation>();
    scoop.objTouch = scoopObject.FindChild(g::kScoopTouchName);
    scoop.defaultPos = g::kScoopRest;
    scoop.animation1 = g::ScoopFillClip(look);
    scoop.animation2 = g::ScoopPourClip(look);
    // Works back from where the topping must land: the piece plus the topping's offset, less the
    // drop from the scoop's origin. With a landing point at x 5 and a drop of -1 in x, the scoop
    // stands at x 6.
    const Vec2 pour = Vec2{g::kPieceAt.x, g::kPieceAt.y} + g::kToppingOffset - g::kPourDrop;
    scoop.place1 = g::kTubAt + Vec3{g::kAboveTub, 0};
    scoop.place2 = {pour, 0};
    manager.scoop = &scoop;

    presentation::TipsDirection::Create();
    World().CreateObject("GunkanHint").AddComponent<g::GunkanHint>();
}

}  // namespace stations::gunkan

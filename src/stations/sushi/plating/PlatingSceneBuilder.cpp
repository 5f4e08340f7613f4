/*
 * Builds the plating scene from code and wires it together. The table and the carried slots come
 * first, then the places, then the things to drag, because each decoration is handed its place
 * when it is built. The manager comes last, since its lists refer to the finished pieces, places
 * and decorations. At run time the pieces fetch their own food through GetSushiFromContainer, and
 * PlatingManager aims the hints and counts what has landed.
 */
#include "stations/sushi/plating/PlatingSceneBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/Station.h"
#include "kit/carried/Container.h"
#include "kit/carried/DishPicture.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/GameManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"
#include "stations/sushi/plating/GetSushiFromContainer.h"
#include "stations/sushi/plating/PlatingManager.h"
#include "stations/sushi/plating/PlatingNames.h"
#include "stations/sushi/plating/SushiAttribute.h"
#include "stations/sushi/plating/SushiDecorationAttribute.h"

namespace stations::plating {

namespace {

using presentation::kFoodLayer;

namespace sp = presentation::sprites;
namespace names = PlatingNames;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraZ = -10;
// The pieces wait where the carried slots lie (the pinching station's slot row).
constexpr Vec3 kPieceAt[names::kPieces] = {{-3, 3.3f, 0}, {0, 3.3f, 0}, {3, 3.3f, 0}};
// The pieces stand 3 apart and the touch box is 2 wide, so a gap of 1 keeps neighbouring boxes
// from overlapping.
constexpr Vec2 kPieceTouch{2.0f, 1.7f};
// Centres are 2.9 apart and rings 1.8 wide, leaving 1.1 between them. A piece's box, 2 wide, can
// therefore touch two places at once; DragToPlace::Meet settles for the first it is told of.
constexpr Vec3 kPlaceAt[names::kPieces] = {{-4.8f, -1.5f, 0}, {-1.9f, -1.5f, 0}, {1.0f, -1.5f, 0}};
constexpr float kPlaceRadius = 0.9f;
constexpr float kFlowerRadius = 0.75f;
// The two decoration places lie 2 apart, so with this radius 0.4 stays free between their rings.
constexpr float kFlowerPlaceRadius = 0.8f;
constexpr int kTableLayer = 0;
// Negative orders keep the plate, and the places one step above it, below the food that shares
// their layer.
constexpr int kPlateOrder = -2;  // on the food layer, under everything placed on it
constexpr int kPlaceOrder = -1;

engine::World& World() {
    return engine::Engine::Get().world();
}

void BuildTable() {
    sp::Shape("桌布", nullptr, {0, -1.6f, 0}, {17.5f, 6.6f}, Color::Hex(0xBFE3C0), kTableLayer,
              engine::ShapeKind::RoundedRect, 0);
    // The tray the pieces wait on (where the carried slots lie).
    sp::Shape("托盘", nullptr, {0, kPieceAt[1].y, 0}, {9.0f, 1.9f}, Color::Hex(0x7FB3D5),
              kTableLayer, engine::ShapeKind::RoundedRect, 1);
    // A wooden serving board: the white rice shows on it.
    auto& plate = sp::Shape("盘子", nullptr, {0, -1.6f, 0}, {14.2f, 5.0f}, Color::Hex(0x8B5A2B),
                            kFoodLayer, engine::ShapeKind::RoundedRect, kPlateOrder);
    // Being 0.6 smaller both ways, it leaves a rim of 0.3 of the darker board all round.
    sp::Shape("盘面", &plate.gameObject(), {}, {13.6f, 4.4f}, Color::Hex(0xD9A066), kFoodLayer,
              engine::ShapeKind::RoundedRect, kPlateOrder);
}

// A faint picture of what goes on a place.
struct PlaceHint {
    // When both are set, dishName wins; when both are empty, the place gets no picture.
    std::string glyph = {};     // an emoji,
    std::string dishName = {};  // or, when set, a piece of this dish
};

// A marked place on the plate: a soft ring with a trigger area.
engine::GameObject& BuildPlace(const std::string& name, Vec3 at, float radius,
                               const std::string& tag, const PlaceHint& hint) {
    // Sized by diameter, so the drawn ring and the trigger area of the same radius cover the same
    // circle.
    auto& ring = sp::Shape(name, nullptr, at, {2 * radius, 2 * radius}, Color::Hex(0xFFF1C1),
                           kFoodLayer, engine::ShapeKind::Circle, kPlaceOrder);
    engine::GameObject& place = ring.gameObject();
    // Decoration places come with an empty tag; they are tied to their decoration through its
    // `collider` field instead.
    if (!tag.empty()) place.SetTag(tag);
    // The smaller disc leaves only the edge of the outer one showing, 0.125 wide. It and the hint
    // are children of the place, so they vanish with it when the place is taken.
    sp::Shape("inner", &place, {}, {2 * radius - 0.25f, 2 * radius - 0.25f}, Color::Hex(0xE8B77A),
              kFoodLayer, engine::ShapeKind::Circle, kPlaceOrder);
    if (!hint.dishName.empty()) {
        auto& picture = kit::BuildDishPicture({.dishName = hint.dishName,
                                               .view = kit::DishView::piece,
                                               .name = "hint",
                                               .parent = &place,
                                               .box = {radius * 1.75f, radius * 1.75f},
                                               .layer = kFoodLayer,
                                               .order = kPlaceOrder});
        picture.color = Color::Hex(0xFFFFFF, 0.45f);
    } else if (!hint.glyph.empty()) {
        auto& picture =
            sp::Glyph("hint", &place, {}, radius * 1.2f, hint.glyph, kFoodLayer, kPlaceOrder);
        picture.color = Color::Hex(0xFFFFFF, 0.4f);
    }
    auto& area = place.AddComponent<engine::CircleCollider2D>();
    area.radius = radius;
    // A trigger reports the overlap without pushing the dragged thing away, and that report is
    // what leads to DragToPlace::Meet.
    area.isTrigger = true;
    return place;
}

// Something the finger drags: a kinematic body so that its trigger meets the places.
void MakeDraggable(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
}

engine::GameObject& BuildPlatePiece(int index) {
    auto& object = World().CreateObject(names::Piece(index + 1));
    // DragToPlace::Start later stores this spot as the point the piece jumps back to, so it has to
    // be set before the piece starts.
    object.transform().localPosition = kPieceAt[index];
    MakeDraggable(object);
    auto& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = kPieceTouch;
    area.isTrigger = true;
    object.AddComponent<SushiAttribute>();
    // Brings the food: the plate piece itself has no picture, only a touch area and the drag
    // behaviour.
    object.AddComponent<GetSushiFromContainer>();
    return object;
}

engine::GameObject& BuildDecoration(const std::string& name, const std::string& glyph, Vec3 at,
                                    int order, engine::GameObject& place) {
    auto& sprite = sp::Glyph(name, nullptr, at, 1.4f, glyph, kFoodLayer, order);
    engine::GameObject& object = sprite.gameObject();
    MakeDraggable(object);
    // The touch circle is 1.5 across, slightly more than the 1.4 picture.
    auto& area = object.AddComponent<engine::CircleCollider2D>();
    area.radius = kFlowerRadius;
    area.isTrigger = true;
    // The hint for this decoration is aimed at this object too, and PlatingManager skips the
    // decoration once the place is inactive.
    object.AddComponent<SushiDecorationAttribute>().collider = &place;
    return object;
}

// The carried slots lie under the waiting pieces, wherever the station before laid them out:
// their plates show under the pieces on the tray, not somewhere in the room.
void LineUpCarriedSlots() {
    // Without a carried set there is nothing to line up, and asking for Instance would make an
    // empty one.
    if (!kit::SushiContainers::exists()) return;
    kit::SushiContainers& set = kit::SushiContainers::Instance();
    // Bounded by both lists: a set with more slots than waiting positions leaves the extra slots
    // where they are, and one with fewer uses the first positions.
    for (std::size_t i = 0; i < set.objContainers.size() && i < std::size(kPieceAt); ++i)
        if (kit::Container* slot = set.objContainers[i].get())
            slot->transform().SetPosition(kPieceAt[i]);
}

// Built without a start or an end; PlatingManager::Start gives it its first way.
presentation::TipsDirection& BuildHint(const std::string& name) {
    return World().CreateObject(name).AddComponent<presentation::TipsDirection>();
}

}  // namespace

void BuildPlatingScene() {
    engine::CreateMainCamera(Color::Hex(0xFFE9C7), kCameraZ);
    kit::Station& station = kit::Station::Instance();
    station.introVoice = "拖动食材开始摆盘";
    // The pieces go back into the carried food when the panel announces the serving.
    station.onPhasePanel = [] {
        engine::Log("将寿司放回盘内");
        kit::SushiContainers::Instance().ReadyToBeEat();
    };
    BuildTable();
    LineUpCarriedSlots();

    // Each place shows a faint piece of the dish being plated.
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    std::vector<engine::GameObject*> places;
    // Names count from 1 and the array from 0: index 0 becomes "寿司位1" at x -4.8.
    for (int i = 0; i < names::kPieces; ++i)
        places.push_back(&BuildPlace(names::Place(i + 1), kPlaceAt[i], kPlaceRadius,
                                     names::kPlaceTag, {.dishName = dish}));
    auto& lemonPlace =
        BuildPlace(names::kLemonPlace, {4.6f, -0.6f, 0}, kFlowerPlaceRadius, "", {.glyph = "🍋"});
    auto& leafPlace =
        BuildPlace(names::kLeafPlace, {4.6f, -2.6f, 0}, kFlowerPlaceRadius, "", {.glyph = "🌿"});

    std::vector<engine::GameObject*> pieces;
    for (int i = 0; i < names::kPieces; ++i) pieces.push_back(&BuildPlatePiece(i));
    // Each decoration gets its own draw order, so the overlap of lemon and leaf doesn't depend on
    // which was built first.
    auto& lemon = BuildDecoration(names::kLemon, "🍋", {5.5f, 3.2f, 0},
                                  SushiDecorationAttribute::kPlacedLemonOrder, lemonPlace);
    auto& leaf = BuildDecoration(names::kLeaf, "🌿", {7.5f, 3.2f, 0},
                                 SushiDecorationAttribute::kPlacedOrder, leafPlace);

    auto& object = World().CreateObject(names::kManager);
    auto& manager = object.AddComponent<PlatingManager>();
    manager.tipsFinger1 = &BuildHint(names::kPieceHint);
    manager.tipsFinger2 = &BuildHint(names::kDecorationHint);
    // The first pair of each hint. As the lists below are filled, PlatingManager::AimHints
    // replaces these whenever it finds something still to place.
    manager.objSushi = pieces.front();
    manager.objSushiDest = places.front();
    manager.objFlower = &lemon;
    manager.objFlowerDest = &lemonPlace;
    // List order is hint order: the first piece still to place is paired with the first active
    // place. If "寿司2" has taken "寿司位1", the hint runs from "寿司1" to "寿司位2".
    for (engine::GameObject* piece : pieces)
        manager.pieces.emplace_back(piece->GetComponent<SushiAttribute>());
    for (engine::GameObject* place : places) manager.places.emplace_back(place);
    // The lemon comes first, so its hint is shown before the leaf's unless it has already been
    // placed.
    for (engine::GameObject* flower : {&lemon, &leaf})
        manager.flowers.emplace_back(flower->GetComponent<SushiDecorationAttribute>());
}

}  // namespace stations::plating

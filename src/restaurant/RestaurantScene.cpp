/*
 * Puts the restaurant together in code: small builders create the world objects, and
 * BuildRestaurantScene calls them in turn, handing the seats, the waiter's animation and the menu
 * book to RestaurantManager and five customer templates to RestaurantData. The camera's limit, the
 * room's width and the row of seats come from shared constants, so a change to one of these
 * carries through to the parts that depend on it. The builders keep no state of their own: the
 * objects belong to the engine's world, and only handles and references to them are passed on.
 */
#include "restaurant/RestaurantScene.h"

#include "ads/UIRewardVideo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "kit/order/GoldManager.h"
#include "kit/order/PhaseFlow.h"
#include "presentation/SceneNames.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "presentation/drawing/ShopProps.h"
#include "presentation/figures/AnimalParts.h"
#include "presentation/figures/CustomerFigure.h"
#include "restaurant/CustomerTemplates.h"
#include "restaurant/FishBowlPanel.h"
#include "restaurant/MenuBook.h"
#include "restaurant/RestaurantCamera.h"
#include "restaurant/RestaurantData.h"
#include "restaurant/RestaurantFurnishing.h"
#include "restaurant/RestaurantGuide.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/RestaurantRole.h"

namespace restaurant {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Pose;
using engine::Vec3;

constexpr float kRoomLeft = -9.6f;
constexpr float kRoomWidth = kRoomMaxCameraX + 19.2f;
constexpr float kRoomCentre = kRoomLeft + kRoomWidth / 2;
// RestaurantRole::TablePoint() subtracts the same constant to get from the seated customer down to
// the table, so the seats must not get a height of their own.
constexpr float kSeatY = RestaurantRole::kSeatedY;
constexpr float kFirstSeatX = 5.0f;
constexpr float kSeatSpacing = 6.5f;
// The door point shares the seats' y, which keeps the walk to a seat level.
constexpr Vec3 kDoor{-5.5f, kSeatY, 0};
constexpr int kCanvasOrder = 40;

void BuildCamera() {
    auto& object = engine::Engine::Get().world().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().localPosition = {0, 0, -10};
    object.AddComponent<engine::Camera>().backgroundColor = Color::Hex(0xFFE8C7);
    auto& follow = object.AddComponent<RestaurantCamera>();
    follow.maxX = kRoomMaxCameraX;
}

void BuildRoom() {
    auto& room = engine::Engine::Get().world().CreateObject("Room");
    // Wall and floor meet at y -1.6: the wall is 7 high around 1.9, the floor 3.8 high around
    // -3.5. Changing one of them alone opens a gap or an overlap.
    sp::Shape("Wall", &room, {kRoomCentre, 1.9f, 0}, {kRoomWidth, 7.0f}, Color::Hex(0xFFE8C7),
              presentation::kRoomLayer, engine::ShapeKind::Rect);
    sp::Shape("Wainscot", &room, {kRoomCentre, -1.1f, 0}, {kRoomWidth, 1.0f}, Color::Hex(0xE8B98A),
              presentation::kRoomLayer, engine::ShapeKind::Rect, 1);
    sp::Shape("Floor", &room, {kRoomCentre, -3.5f, 0}, {kRoomWidth, 3.8f}, Color::Hex(0xD9A066),
              presentation::kRoomLayer, engine::ShapeKind::Rect);
    presentation::props::Door({room, "Door", {-8.0f, -1.6f, 0}, presentation::kRoomLayer, 2}, 3.8f);
    // Five strips 0.44 wide in steps of 0.5, from x -9 to -7, so they are centred on the door at
    // -8.
    for (int i = 0; i < 5; ++i)
        sp::Shape("Noren", &room, {-9.0f + 0.5f * static_cast<float>(i), 1.75f, 0}, {0.44f, 1.0f},
                  Color::Hex(0x3D5A80), presentation::kRoomLayer, engine::ShapeKind::Rect, 3);
    // The curtain hangs on a rod over the top of the door.
    sp::Shape("NorenRod", &room, {-8.0f, 2.28f, 0}, {2.7f, 0.12f}, Color::Hex(0x6B3E26),
              presentation::kRoomLayer, engine::ShapeKind::RoundedRect, 4);
    // The sign and the wall's pictures stay below y 3.4: the pause button and the coin counter
    // sit in the view's top corners (down to y 3.5), and the room scrolls under them.
    sp::Label({.name = "Sign",
               .parent = &room,
               .at = {-2.2f, 2.75f, 0},
               .box = {4, 1.2f},
               .text = "寿司 Sushi",
               .textHeight = 0.8f,
               .color = Color::Hex(0xB5452B),
               .layer = presentation::kRoomLayer,
               .order = 3});
    // Windows at x 2, 14, 26 and 38 alternate with the lanterns at 8, 20, 32 and 44; the limit of
    // 46 keeps both rows short of the room's end at 48.
    for (float x = 2.0f; x < 46.0f; x += 12.0f)
        presentation::props::Window({room, "Window", {x, 2.0f, 0}, presentation::kRoomLayer, 2},
                                    2.3f);
    for (float x = 8.0f; x < 46.0f; x += 12.0f)
        sp::Glyph("Lantern", &room, {x, 2.7f, 0}, 1.1f, "🏮", presentation::kRoomLayer, 2);
    // The seats do not exist yet at this point, so the furnishing gets their row as numbers, the
    // same ones BuildSeats() uses.
    FurnishRoom(room, kRoomLeft, kRoomWidth, kFirstSeatX, kSeatSpacing, kSeatCount);
}

std::vector<engine::ObjectHandle> BuildSeats() {
    auto& world = engine::Engine::Get().world();
    std::vector<engine::ObjectHandle> seats;
    for (int i = 0; i < kSeatCount; ++i) {
        // Seat x runs 5, 11.5, 18 and so on to 37.5 for the sixth. Names count from 1 but the list
        // from 0, so "Seat1" is seats[0].
        const float x = kFirstSeatX + kSeatSpacing * static_cast<float>(i);
        auto& seat = world.CreateObject("Seat" + std::to_string(i + 1));
        // Slightly behind the customer, so a customer standing on a seat is the one tapped.
        seat.transform().localPosition = {x, kSeatY, 0.1f};
        auto& area = seat.AddComponent<engine::BoxCollider2D>();
        area.size = {1.8f, 2.6f};
        area.offset = {0, -0.5f};
        area.isTrigger = true;
        presentation::props::Chair(
            {seat, "Chair", {-0.1f, -1.55f, 0}, presentation::kFurnitureLayer}, 2.3f);
        // The table in front of the seat, where the plates and the coins come.
        auto& table = world.CreateObject("Table", &seat);
        // Relative to the seat, the 3.8 wide top reaches from -0.6 to 3.2, which leaves 2.7 free
        // before the next seat's table top.
        table.transform().localPosition = {1.3f, 0, 0};
        sp::Shape("Top", &table, {0, -0.45f, 0}, {3.8f, 0.4f}, Color::Hex(0xA0522D),
                  presentation::kFigureLayer + 2);
        sp::Shape("Front", &table, {0, -1.2f, 0}, {3.2f, 1.2f}, Color::Hex(0xC0703E),
                  presentation::kFigureLayer + 2, engine::ShapeKind::Rect);
        seats.emplace_back(&seat);
    }
    return seats;
}

engine::SkeletonAnimation& BuildWaiter() {
    auto& world = engine::Engine::Get().world();
    auto& cat = world.CreateObject("boneCatWaiter");
    cat.transform().localPosition = {-2.4f, 0.1f, 0.2f};
    // The waiter's counter: a wooden box with a light top board and a cloth-blue panel.
    auto& counter = sp::Shape("Counter", &cat, {0, -1.3f, 0}, {2.8f, 1.6f}, Color::Hex(0xA0652F),
                              presentation::kFigureLayer + 1, engine::ShapeKind::Rect);
    // Board, panel and mark are children of the counter, so their positions count from its centre:
    // 0.8 is half its height of 1.6 and puts the board on the top edge.
    sp::Shape("CounterBoard", &counter.gameObject(), {0, 0.8f, 0}, {3.1f, 0.3f},
              Color::Hex(0xEBC08A), presentation::kFigureLayer + 1, engine::ShapeKind::RoundedRect,
              1);
    sp::Shape("CounterPanel", &counter.gameObject(), {0, -0.15f, 0}, {2.2f, 0.9f},
              Color::Hex(0x2E4A7D), presentation::kFigureLayer + 1, engine::ShapeKind::RoundedRect,
              1);
    sp::Glyph("CounterMark", &counter.gameObject(), {0, -0.15f, 0}, 0.7f, "🍣",
              presentation::kFigureLayer + 1, 2);
    sp::Shape("body", &cat, {0, -0.2f, 0}, {1.1f, 1.1f}, Color::Hex(0xFFFFFF),
              presentation::kFigureLayer);
    sp::Shape("armR", &cat, {0.6f, -0.1f, 0}, {0.26f, 0.65f}, Color::Hex(0xF2F2F2),
              presentation::kFigureLayer, engine::ShapeKind::RoundedRect, 1);
    presentation::parts::AnimalHead({cat, "head", {0, 0.8f, 0}, presentation::kFigureLayer, 2},
                                    presentation::ChefCat(), 1.15f);
    sp::Shape("hat", &cat, {0, 1.6f, 0}, {0.9f, 0.5f}, Color::Hex(0xFFFFFF),
              presentation::kFigureLayer, engine::ShapeKind::RoundedRect, 3);
    auto& skel = cat.AddComponent<engine::SkeletonAnimation>();
    // The poses address the parts by object name, so renaming a child above means renaming it
    // here. Head and hat bob by the same amount in both clips, which keeps the hat on the head.
    // The counter is in neither pose and stands still.
    skel.AddClip(
        RestaurantManager::kWelcomeClip, 1.6f,
        Pose().Swing("body", 10).Bob("head", -0.18f).Bob("hat", -0.18f).Swing("armR", 70, 3));
    skel.AddClip("Idle", 2.0f, Pose().Breathe("body", 0.03f).Bob("head", 0.04f).Bob("hat", 0.04f),
                 0);
    return skel;
}

}  // namespace

void BuildRestaurantScene() {
    auto& world = engine::Engine::Get().world();
    BuildCamera();
    BuildRoom();
    // The table is a local that ends with this function, so whatever outlives the build has to
    // copy what it needs from it.
    const kit::ScrollDishTable table = kit::ScrollDishTable::Load();

    auto& managerObject = world.CreateObject("ResturantManager");
    auto& manager = managerObject.AddComponent<RestaurantManager>();
    manager.listSeats = BuildSeats();
    manager.boneCatWaiter = &BuildWaiter();

    kit::AddPhaseFlow({.makeTimer = false, .pauseButton = true});
    manager.objMenu = &BuildMenuBook(table).gameObject();
    // The question of the rewarded-video unlock that a locked dish card offers.
    ads::BuildRewardVideoPanel();

    // The gold counter and the fish bowl share this one canvas and therefore its sorting order.
    auto& canvas = presentation::ui::MakeCanvas("RestaurantCanvas", kCanvasOrder);
    kit::GoldManager::Build(canvas);
    restaurant::BuildFishBowlPanel(canvas);
    world.CreateObject("RestaurantGuide").AddComponent<RestaurantGuide>();

    auto& dataObject = world.CreateObject("ResturantData");
    auto& data = dataObject.AddComponent<RestaurantData>();
    const auto& looks = presentation::CustomerLooks();
    // The looks are picked by position, so the order of CustomerLooks() decides which animal each
    // field gets, and it needs at least five entries.
    data.prefDog = CustomerTemplate(looks[0], kDoor);
    data.prefMonkey = CustomerTemplate(looks[1], kDoor);
    data.prefDeer = CustomerTemplate(looks[2], kDoor);
    data.prefRaccoon = CustomerTemplate(looks[3], kDoor);
    data.prefRabbit = CustomerTemplate(looks[4], kDoor);
}

// RestaurantRow() gives the same builder under the same name constant, so a change of either
// belongs in both places.
void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(presentation::SceneNames::kRestaurant, BuildRestaurantScene);
}

}  // namespace restaurant

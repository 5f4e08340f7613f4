/*
 * Decorates the room with floorboards, a counter along the lower edge of the view and potted
 * plants. FurnishRoom() is the entry point and passes the room's left edge and width on, so floor
 * and counter stretch with the room while their heights are fixed by the constants. The pieces are
 * placed by plain arithmetic, and layer, order and z decide what covers what.
 */
#include "restaurant/RestaurantFurnishing.h"

#include <string>

#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/ShopProps.h"
#include "presentation/figures/FigureParts.h"

namespace restaurant {

namespace {

using engine::Color;
using engine::ShapeKind;
using presentation::parts::Place;

constexpr float kFloorTop = -1.6f;
constexpr float kCounterTop = -3.8f;  // the counter's board; the view ends at -5.4
constexpr float kViewBottom = -5.4f;
constexpr Color kSeam = Color::Hex(0xC48A52);

void Floorboards(engine::GameObject& room, float leftX, float widthUnits) {
    const float centre = leftX + widthUnits / 2;
    // Boards run across the room; their seams get further apart towards the viewer.
    const float rows[] = {-2.15f, -2.8f, -3.55f};
    int i = 0;
    for (float y : rows)
        presentation::parts::Shape(Place{room,
                                         "FloorSeam" + std::to_string(++i),
                                         {centre, y, 0},
                                         presentation::kRoomLayer,
                                         1},
                                   {widthUnits, 0.06f}, kSeam, ShapeKind::Rect);
    // Butt joints, staggered from one row of boards to the next.
    const float rowTops[] = {kFloorTop, -2.15f, -2.8f, -3.55f};
    for (int row = 0; row < 3; ++row) {
        const float top = rowTops[row], bottom = rowTops[row + 1];
        // Each row starts 2.2 further right than the one before, and joints repeat every 6.6,
        // three times that shift. With leftX at 0 the rows begin at 1.6, 3.8 and 6.0, so the
        // joints are evenly staggered.
        for (float x = leftX + 1.6f + 2.2f * static_cast<float>(row); x < leftX + widthUnits;
             x += 6.6f)
            presentation::parts::Shape(
                Place{room, "FloorJoint", {x, (top + bottom) / 2, 0}, presentation::kRoomLayer, 1},
                {0.06f, top - bottom}, kSeam, ShapeKind::Rect);
    }
}

void Counter(engine::GameObject& room, float leftX, float widthUnits) {
    const float centre = leftX + widthUnits / 2;
    const int layer = presentation::kFurnitureLayer;
    // The board is 0.36 thick around -3.8 and so ends at -3.98. The front starts just below, at
    // -4.0, and reaches down to -5.4; the thin edge strip drawn at -4.0 covers the join.
    const float frontTop = kCounterTop - 0.2f;
    presentation::parts::Shape(
        Place{room, "CounterFront", {centre, (frontTop + kViewBottom) / 2, 0.01f}, layer, 0},
        {widthUnits, frontTop - kViewBottom}, Color::Hex(0x8B5A2B), ShapeKind::Rect);
    presentation::props::WaveBand(
        Place{room, "CounterCloth", {centre, frontTop - 0.55f, 0.005f}, layer, 0}, widthUnits, 0.6f,
        Color::Hex(0x2E4A7D), Color::Hex(0x5577AD));
    presentation::parts::Shape(Place{room, "CounterTop", {centre, kCounterTop, 0}, layer, 0},
                               {widthUnits, 0.36f}, Color::Hex(0xEBC08A), ShapeKind::Rect);
    presentation::parts::Shape(
        Place{room, "CounterEdge", {centre, kCounterTop - 0.2f, 0}, layer, 0}, {widthUnits, 0.1f},
        Color::Hex(0xB07840), ShapeKind::Rect);
    // Cups and bottles along the counter, spaced so the screen always shows a few.
    int i = 0;
    // Slightly above the board's middle but below its upper edge at -3.62, so the props stand on
    // the board and not on its rim.
    const float standOn = kCounterTop + 0.05f;
    // For a room 19.2 wide starting at 0 this gives props at 3.0, 8.5 and 14.0: a cup, a bottle
    // and a jar. The last unit of the room stays free.
    for (float x = leftX + 3.0f; x < leftX + widthUnits - 1.0f; x += 5.5f, ++i) {
        const std::string n = std::to_string(i);
        const Place at{room, "Prop" + n, {x, standOn, -0.01f}, layer, 1};
        switch (i % 3) {
            case 0:
                presentation::props::Teacup(at, 0.75f);
                break;
            case 1:
                presentation::props::SoyBottle(at, 1.1f);
                break;
            default:
                presentation::props::Jar(at, 0.95f, Color::Hex(0xC0392B));
                break;
        }
    }
}

}  // namespace

// Seats are given by the first one's x and an even spacing. The plant by the waiter has a fixed
// place and does not follow leftX.
void FurnishRoom(engine::GameObject& room, float leftX, float widthUnits, float firstSeatX,
                 float seatSpacing, int seatCount) {
    Floorboards(room, leftX, widthUnits);
    Counter(room, leftX, widthUnits);
    // A plant on the floor between each pair of tables and one by the waiter, in front of the
    // customers' walk.
    const float floorY = -3.0f;
    presentation::props::PottedPlant(
        Place{room, "Plant", {0.8f, floorY, 0}, presentation::kRoomLayer, 4}, 1.4f);
    // Makes one plant fewer than there are seats, and none for one seat or zero. With the first
    // seat at 10 and a spacing of 8 the first plant stands at 15.76, nearer to the next table than
    // to the one before it.
    for (int i = 0; i + 1 < seatCount; ++i)
        presentation::props::PottedPlant(
            Place{room,
                  "Plant",
                  {firstSeatX + seatSpacing * (static_cast<float>(i) + 0.72f), floorY, 0},
                  presentation::kRoomLayer,
                  4},
            1.4f);
}

}  // namespace restaurant

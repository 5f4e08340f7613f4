/*
 * Turns a board's data into scene objects: floor, four walls, exit sign, exit trigger and one
 * object per block, all under a single parent. Geometry maps grid cells to world positions, and
 * the floor, walls and blocks are sized from the same kCellUnits so that they line up. Block gives
 * each piece its drawing, collider, body and MoveObj, and adds to the target a small trigger that
 * PuzzleExit recognises by its tag. From then on MoveObj moves the blocks and PuzzleExit watches
 * for the win.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleExit.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "presentation/drawing/ArrowShapes.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::puzzle {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kBoardLayer = 0;
constexpr float kWallUnits = 0.4f;
constexpr const char* kPieceGlyphs[] = {"🍙", "🍤", "🥟", "🍱", "🍘", "🥠", "🍡"};
constexpr Color kPieceColors[] = {Color::Hex(0x9AD0EC), Color::Hex(0xC8E6A0), Color::Hex(0xFFD59E),
                                  Color::Hex(0xD7BDE2), Color::Hex(0xF9E79F), Color::Hex(0xA3E4D7),
                                  Color::Hex(0xF5CBA7)};

// Cell returns a cell's centre, with rows counted downwards while world y grows upwards. On a
// board of size 6, row 0, column 0 lies 2.5 cells left of and 2.5 cells above the board's centre.
// Fractions are accepted, which Block uses for pieces that span several cells. CellCentre and
// SeeBoard in PuzzleBoardView repeat this mapping, so they must change with it.
struct Geometry {
    int size;
    float width;
    [[nodiscard]] Vec2 Cell(float row, float col) const {
        return {kBoardCentreX - width * 0.5f + (col + 0.5f) * kCellUnits,
                kBoardCentreY + width * 0.5f - (row + 0.5f) * kCellUnits};
    }
};

void Wall(engine::GameObject& board, const std::string& name, Vec2 at, Vec2 size) {
    auto& wall = sp::Shape(name, &board, {at, 0}, size, Color::Hex(0x8B5A2B), kBoardLayer,
                           engine::ShapeKind::RoundedRect, 2);
    wall.cornerRadius = 0.3f;
    wall.gameObject().AddComponent<engine::BoxCollider2D>().size = size;
}

engine::GameObject& Block(engine::GameObject& board, const Geometry& g, const BlockSpec& b,
                          int index) {
    const bool across = b.axis == MoveDirection::leftRight;
    const float span = static_cast<float>(b.length);
    // row and col name the block's first cell, so the centre lies (length - 1) / 2 cells further
    // on: half a cell for length 2, one cell for length 3.
    const Vec2 centre =
        across ? g.Cell(static_cast<float>(b.row), static_cast<float>(b.col) + (span - 1) * 0.5f)
               : g.Cell(static_cast<float>(b.row) + (span - 1) * 0.5f, static_cast<float>(b.col));
    // Slightly smaller than the cells it covers, so that blocks side by side don't rub against
    // each other as they slide.
    const Vec2 size = across ? Vec2{span * kCellUnits - kBlockGap, kCellUnits - kBlockGap}
                             : Vec2{kCellUnits - kBlockGap, span * kCellUnits - kBlockGap};
    // The modulo reuses the colours and glyphs when a board has more blocks than entries: index 7
    // gets the first of the seven again.
    const Color color =
        b.target ? Color::Hex(0xFF8A80) : kPieceColors[index % std::size(kPieceColors)];
    auto& plate = sp::Shape(kBlockPrefix + std::to_string(index), &board, {centre, 0}, size, color,
                            kBoardLayer, engine::ShapeKind::RoundedRect, 5);
    plate.cornerRadius = 0.25f;
    engine::GameObject& block = plate.gameObject();
    // The highlight is larger than the plate by 0.09 on each side, which leaves a rim showing
    // round it while the block is dragged.
    auto& tips =
        sp::Shape("tips", &block, {}, size + Vec2{0.18f, 0.18f}, Color::Hex(0xFFF176, 0.8f),
                  kBoardLayer, engine::ShapeKind::RoundedRect, 4);
    tips.cornerRadius = 0.25f;
    const char* glyph = b.target ? "🍣" : kPieceGlyphs[index % std::size(kPieceGlyphs)];
    for (int k = 0; k < b.length; ++k) {
        // One picture per cell, centred on the block: for length 3 the offsets are -1, 0 and 1
        // cells. A vertical block negates them so that k = 0 is the top cell.
        const float offset = (static_cast<float>(k) - (span - 1) * 0.5f) * kCellUnits;
        sp::Glyph("picture", &block, across ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0}, 0.95f,
                  glyph, kBoardLayer, 6);
    }
    block.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    block.AddComponent<engine::BoxCollider2D>().size = size;
    auto& move = block.AddComponent<MoveObj>();
    move.objMove = &block;
    move.objTips = &tips.gameObject();
    move.moveDirection = b.axis;
    move.sizeUnits = size;
    move.length = b.length;
    if (b.target) {
        // The target's nose: what the exit reacts to.
        auto& nose = engine::Engine::Get().world().CreateObject("mainTarget", &block);
        nose.SetTag(kTargetTag);
        // Centred 0.15 inside the right edge and 0.3 wide, so the trigger's front is level with
        // the block's own edge.
        nose.transform().localPosition = {size.x * 0.5f - 0.15f, 0, 0};
        auto& area = nose.AddComponent<engine::BoxCollider2D>();
        area.size = {0.3f, 0.3f};
        area.isTrigger = true;
    }
    return block;
}

}  // namespace

engine::GameObject& BuildPuzzleBoard(const PuzzleLevels& rules, const BoardSpec& layout) {
    auto& world = engine::Engine::Get().world();
    auto& board = world.CreateObject(kBoard);
    const Geometry g{rules.size, static_cast<float>(rules.size) * kCellUnits};
    const float half = g.width * 0.5f;
    const Vec2 centre{kBoardCentreX, kBoardCentreY};
    sp::Shape("floor", &board, {centre, 0}, {g.width, g.width}, Color::Hex(0xFFF3D6), kBoardLayer,
              engine::ShapeKind::Rect, 0);
    const float t = kWallUnits;
    // Each wall sits half its thickness outside the grid, so its inner face is the grid's edge.
    // The extra 2 * t in length closes the corners.
    Wall(board, "wallLeft", centre + Vec2{-half - t * 0.5f, 0}, {t, g.width + 2 * t});
    Wall(board, "wallTop", centre + Vec2{0, half + t * 0.5f}, {g.width + 2 * t, t});
    Wall(board, "wallBottom", centre + Vec2{0, -half - t * 0.5f}, {g.width + 2 * t, t});
    // The right wall has the exit gap in the exit row.
    const float exitY = g.Cell(static_cast<float>(rules.exitRow), 0).y;
    // The gap is exactly one cell high. With size 6 and exitRow 2 it runs from the board's centre
    // line to one cell above it, and the two wall pieces fill the rest up to the outer corners.
    const float gapTop = exitY + kCellUnits * 0.5f, gapBottom = exitY - kCellUnits * 0.5f;
    const float top = centre.y + half + t, bottom = centre.y - half - t;
    const float x = centre.x + half + t * 0.5f;
    Wall(board, "wallRightUpper", {x, (top + gapTop) * 0.5f}, {t, top - gapTop});
    Wall(board, "wallRightLower", {x, (gapBottom + bottom) * 0.5f}, {t, gapBottom - bottom});
    presentation::arrows::DrawArrow(
        sp::Shape("exitSign", &board, {x + 0.9f, exitY + 1.0f, 0}, {0.8f, 0.6f}, {}, kBoardLayer,
                  engine::ShapeKind::Polygon, 3),
        presentation::arrows::Arrow::right);

    auto& dest = world.CreateObject(kDest, &board);
    // x is the middle of the wall, so this 0.4 wide trigger starts at x + 0.3, which is 0.5 units
    // past the grid's edge. The target has to push out through the gap to touch it; standing in
    // the last column isn't enough.
    dest.transform().localPosition = {x + 0.5f, exitY, 0};
    auto& area = dest.AddComponent<engine::BoxCollider2D>();
    area.size = {0.4f, kCellUnits * 0.6f};
    area.isTrigger = true;
    dest.AddComponent<PuzzleExit>();

    // Blocks are created in the order of the layout, and the index goes into each object's name as
    // well as its colour and picture.
    for (std::size_t i = 0; i < layout.blocks.size(); ++i)
        Block(board, g, layout.blocks[i], static_cast<int>(i));
    return board;
}

}  // namespace minigames::puzzle

/*
 * Paints a dish by building its finished pieces in a switched-off sandbox object, laying them out,
 * putting a plate or board under them where one is due and taking a snapshot of the lot. The
 * sandbox is destroyed on every way out, so only the snapshot remains. BuildDishPicture then shows
 * that snapshot as a sprite fitted into a box, or a glyph when there is no picture.
 */
#include "kit/carried/DishPicture.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/SceneRegistry.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/drawing/SceneSprites.h"

namespace kit {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kPicturePixels = 320;  // the picture's longer side
constexpr int kMaxServedPieces = 3;  // a serving picture shows at most this many pieces
constexpr const char* kFallbackGlyph = "🍽️";

// Where the pieces are built: never shown, never updated, gone at the end of the frame.
engine::GameObject& Sandbox() {
    auto& box = engine::Engine::Get().world().CreateObject("菜品画稿");
    box.transform().localPosition = {0, 0, 0};
    box.SetActive(false);
    return box;
}

// A round plate under an area of `size` whose middle is `center` (wooden skewers show on it).
void BuildRoundPlate(engine::GameObject& parent, Vec2 center, Vec2 size) {
    // The height follows the taller of two measures, so a low, wide serving still gets a plate of
    // some depth: an area of 2 x 1 gives 2.24 x 0.64, from the width.
    const Vec2 plate{size.x * 1.12f, std::max(size.y * 0.55f, size.x * 0.32f)};
    // The plate's middle lies 0.42 of its height above the bottom of the area, so 0.08 of its
    // height shows below the food.
    const Vec3 at{center.x, center.y - size.y * 0.5f + plate.y * 0.42f, 0};
    sp::Shape("盘沿", &parent, at, plate, Color::Hex(0xD6E4EE), 0, engine::ShapeKind::Circle);
    sp::Shape("盘面", &parent, at + Vec3{0, plate.y * 0.05f, -0.001f}, plate * 0.86f,
              Color::Hex(0xFFFFFF), 0, engine::ShapeKind::Circle, 1);
}

// A wooden serving board under an area of `size` whose middle is `center`, as the plating
// station's: white rice and pale fish show on it.
void BuildBoard(engine::GameObject& parent, Vec2 center, Vec2 size) {
    const Vec2 board{size.x * 1.1f, std::max(size.y * 0.45f, size.x * 0.22f)};
    const Vec3 at{center.x, center.y - size.y * 0.5f + board.y * 0.4f, 0};
    sp::Shape("盘子", &parent, at, board, Color::Hex(0x8B5A2B), 0).cornerRadius = 0.35f;
    // Both sides shrink by the same 0.16 of the board's height, which keeps the rim even at left
    // and right; the small shift up leaves more of it showing at the bottom.
    sp::Shape("盘面", &parent, at + Vec3{0, board.y * 0.04f, -0.001f},
              {board.x - board.y * 0.16f, board.y * 0.84f}, Color::Hex(0xD9A066), 0,
              engine::ShapeKind::RoundedRect, 1)
        .cornerRadius = 0.35f;
}

}  // namespace

std::vector<ServingSpot> ServingLayout(PieceKind kind, int pieces, Vec2 pieceSize) {
    pieces = std::clamp(pieces, 1, kMaxServedPieces);
    std::vector<ServingSpot> spots;
    // A bowl has a single spot whatever the count, so there can be fewer spots than `pieces`.
    if (pieces == 1 || kind == PieceKind::bowl) return {{{0, 0}, 0}};
    if (kind == PieceKind::skewer) {
        // Side by side, fanned a little.
        for (int i = 0; i < pieces; ++i) {
            // Counts from the middle of the row: -1, 0, 1 for three skewers (turned 12, 0 and -12
            // degrees), -0.5 and 0.5 for two (6 and -6).
            const float k = static_cast<float>(i) - static_cast<float>(pieces - 1) / 2;
            spots.push_back({{k * pieceSize.x * 0.85f, 0}, -12 * k});
        }
        return spots;
    }
    // One behind in the middle, the others in front of it.
    if (pieces == 3) spots.push_back({{0, pieceSize.y * 0.42f}, 0});
    const int front = pieces == 3 ? 2 : pieces;
    for (int i = 0; i < front; ++i) {
        const float k = static_cast<float>(i) - static_cast<float>(front - 1) / 2;
        // Three pieces of 1 x 1 lie at (0, 0.42) behind and (-0.46, -0.2), (0.46, -0.2) in front;
        // two lie at (-0.46, 0) and (0.46, 0).
        spots.push_back({{k * pieceSize.x * 0.92f, pieces == 3 ? -pieceSize.y * 0.2f : 0}, 0});
    }
    return spots;
}

presentation::Snapshot PaintDishPicture(const std::string& dishName, DishView view) {
    const DishFacts facts = FactsOfDish(dishName);
    engine::GameObject& sandbox = Sandbox();
    std::vector<const engine::GameObject*> layers;
    engine::GameObject* first = BuildFinishedPiece(dishName, facts, &sandbox);
    if (!first) {
        sandbox.Destroy();
        return {};
    }
    // At the sandbox's origin, the measured box below tells how far the piece's middle lies from
    // its own origin.
    first->transform().localPosition = {};
    const int count = view == DishView::piece ? 1 : std::min(facts.pieces, kMaxServedPieces);
    std::vector<engine::GameObject*> pieces{first};
    for (int i = 1; i < count; ++i)
        if (engine::GameObject* more = BuildFinishedPiece(dishName, facts, &sandbox))
            pieces.push_back(more);
    // Measured before any piece is moved or turned; this one box stands for all the pieces in the
    // layout and the placing.
    const presentation::PictureBox one = presentation::BoundsOf(*first);
    // Laid out for the pieces really built, which may be fewer than `count`.
    const std::vector<ServingSpot> spots =
        ServingLayout(facts.pieceKind, static_cast<int>(pieces.size()), one.size());
    for (std::size_t i = 0; i < pieces.size() && i < spots.size(); ++i) {
        engine::Transform& t = pieces[i]->transform();
        // Each piece's own middle lands on its spot.
        t.localPosition = Vec3{spots[i].at.x - one.center().x, spots[i].at.y - one.center().y, 0};
        t.localEulerAngles = {0, 0, spots[i].degrees};
    }
    engine::GameObject* plate = nullptr;
    if (view == DishView::serving && facts.pieceKind != PieceKind::bowl) {
        // The pieces are measured again where they now lie, so the plate fits the whole serving,
        // fanned skewers included. The first box replaces the empty one instead of being joined
        // with it, which would pull the origin into the area.
        presentation::PictureBox all{};
        for (engine::GameObject* piece : pieces) {
            const presentation::PictureBox b = presentation::BoundsOf(*piece);
            all = all.empty() ? b
                              : presentation::PictureBox{
                                    {std::min(all.lo.x, b.lo.x), std::min(all.lo.y, b.lo.y)},
                                    {std::max(all.hi.x, b.hi.x), std::max(all.hi.y, b.hi.y)}};
        }
        plate = &sp::Object("盘子", &sandbox);
        (facts.pieceKind == PieceKind::skewer ? BuildRoundPlate : BuildBoard)(*plate, all.center(),
                                                                              all.size());
    }
    // Layers go in from back to front: the plate first, then the pieces in the order of their
    // spots, which start with the one behind.
    if (plate) layers.push_back(plate);
    layers.insert(layers.end(), pieces.begin(), pieces.end());
    presentation::Snapshot shot = presentation::SnapshotPicture(layers, kPicturePixels);
    // The pieces must last until the snapshot has been taken from them.
    sandbox.Destroy();
    return shot;
}

engine::SpriteRenderer& BuildDishPicture(const DishPictureDef& def) {
    const presentation::Snapshot shot = PaintDishPicture(def.dishName, def.view);
    if (!shot.picture) {
        const ScrollDishTable table = ScrollDishTable::Load();
        const ScrollDishData* data = table.Find(def.dishName);
        // The general glyph stands in both for a dish the table does not have and for one with an
        // empty icon.
        const std::string glyph = data && !data->icon.empty() ? data->icon : kFallbackGlyph;
        return sp::Glyph(def.name, def.parent, def.at, std::min(def.box.x, def.box.y), glyph,
                         def.layer, def.order);
    }
    auto& sprite = sp::Object(def.name, def.parent, def.at).AddComponent<engine::SpriteRenderer>();
    sprite.SetRenderTarget(shot.picture);
    const Vec2 fit = shot.FitInto(1);
    // The tighter side decides, so the picture keeps its proportions: a fit of 1 x 0.5 in a box of
    // 4 x 2.4 scales by 4, not 4.8, and becomes 4 x 2.
    const float scale = std::min(def.box.x / fit.x, def.box.y / fit.y);
    sprite.size = fit * scale;
    sprite.sortingLayer = def.layer;
    sprite.sortingOrder = def.order;
    return sprite;
}

}  // namespace kit

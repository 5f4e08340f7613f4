#pragma once
// The picture of a finished dish, painted from the very pieces its stations make (each
// station's row draws its finished piece, see SceneEntry::finishedPiece), so the menu card,
// the places on the serving plate and the plate before the customer all show the same food:
//
//   kit::BuildDishPicture({.dishName = "鱿鱼寿司", .parent = &card, .box = {4, 2.4f},
//                          .layer = kMenuLayer + 6});
//
// The picture is one sprite: it takes no touch and keeps none of the pieces' behaviour.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/order/DishFacts.h"
#include "presentation/drawing/PictureSnapshot.h"

namespace kit {

// How much of the dish a picture shows.
enum class DishView {
    serving,  // what the customer is served: its pieces on a plate (a bowl as it is)
    piece,    // one piece alone, as a place on the serving plate shows what goes there
};

// The dish's picture; no picture when no registered station draws its kind of piece.
[[nodiscard]] presentation::Snapshot PaintDishPicture(const std::string& dishName,
                                                      DishView view = DishView::serving);

struct DishPictureDef {
    std::string dishName;
    DishView view = DishView::serving;
    std::string name = "DishPicture";  // the sprite's object
    engine::GameObject* parent = nullptr;
    engine::Vec3 at{};
    engine::Vec2 box{2, 2};  // world units the picture is fitted into, keeping its proportions
    int layer = 0;
    int order = 0;
};
// A sprite of PaintDishPicture; where there is none, the dish's emoji from the dish table.
engine::SpriteRenderer& BuildDishPicture(const DishPictureDef& def);

// The serving layout: where the pieces of a serving lie, back first, relative to the
// serving's middle, for pieces `pieceSize` large (world units).
struct ServingSpot {
    engine::Vec2 at;
    float degrees = 0;
};
[[nodiscard]] std::vector<ServingSpot> ServingLayout(PieceKind kind, int pieces,
                                                     engine::Vec2 pieceSize);

}  // namespace kit

#pragma once
// What the game needs to know of a dish beyond its phase chain: how it is served and eaten.
// These are data of the dish's record in "config/scrollDishData" (member "facts"); code asks
// these facts, never the dish's name. A dish without facts (or a member left out) takes the
// defaults below.
#include <string>

#include "core/ConfigRecord.h"

namespace kit {

// How the customer eats the dish: the carried pieces one by one, or a bowl of noodles.
enum class EatenAs { pieces, noodles };
NLOHMANN_JSON_SERIALIZE_ENUM(EatenAs, {{EatenAs::pieces, "pieces"}, {EatenAs::noodles, "noodles"}})

// What one carried piece is; it decides how the plating station draws and raises it, and which
// station draws the dish's picture (a bowl is a whole served bowl, never plated).
enum class PieceKind { none, nigiri, gunkan, roll, skewer, bowl };
NLOHMANN_JSON_SERIALIZE_ENUM(PieceKind, {{PieceKind::none, "none"},
                                         {PieceKind::nigiri, "nigiri"},
                                         {PieceKind::gunkan, "gunkan"},
                                         {PieceKind::roll, "roll"},
                                         {PieceKind::skewer, "skewer"},
                                         {PieceKind::bowl, "bowl"}})

struct DishFacts {
    EatenAs eatenAs = EatenAs::pieces;
    int pieces = 3;  // pieces per serving: the carried slots the customer eats from
    PieceKind pieceKind = PieceKind::none;
    // Uniform scale of a carried piece on the serving plate; 0 keeps the piece's own scale.
    float plateScale = 0;
    // The topping of a hand-pressed piece ("shrimp", "squid", "tuna") or of a gunkan piece
    // ("urchin", "caviar"); "" none.
    std::string topping;
};
CONFIG_RECORD(DishFacts, eatenAs, pieces, pieceKind, plateScale, topping)

}  // namespace kit

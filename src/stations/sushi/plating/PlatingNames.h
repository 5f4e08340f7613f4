#pragma once
// The plating station's object names and counts, in one place for its builder, its bot player
// and its tests (where things are and which gestures work: PlatingSceneBuilder.h).
#include <string>

namespace stations::plating::PlatingNames {

inline constexpr int kPieces = 3;       // plate pieces, and places for them
inline constexpr int kDecorations = 2;  // the lemon and the leaf

inline constexpr const char* kPiecePrefix = "寿司";    // + 1 ..: the plate pieces
inline constexpr const char* kPlacePrefix = "寿司位";  // + 1 ..: their places on the plate
inline constexpr const char* kPlaceTag = "Circle";     // the tag every piece place carries
inline constexpr const char* kLemon = "柠檬";          // lies under the other decoration
inline constexpr const char* kLemonPlace = "柠檬位";
inline constexpr const char* kLeaf = "叶子";
inline constexpr const char* kLeafPlace = "叶子位";
inline constexpr const char* kStandIn = "寿司图";  // the picture shown when nothing is carried
inline constexpr const char* kPieceHint = "tipsFinger1";  // from a piece to its place
inline constexpr const char* kDecorationHint = "tipsFinger2";
inline constexpr const char* kManager = "SuShiManager";

// "寿司2", "寿司位2": numbers count from 1.
[[nodiscard]] inline std::string Piece(int piece) {
    return kPiecePrefix + std::to_string(piece);
}
[[nodiscard]] inline std::string Place(int piece) {
    return kPlacePrefix + std::to_string(piece);
}

// Each decoration and the one place it fits.
struct DecorationNames {
    const char* decoration;
    const char* place;
};
inline constexpr DecorationNames kDecorationPlaces[kDecorations] = {{kLemon, kLemonPlace},
                                                                    {kLeaf, kLeafPlace}};

}  // namespace stations::plating::PlatingNames

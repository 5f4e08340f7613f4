#pragma once
// The looks of the gunkan station (world units): the piece (rice in a band of nori) with its
// topping and cucumber animations, the topping tubs, the scoop and a cucumber slice. Pieces,
// scoop and slices are on the carried-food layer: the pieces go on to the plate and the
// customer, and the scoop and slices are drawn over them.
#include <string>

#include "engine/GameObject.h"

namespace stations::gunkan {

// What the pieces are topped with: the dish's topping fact ("urchin", "caviar").
enum class ToppingLook { urchin, caviar };
// Caviar for "caviar", sea urchin for anything else (the station started on its own).
[[nodiscard]] ToppingLook LookOf(const std::string& topping);

inline constexpr int kCounterLayer = 0;  // counter, tubs, the slices' plate
inline constexpr int kPieceOrder = 2;
inline constexpr int kSliceOrder = 2;  // on the plate; 5 while dragged
inline constexpr int kScoopOrder = 4;  // also while dragged; -1 put aside

// The piece's animations: "Idle" (no topping yet), "Fill1" and "Fill2" (the two scoops of
// topping), "Fill3" and "Fill4" (the two slices). Each starts from where the one before ends.
inline constexpr const char* kPieceIdle = "Idle";
inline constexpr const char* kFill1 = "Fill1";
inline constexpr const char* kFill2 = "Fill2";
inline constexpr const char* kFill3 = "Fill3";
inline constexpr const char* kFill4 = "Fill4";
// The tub's animations.
inline constexpr const char* kTubIdle = "Idle";
inline constexpr const char* kTubFill = "Fill";
// The scoop's: empty, and taking from and pouring onto the piece for either topping.
inline constexpr const char* kScoopIdle = "IdleNull";
inline constexpr const char* kFillUrchin = "FillUrchin";
inline constexpr const char* kUnfillUrchin = "UnfillUrchin";
inline constexpr const char* kFillCaviar = "FillCavia";
inline constexpr const char* kUnfillCaviar = "UnfillCaviar";
// The scoop's animations at the tub and at the piece for a topping.
[[nodiscard]] const char* ScoopFillClip(ToppingLook look);
[[nodiscard]] const char* ScoopPourClip(ToppingLook look);

// Where, from the piece's origin, the topping sits (the pour aims there).
inline constexpr engine::Vec2 kToppingOffset{0, 1.35f};
// Where the poured topping lands, from the scoop's origin, and how deep the scoop dips.
inline constexpr engine::Vec2 kPourDrop{1.1f, -1.55f};
inline constexpr float kDipDepth = 1.2f;
// Where the scoop stands over the tub to take (the dip reaches into the tub).
inline constexpr engine::Vec2 kAboveTub{0, 1.35f};

// Piece `index` (1-based), hidden, at kPieceAt, with its polygon area (tag "目的地2").
engine::GameObject& BuildPiece(ToppingLook look, int index);
// A topped piece as the station leaves it (both helpings and both slices), shown, under
// `parent` at its origin; it takes no touch.
engine::GameObject& BuildFinishedPiece(ToppingLook look, engine::GameObject* parent);
// Tub `index`, hidden, at kTubAt, with its touch circle (tag "目的地").
engine::GameObject& BuildTub(ToppingLook look, int index);
// The scoop at kScoopRest: a kinematic body, its touch part "objTouch" and its animations
// (the content shown is that of `look`).
engine::GameObject& BuildScoop(ToppingLook look);
// A cucumber slice (a kinematic body with its touch circle), at the origin.
engine::GameObject& BuildSlice(const std::string& name);

}  // namespace stations::gunkan

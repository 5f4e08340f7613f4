#pragma once
// The looks of the roll scene: the brush and its rice tub, the rice (a stamp, grains and the
// whole layer), the filling pieces, the bamboo mat with its "roll" and "unroll" clips, the
// finished roll and a roll slice for the carried food. Sizes in world units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace stations::roll {

inline constexpr int kRollLayer = 1;  // everything on the counter; the board is layer 0
// Draw orders within kRollLayer, bottom first.
inline constexpr int kMatOrder = 1;
inline constexpr int kNoriOrder = 4;
inline constexpr int kPaintedRiceOrder = 5;
inline constexpr int kRiceLayerOrder = 7;
inline constexpr int kSlotOrder = 8;
inline constexpr int kPieceOrder = 10;
inline constexpr int kSushiRollOrder = 14;
inline constexpr int kMatRollOrder = 16;
inline constexpr int kTrayOrder = 3;
inline constexpr int kBrushOrder = 22;
inline constexpr int kCarriedSliceOrder = 2;  // on the restaurant's carried-food layer

inline constexpr engine::Color kRiceColor = engine::Color::Hex(0xFBF6EA);
inline constexpr engine::Color kNoriColor = engine::Color::Hex(0x1F3A26);

// A repeatable scatter in [0, 1] (the same picture on every run).
[[nodiscard]] float Hash01(std::uint32_t i);

// One brush stamp at scale 1, centred on the origin: a disc of rice.
[[nodiscard]] engine::DrawItem RiceStamp();
// One grain of rice (shadow and grain) at world point `at`, turned by `degrees`; `length` its
// long side.
void PaintGrain(engine::RenderTarget& target, engine::Vec2 at, float degrees, float length);
// The whole rice layer of a sheet: rice over all of `target`'s view, grains scattered on it.
void PaintRiceSheet(engine::RenderTarget& target);

// The brush: its object hangs its bristles at local (-kBrushOffset, -kBrushOffset).
engine::GameObject& BuildBrush(engine::Vec3 at);
// The tub of rice the brush stands in.
engine::GameObject& BuildRiceTub(engine::Vec3 at);

// A picture of `filling` ("金枪鱼", "三文鱼", "芒果", "牛油果", "青瓜") about `size` wide, under
// `parent` at its origin, drawn at `order` and up. An unknown filling gets a plain piece.
void BuildFillingPicture(const std::string& filling, engine::GameObject& parent, float size,
                         int order);
// The colour a filling shows in a cut roll.
[[nodiscard]] engine::Color FillingColor(const std::string& filling);

// The mat, its root at the handle's resting point: the flat mat of `size` above it (its parts
// "竹帘面" and the slats "竹条1" ..), the handle "竹帘托柄" with the rolled part "卷". Clips
// "roll" and "unroll" move the handle `travel` up and back down and thicken the rolled part.
engine::GameObject& BuildBambooMat(engine::Vec3 handleAt, engine::Vec2 flatSize, float flatBottom,
                                   float travel);
// The sprites of the flat mat (clipped while the mat rolls).
[[nodiscard]] std::vector<engine::GameObject*> FlatMatParts(engine::GameObject& mat);

// The finished roll lying along the top of the sheet, `length` long, its cut end showing the
// fillings.
engine::GameObject& BuildSushiRoll(engine::Vec3 at, float length,
                                   const std::vector<std::string>& fillings);
// The picture of one slice of the roll (a nori ring, rice and the fillings), shared by slices.
[[nodiscard]] std::shared_ptr<engine::RenderTarget> PaintRollSlice(
    const std::vector<std::string>& fillings);
inline constexpr float kSliceSize = 1.6f;
// One slice of the roll showing `picture` (PaintRollSlice), under `parent` at its origin, on the
// carried-food layer: what the customer is served.
engine::GameObject& BuildRollSlice(const std::string& name,
                                   std::shared_ptr<engine::RenderTarget> picture,
                                   engine::GameObject* parent);

}  // namespace stations::roll

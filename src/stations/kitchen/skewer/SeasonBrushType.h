#pragma once
// The three seasonings in stage order: stage n uses the brush of value n - 1.
namespace stations::skewer {

enum class SeasonBrushType { soyBrush = 0, saltBrush = 1, pepperBrush = 2 };

}  // namespace stations::skewer

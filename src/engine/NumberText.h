#pragma once
// Decimal text of floating-point numbers, giving the same bytes with every standard library:
// std::to_chars and std::from_chars where the library has them for floating point, otherwise
// an exact stand-in built on the C library's correctly rounded printf and strtod (the web
// build's C++ library has no floating-point to_chars or from_chars). Save files depend on it:
// a float is written in its shortest text that reads back as the same float.
#include <charconv>

namespace engine {

// As std::to_chars(first, last, value): the shortest text that reads back as `value`, in
// fixed or scientific notation, whichever is shorter (fixed on a tie).
std::to_chars_result FloatToChars(char* first, char* last, float value);
// As std::to_chars(first, last, value, format) for fixed, scientific or general.
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format);

// As std::from_chars(first, last, value) in the general format: an optional '-', decimal
// digits with an optional point and exponent, or inf, infinity, nan; no leading space or '+'.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The stand-ins themselves, on every build, so the desktop's tests hold them to the library's.
namespace portable {
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format);
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
}  // namespace portable

}  // namespace engine

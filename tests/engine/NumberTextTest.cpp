// The stand-in number text of builds whose C++ library lacks floating-point to_chars and
// from_chars (the web build) must give the library's bytes: the save files depend on it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace {

// The reference text. With `plain` the overload without a format is called and `format` is
// ignored. to_chars writes no terminator, so the string is built from the two pointers. 64
// characters are enough: the smallest float in fixed form takes 47, "0." with 44 zeros and a 1.
std::string Library(float value, std::chars_format format, bool plain) {
    char text[64];
    const auto r = plain ? std::to_chars(text, text + sizeof text, value)
                         : std::to_chars(text, text + sizeof text, value, format);
    return {text, r.ptr};
}

// Mirrors `Library` call for call, so that any difference comes from the portable code. The error
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
std::string Portable(float value, std::chars_format format, bool plain) {
    char text[64];
    const auto r = plain ? engine::portable::FloatToChars(text, text + sizeof text, value)
                         : engine::portable::FloatToChars(text, text + sizeof text, value, format);
    EXPECT_EQ(r.ec, std::errc{});
    return {text, r.ptr};
}

// Copies the bit pattern; a cast would convert the number instead. 0x3F800000 becomes 1.0f.
float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(NumberText, WritesEveryFloatAsTheLibraryDoes) {
    // Picked for the edges: the sign of negative zero, 16777216 (2^24), beyond which floats skip
    // whole numbers, and the largest, smallest normal and smallest subnormal values.
    std::vector<float> values{0.0f,
                              -0.0f,
                              1.0f,
                              0.1f,
                              1.5f,
                              100000.0f,
                              16777216.0f,
                              1e20f,
                              1e-7f,
                              0.3333333f,
                              123456790528.0f,
                              9.999999e14f,
                              1e15f,
                              1e-5f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              -2.5e-38f,
                              65504.0f};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach all exponents equally often, where random numbers from a range would
        // mostly have large ones.
        const float value = FromBits(bits(random));
        // Infinities and NaNs are left out. They take one bit pattern in 256, so about 19,900
        // values remain.
        if (std::isfinite(value)) values.push_back(value);
    }
    // Magnitudes the game writes most: whole and decimal seconds, positions and counts.
    for (int i = -2000; i <= 2000; ++i) values.push_back(static_cast<float>(i) / 16.0f);
    for (const float value : values) {
        for (const auto format : {std::chars_format::fixed, std::chars_format::scientific,
                                  std::chars_format::general}) {
            ASSERT_EQ(Portable(value, format, false), Library(value, format, false))
                << value << " format " << static_cast<int>(format);
        }
        // The empty format is only a filler here, as `plain` selects the overload without one.
        ASSERT_EQ(Portable(value, {}, true), Library(value, {}, true)) << value;
    }
}

TEST(NumberText, ReadsAsTheLibraryDoes) {
    const std::vector<std::string> texts{
        "0",    "-0",    "1.5", "12",   ".5",    "5.",    "1e3",   "1E-3",     "2.5e+2",  "1e",
        "1e+",  "-",     "+1",  " 1",   "abc",   "inf",   "-INF",  "infinity", "nan",     "1.5x",
        "3e40", "1e-50", "0.1", "1..2", "0x1p3", "00012", "7e-46", "1e400",    "nan(12)", "-.e1"};
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        // Both start at -1, a value that a failed read leaves in place.
        float libraryFloat = -1, portableFloat = -1;
        const auto lf = std::from_chars(first, last, libraryFloat);
        const auto pf = engine::portable::FloatFromChars(first, last, portableFloat);
        EXPECT_EQ(pf.ec, lf.ec) << text;
        // The stopping place must agree too: "1.5x" stops after three characters, "1e" after the
        // 1, and "0x1p3" after the 0. " 1" and "+1" are refused at the first character.
        EXPECT_EQ(pf.ptr - first, lf.ptr - first) << text;
        // Values are compared only after a successful read, and not for NaN, which is unequal even
        // to itself.
        if (lf.ec == std::errc{} && !std::isnan(libraryFloat)) {
            EXPECT_EQ(portableFloat, libraryFloat) << text;
        }
        // Doubles need their own pass because their range differs: "3e40" and "1e-50" fit a double
        // but not a float.
        double libraryDouble = -1, portableDouble = -1;
        const auto ld = std::from_chars(first, last, libraryDouble);
        const auto pd = engine::portable::FloatFromChars(first, last, portableDouble);
        EXPECT_EQ(pd.ec, ld.ec) << text;
        EXPECT_EQ(pd.ptr - first, ld.ptr - first) << text;
        if (ld.ec == std::errc{} && !std::isnan(libraryDouble)) {
            EXPECT_EQ(portableDouble, libraryDouble) << text;
        }
    }
}

TEST(NumberText, TooSmallABufferIsRefused) {
    char text[3];
    // The text "1234.5" takes six characters and the buffer holds three, so the call has to report
    // the error and not cut the number short.
    const auto r = engine::portable::FloatToChars(text, text + sizeof text, 1234.5f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

}  // namespace

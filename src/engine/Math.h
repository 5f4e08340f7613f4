/*
 * Provides the vector, colour and interpolation arithmetic as small values that are copied freely
 * and hold no shared state. Vec2 converts to Vec3 implicitly with z 0, so the Vec3 helpers also
 * accept flat positions, while the way back is an explicit xy(). Lengths and distances are plain
 * Euclidean, and near-zero lengths are handled apart wherever a direction is divided by its
 * length.
 */
#pragma once
// Small value types of the 2D world: vectors in world units, colours with alpha.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;
// Multiply degrees by this to get radians: 90 becomes about 1.5708.
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the floats exactly, with no tolerance, so computed positions that differ by
    // rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] Vec2 Normalized() const {
        float l = Length();
        // (3, 4) has length 5 and gives (0.6, 0.8). A vector of length 1e-6 or less gives (0, 0)
        // instead of a division by almost zero, so the result does not always have length 1.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    [[nodiscard]] static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    [[nodiscard]] static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    constexpr Vec3(Vec2 v, float az = 0) : x(v.x), y(v.y), z(az) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Includes z, so two points at the same x and y but different depth are not at distance 0.
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

// Channels run from 0 to 1, and a default Color is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // 0xRRGGBB with full opacity.
    [[nodiscard]] static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0. The masks ignore bits above the
        // lowest 24, so alpha comes only from the argument.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Transparent white, not black: WithAlpha(1) turns it into kWhite.
inline constexpr Color kClear{1, 1, 1, 0};

// Twice the signed area of the triangle (o, a, b): positive when a -> b turns left around o.
[[nodiscard]] inline float Cross(Vec2 o, Vec2 a, Vec2 b) {
    // For o (0, 0), a (1, 0), b (0, 1) the result is 1, twice the area of 0.5. Points on one line
    // give 0, and swapping a and b flips the sign.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

[[nodiscard]] inline float Lerp(float a, float b, float t) {
    // t is not clamped: Lerp(0, 10, 1.5) gives 15. Pass t through Clamp01 to stay between the
    // ends.
    return a + (b - a) * t;
}
[[nodiscard]] inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline float Clamp(float v, float lo, float hi) {
    // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
[[nodiscard]] inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// Moves `current` toward `target` by at most `maxDelta`.
[[nodiscard]] inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.Length();
    // Returns the target itself once it is within reach, so there is no overshoot and an exact
    // comparison can detect arrival.
    if (len <= maxDelta || len < 1e-6f) return target;
    // From (0, 0, 0) toward (3, 4, 0) with maxDelta 2, the factor is 2/5 and the result (1.2, 1.6,
    // 0).
    return current + d * (maxDelta / len);
}

}  // namespace engine

#pragma once
// A saved vector (the customer's position, scale or rotation in degrees).

namespace save {

struct POINT3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    POINT3() = default;
    POINT3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    bool operator==(const POINT3&) const = default;
};

}  // namespace save

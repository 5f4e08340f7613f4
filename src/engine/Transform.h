#pragma once
// Local position (3D), local scale and local Euler angles (degrees) of an object, with world
// values read and written through the parent hierarchy. The 2D world matrix rotates about z;
// a rotation of 180 degrees about y or x mirrors the object (the way figures turn around).
#include "engine/Math.h"

namespace engine {

class GameObject;

struct Affine2D {
    // [a c tx; b d ty]
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    [[nodiscard]] Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    [[nodiscard]] Affine2D operator*(const Affine2D& o) const;
    [[nodiscard]] Affine2D Inverse() const;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{};

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform* parent() const;

    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation about z, degrees.
    [[nodiscard]] float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    // World scale (product of the local scales up the hierarchy).
    [[nodiscard]] Vec3 lossyScale() const;

    [[nodiscard]] Affine2D LocalMatrix() const;
    [[nodiscard]] Affine2D WorldMatrix() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const {
        return WorldMatrix().Inverse().Apply(world);
    }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }

  private:
    GameObject* owner_;  // the transform is a member of its object
};

}  // namespace engine

/*
 * Works out world values by walking up the parents on each call; nothing is cached, so a change to
 * a parent shows at once. World x and y go through the full 2D matrices, while z, rotation and
 * scale are plain sums and products along the chain. The setters go the other way, from a world
 * value to the local one that gives it.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

// The right operand acts first: (A * B).Apply(p) is A.Apply(B.Apply(p)), which is why WorldMatrix
// puts each parent on the left.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A flattened matrix, such as one with a zero scale, has no inverse; identity is returned
    // instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    const float rz = localEulerAngles.z * kDegToRad;
    const float cs = std::cos(rz), sn = std::sin(rz);
    // Turning about y or x flips the figure along that axis in a 2D view.
    const float sx = localScale.x * std::cos(localEulerAngles.y * kDegToRad);
    const float sy = localScale.y * std::cos(localEulerAngles.x * kDegToRad);
    // With 180 degrees about y the cosine is -1, so an x scale of 2 enters the matrix as -2.
    return {cs * sx, sn * sx, -sn * sy, cs * sy, localPosition.x, localPosition.y};
}

Affine2D Transform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const Affine2D m = WorldMatrix();
    float z = localPosition.z;
    for (Transform* p = parent(); p; p = p->parent()) z += p->localPosition.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    // For an unrotated parent at (10, 0) with scale 2, world (14, 0) becomes local (2, 0).
    const Vec2 local = p->WorldMatrix().Inverse().Apply(world.xy());
    const float parentZ = p->position().z;
    localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotationZ() const {
    float z = localEulerAngles.z;
    for (Transform* p = parent(); p; p = p->parent()) z += p->localEulerAngles.z;
    return z;
}

void Transform::SetRotationZ(float worldDegrees) {
    Transform* p = parent();
    localEulerAngles.z = worldDegrees - (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

}  // namespace engine

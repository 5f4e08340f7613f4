/*
 * Moves a dragged thing with the finger at a fixed offset and steps it back on release.
 */
#include "stations/sushi/gunkan/FingerDrag.h"

#include "core/TouchProbe.h"

namespace stations::gunkan {

void FingerDrag::Grab(const engine::Transform& thing) {
    offset_ = thing.position().xy() - core::TouchWorldPoint();
}

void FingerDrag::Follow(engine::Transform& thing) const {
    thing.SetPosition({core::TouchWorldPoint() + offset_, 0});
}

void FingerDrag::Release(engine::Transform& thing, engine::Vec3 rest, float stepUnits) {
    const engine::Vec2 here = thing.position().xy();
    // Depth is left out of the distance, so the whole step is spent in the plane: with a step of
    // 10, a thing 14 away stops 4 short.
    const engine::Vec3 next = engine::MoveTowards({here, 0}, {rest.x, rest.y, 0}, stepUnits);
    // Back home it lies at its rest depth again.
    const bool home = next.x == rest.x && next.y == rest.y;
    thing.SetPosition(home ? rest : next);
}

}  // namespace stations::gunkan

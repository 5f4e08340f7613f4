#include "stations/sushi/pinching/SushiCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace stations::pinching {

void SushiCamera::BiggerAndMoveTo(float x, float y) {
    const engine::Vec2 c = transform().position().xy();
    // The share of the full view by which the centre can shift. If destSize is half of kFullSize,
    // k is 0.5: the centre moves half the half-width and the view's edge just meets the full
    // view's edge. The point asked for only picks the corner, and a tie goes to the positive side.
    const float k = 1 - destSize / kFullSize;
    // Just so far that the zoomed view stays inside the full view.
    destPos = {c.x - x > 0 ? -kFullHalfWidth * k : kFullHalfWidth * k,
               c.y - y > 0 ? -kFullSize * k : kFullSize * k};
    // The whole way to go, which ZoomSize divides by, so it must be taken after destPos is set.
    disToDest = c - destPos;
    cameraState = CameraState::move;
}

void SushiCamera::BiggerAndSmaller() {
    curBigSmallTimes = bigSmallTimes;
    if (curBigSmallTimes <= 0) return;
    bigger = false;
    cameraState = CameraState::bigSmall;
}

void SushiCamera::Update() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    switch (cameraState) {
        case CameraState::move:
            UpdateMove(*camera);
            break;
        case CameraState::back:
            UpdateBack(*camera);
            break;
        case CameraState::bigSmall:
            UpdateBigSmall(*camera);
            break;
        case CameraState::wait:
            break;
    }
}

float SushiCamera::ZoomSize(engine::Vec2 fromTarget) const {
    const float whole = disToDest.Length();
    // At the start of a move the ratio is 1 and gives the full size, halfway it gives the middle
    // size, and at the target destSize. A move of no length counts as arrived, which avoids
    // dividing by zero.
    const float r = whole > 1e-6f ? fromTarget.Length() / whole : 0.0f;
    return destSize + r * (kFullSize - destSize);
}

void SushiCamera::UpdateMove(engine::Camera& camera) {
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const engine::Vec2 c = p.xy();
    // Capped at 1 so that a long frame lands on the target instead of passing it.
    const float step = std::min(1.0f, engine::Engine::Get().clock().deltaTime() * moveSpeed);
    const engine::Vec2 next = c + (destPos - c) * step;
    t.SetPosition({next.x, next.y, p.z});
    camera.orthographicSize = ZoomSize(c - destPos);
    // Easing covers only part of the rest each frame and might never quite arrive, so a close
    // enough camera is set exactly on the target.
    if ((c - destPos).Length() <= kSettleDistance) {
        cameraState = CameraState::wait;
        t.SetPosition({destPos.x, destPos.y, kCameraZ});
        camera.orthographicSize = destSize;
    }
}

void SushiCamera::UpdateBack(engine::Camera& camera) {
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const engine::Vec2 c = p.xy();
    const float step = std::min(1.0f, engine::Engine::Get().clock().deltaTime() * moveSpeed);
    const engine::Vec2 next = c - c * step;
    t.SetPosition({next.x, next.y, p.z});
    // Grows back as the camera leaves the zoom target.
    camera.orthographicSize = ZoomSize(c - destPos);
    if (c.Length() <= kSettleDistance) {
        cameraState = CameraState::wait;
        t.SetPosition({0, 0, kCameraZ});
        camera.orthographicSize = kFullSize;
    }
}

void SushiCamera::UpdateBigSmall(engine::Camera& camera) {
    const float dt = engine::Engine::Get().clock().deltaTime();
    if (!bigger) {
        camera.orthographicSize -= kPulseInPerSecond * dt;
        if (camera.orthographicSize <= kPulseSize) {
            camera.orthographicSize = kPulseSize;
            bigger = true;
        }
        return;
    }
    camera.orthographicSize += kPulseOutPerSecond * dt;
    if (camera.orthographicSize < kFullSize) return;
    camera.orthographicSize = kFullSize;
    const engine::Vec3 p = transform().position();
    transform().SetPosition({0, 0, p.z});
    bigger = false;
    if (--curBigSmallTimes <= 0) cameraState = CameraState::wait;
}

}  // namespace stations::pinching

/*
 * Compares the object under a released touch with its own each frame and logs the name on a match.
 */
#include "stations/kitchen/skewer/ForkButton.h"

#include "core/TouchProbe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace stations::skewer {

void ForkButton::Update() {
    if (core::ReleasedObject() == &gameObject()) engine::Log("点中" + gameObject().name());
}

}  // namespace stations::skewer

/*
 * Turns the end of a piece's clip into the manager's next step: after the second helping the
 * slices are laid out, after a slice clip the request for an animation is cleared.
 */
#include "stations/sushi/gunkan/AddEventListener.h"

#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanManager.h"

namespace stations::gunkan {

void AddEventListener::Start() {
    auto* piece = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!piece) return;
    // The callback tests this reference, so a clip that ends after the component is gone does
    // nothing.
    engine::Ref<AddEventListener> self(this);
    piece->onComplete.AddListener(
        [self](const std::string& clip) {
            if (self) self->MoveToBox(clip);
        },
        this);
}

void AddEventListener::MoveToBox(const std::string& clip) {
    // The piece goes on to other scenes with this listener: there it has nothing to do.
    GunkanManager* manager = GunkanManager::Instance();
    if (!manager) return;
    // A slice already counted means they were laid out before.
    if (clip == kFill2 && manager->doCucumberNum == 0) {
        manager->LayOutCucumbers(false);
        engine::Log("AddEventListener_MoveToBox");
    } else if (clip == kFill3 || clip == kFill4) {
        manager->nowShouldPlayAnim = false;
    }
}

}  // namespace stations::gunkan

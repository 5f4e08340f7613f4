/*
 * Starts and stops the flame particles and the coal animation together; a flame or coal reference
 * that is empty is passed over, so a partly filled scene still works.
 */
#include "stations/kitchen/skewer/RoastFire.h"

namespace stations::skewer {

void RoastFire::Play() {
    for (const auto& f : ps)
        if (engine::ParticleBurst* flames = f.get()) flames->Play();
    if (engine::SkeletonAnimation* coals = roast.get()) coals->PlayAnimation(kRoastClip, 0);
}

void RoastFire::Stop() {
    for (const auto& f : ps)
        if (engine::ParticleBurst* flames = f.get()) flames->Stop();
    if (engine::SkeletonAnimation* coals = roast.get()) coals->StopAll();
}

}  // namespace stations::skewer

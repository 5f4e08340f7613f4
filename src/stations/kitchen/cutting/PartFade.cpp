/*
 * Passes a group's alpha on to the pictures below it, multiplied by the opacity each had at the
 * first fade.
 */
#include "stations/kitchen/cutting/PartFade.h"

#include "engine/GameObject.h"

namespace stations::cutting {

void PartFade::SetAlpha(float alpha) {
    if (!taken_) {
        // Taken only once, since later readings would already be faded and the product would
        // shrink with every call. Pictures added afterwards are not reached.
        for (engine::SpriteRenderer* picture :
             gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            pictures_.emplace_back(picture, picture->alpha());
        taken_ = true;
    }
    alpha_ = alpha;
    for (auto& [picture, own] : pictures_)
        if (engine::SpriteRenderer* p = picture.get()) p->SetAlpha(own * alpha);
}

}  // namespace stations::cutting

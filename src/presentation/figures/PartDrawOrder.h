#pragma once
// Lets a figure's draw order (SkeletonAnimation::SetDrawOrder) reach the sprite of one of its
// parts. Every part of a figure shares one sorting order; the parts are stacked among
// themselves by their local z, so two figures with neighbouring orders never interleave.
#include "engine/Component.h"
#include "engine/anim/DrawOrdered.h"

namespace presentation {

class PartDrawOrder : public engine::Component, public engine::DrawOrdered {
  public:
    // The sorting order of the sprite on this object (0 without one).
    [[nodiscard]] int GetDrawOrder() const override;
    // Moves the sprite's sorting order, unless the sprite takes draw orders itself.
    void SetDrawOrder(int order) override;
};

}  // namespace presentation

#pragma once
// Lets a figure's draw order (SkeletonAnimation::SetDrawOrder) reach the sprite on the same
// object, for as long as sprites do not carry a draw order of their own.
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/DrawOrdered.h"
#include "engine/render/SpriteRenderer.h"

namespace stations {

class SpriteDrawOrder : public engine::Component, public engine::DrawOrdered {
  public:
    [[nodiscard]] int GetDrawOrder() const override;
    void SetDrawOrder(int order) override;

    // Makes `sprite` follow its figure's draw order (nothing when sprites already do).
    static void Attach(engine::SpriteRenderer& sprite);
};

}  // namespace stations

#pragma once
// Lets a food part that is a group of pictures fade as one: an animation pose's alpha on the
// group reaches every picture under it, each keeping its own opacity relative to the others.
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Fadeable.h"

namespace stations::cutting {

class PartFade : public engine::Component, public engine::Fadeable {
  public:
    [[nodiscard]] float GetAlpha() const override { return alpha_; }
    void SetAlpha(float alpha) override;

  private:
    float alpha_ = 1;
    // The pictures under the group with their own opacity, taken at the first fade.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, float>> pictures_;
    bool taken_ = false;
};

}  // namespace stations::cutting

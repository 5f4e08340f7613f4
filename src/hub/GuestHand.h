#pragma once
// Points the stuck hand (kit::StuckHand) at a guest walking past while no guest has been
// tapped: after a few idle seconds, and at once after a tap on the street that picked no guest.
// It follows one walker while it is well in view (the one nearest the door when it picks),
// and waits while the mini-game hint is up or a guest is on the way in.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace hub {

class CustomerAnimation;

class GuestHand : public engine::Component {
  public:
    // A walker further out than this (world units from the door) is not pointed at: it is
    // about to leave the view, or has only just come in.
    static constexpr float kInViewX = 7.5f;
    // Where the fingertip goes on a walker, above its feet: the top of the body, so that the
    // hand rises from below and leaves the head to be seen.
    static constexpr float kFingertipHeight = 1.45f;

    void Start() override;
    void Update() override;

    // The walker pointed at now; null while none is.
    [[nodiscard]] CustomerAnimation* target() const;

  private:
    [[nodiscard]] CustomerAnimation* PickTarget() const;
    engine::ObjectHandle target_;
    bool missPending_ = false;  // a press found no guest in the frame before
};

}  // namespace hub

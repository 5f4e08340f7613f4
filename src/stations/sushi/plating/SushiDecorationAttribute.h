#pragma once
// A draggable decoration (lemon, leaf). Like a plate piece, but it settles only on the place
// that bears the name of its `collider`, and while dragged it is drawn above everything else.
#include "stations/sushi/plating/DragToPlace.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace stations::plating {

class SushiDecorationAttribute : public DragToPlace {
  public:
    static constexpr float kGlideSpeed = 6;  // world units per second onto the place
    static constexpr const char* kLemonName = PlatingNames::kLemon;  // lies under the other one
    static constexpr int kPlacedOrder = 4;
    static constexpr int kPlacedLemonOrder = 3;

    engine::ObjectHandle collider;  // its place bears this object's name

    SushiDecorationAttribute() : DragToPlace(kGlideSpeed) {}

  protected:
    [[nodiscard]] bool Accepts(const engine::Collider2D& other) const override;
    void OnDragged() override;
    void OnClaimed() override;
    void OnLanded() override;

  private:
    void SetDrawOrder(int order);
};

}  // namespace stations::plating

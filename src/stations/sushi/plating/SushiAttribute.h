#pragma once
// A draggable plate piece. It follows the finger while held; touching a free place (tagged
// "Circle") it glides onto it and stays; let go anywhere else it jumps back to where it began.
#include "stations/sushi/plating/DragToPlace.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace stations::plating {

class SushiAttribute : public DragToPlace {
  public:
    static constexpr const char* kPlaceTag = PlatingNames::kPlaceTag;
    static constexpr float kGlideSpeed = 15;  // world units per second onto the place

    SushiAttribute() : DragToPlace(kGlideSpeed) {}

  protected:
    [[nodiscard]] bool Accepts(const engine::Collider2D& other) const override {
        return other.CompareTag(kPlaceTag);
    }
    void OnLanded() override;
};

}  // namespace stations::plating

#pragma once
// A viewport (this object's widget rect) through which a larger content widget is dragged
// horizontally and/or vertically. The content must be a direct child of the scroll view; its
// rect (position, scale and pivot, no rotation) is what is kept inside the viewport. Children
// are clipped to the viewport. Elastic content may be pulled past an end and springs back in
// about `elasticity` seconds after release; released content glides on with its drag velocity,
// slowing by decelerationRate per second. Runs on unscaled time (lists work while paused).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class ScrollView : public Component, public DragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ObjectHandle content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the glide speed kept after one second
    bool clipContent = true;
    Vec2 velocity{};                 // content pixels per second
    EventList<Vec2> onValueChanged;  // normalized position, whenever the content moved

    // 0..1 per axis: x 0 shows the content's left end, 1 its right end; y 0 the bottom, 1 the
    // top. An axis whose content is no larger than the viewport reads 0.
    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 normalized);
    [[nodiscard]] bool dragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

  private:
    struct Bounds {
        Vec2 min, max;
        [[nodiscard]] Vec2 size() const { return max - min; }
    };
    [[nodiscard]] Bounds ViewBounds() const;
    // The content rect in viewport pixels, widened to the viewport's size about its pivot.
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by `delta`, must move back to sit inside the viewport.
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    [[nodiscard]] Vec2 PointerLocal(const PointerEventData& e) const;
    [[nodiscard]] Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);

    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine

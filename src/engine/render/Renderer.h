#pragma once
// Base of every component that puts something on screen (sprites, polylines, particles).
// The sprite system collects the active, enabled renderers when a frame is drawn; headless
// runs never draw, so a renderer costs nothing there beyond its fields.
#include "engine/Component.h"
#include "engine/anim/DrawOrdered.h"

namespace engine {

class DrawList;

class Renderer : public Component, public DrawOrdered {
  public:
    int sortingLayer = 0;  // drawn bottom layer first
    int sortingOrder = 0;  // within a layer, lower first
    [[nodiscard]] int GetDrawOrder() const override { return sortingOrder; }
    void SetDrawOrder(int order) override { sortingOrder = order; }

    // Makes sure the sprite system exists; derived classes that override Awake call this.
    void Awake() override;
    // Adds this renderer's items to the frame.
    virtual void Submit(DrawList& frame) const = 0;
};

}  // namespace engine

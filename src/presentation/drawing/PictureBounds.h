#pragma once
// Where pictures stand on the screen: the world box around everything an object and its
// children draw. Pointers use it to stand beside what they point at instead of over it.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace presentation::drawing {

// An axis-aligned box in world units.
struct WorldBox {
    engine::Vec2 min{};
    engine::Vec2 max{};

    [[nodiscard]] engine::Vec2 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Overlaps(const WorldBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    void Add(engine::Vec2 p);
};

// The box of every sprite shown under `root` (itself included), as drawn this frame; none when
// nothing is shown. A glyph or text counts with its whole box.
[[nodiscard]] std::optional<WorldBox> PictureBounds(const engine::GameObject& root);

}  // namespace presentation::drawing

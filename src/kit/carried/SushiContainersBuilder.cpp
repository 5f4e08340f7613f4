/*
 * Makes one root object carrying the set and, under it, a chain of child objects for each slot:
 * the slot itself, its plate picture and its piece holder. Each finished slot is appended to the
 * set, so list order is left-to-right layout order. With the defaults the three slots stand at x =
 * -4, 0 and 4, all at y = -4.
 */
#include "kit/carried/SushiContainersBuilder.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/DrawLayers.h"

namespace kit {

SushiContainers& BuildSushiContainers(const SushiContainersLayout& layout) {
    auto& world = engine::Engine::Get().world();
    auto& root = world.CreateObject("SushiContainers");
    auto& set = root.AddComponent<SushiContainers>();
    // Checked before any child is made, so a set that gave way gets no slots and the layout's
    // values never touch the carried one.
    if (set.yielded()) return SushiContainers::Instance();
    set.destroyOnLoad = layout.destroyOnLoad;
    for (int i = 0; i < layout.slots; ++i) {
        auto& slotObject = world.CreateObject("Container" + std::to_string(i + 1), &root);
        const float k = static_cast<float>(i);
        slotObject.transform().SetPosition(layout.firstSlot + engine::Vec3{layout.step * k, 0});
        auto& slot = slotObject.AddComponent<Container>();
        auto& plate = world.CreateObject("objBG", &slotObject);
        plate.transform().localPosition = {0, -0.1f, 0};
        auto& picture = plate.AddComponent<engine::SpriteRenderer>();
        picture.SetShape(engine::ShapeKind::Circle);
        picture.size = {0.95f, 0.4f};
        picture.color = engine::Color::Hex(0xFFFFFF);
        picture.sortingLayer = presentation::kFoodLayer - 1;
        plate.SetActive(layout.showPlates);
        slot.objBG = &plate;
        auto& holder = world.CreateObject("SushiToEat", &slotObject);
        slot.sushiToEat = &SushiToEat::Build(holder);
        set.objContainers.emplace_back(&slot);
    }
    return set;
}

}  // namespace kit

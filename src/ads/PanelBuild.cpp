/*
 * Builds the common canvas, mask and plate for the panels and scales the plate to the view.
 * MakeModal nests the three, so switching the mask switches the plate and whatever callers put on
 * it.
 */
#include "ads/PanelBuild.h"

#include <algorithm>
#include "engine/View.h"
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace ui = presentation::ui;

Modal MakeModal(const std::string& name, int sortingOrder, engine::Vec2 plateSize,
                engine::GameObject* parent) {
    Modal m;
    m.canvas = &ui::MakeCanvas(name, sortingOrder, parent);
    auto& mask = ui::MakeImage(name + "Mask", *m.canvas, kCoverAllPixels, {}, ui::kMaskColor,
                               engine::ShapeKind::Rect, 0);
    m.mask = &mask.gameObject();
    m.plate = &ui::MakeImage(name + "Plate", *m.mask, plateSize, {}, ui::kPanelColor,
                             engine::ShapeKind::RoundedRect, 0.08f)
                   .gameObject();
    // Measured once, here: a view that changes width later needs another FitToView call.
    FitToView(*m.plate);
    m.mask->SetActive(false);
    return m;
}

void FitToView(engine::GameObject& plate) {
    const auto* widget = plate.GetComponent<engine::Widget>();
    if (!widget) return;
    constexpr float kMarginPixels = 40;
    const float room = engine::View::widthPixels() - kMarginPixels;
    // A 1400-pixel plate in a view 1080 wide gets (1080 - 40) / 1400, about 0.74; an 800-pixel
    // plate stays at 1. The scale is set, not multiplied, so repeated calls do not add up.
    const float scale = std::min(1.0f, room / widget->sizePixels.x);
    plate.transform().localScale = {scale, scale, 1};
}

bool ScreenIsPortrait() {
    return engine::View::orientation() == engine::ViewOrientation::portrait;
}

std::string Lines(const char* zh, const char* en) {
    return presentation::Say(zh, en);
}

}  // namespace ads

#include "ads/PanelBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UiBuild.h"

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
    m.mask->SetActive(false);
    return m;
}

bool ScreenIsPortrait() {
    return engine::Canvas::kWidthPixels < engine::Canvas::kHeightPixels;
}

std::string Lines(const char* zh, const char* en) {
    return presentation::Say(zh, en);
}

}  // namespace ads

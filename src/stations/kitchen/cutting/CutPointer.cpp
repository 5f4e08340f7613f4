#include "stations/kitchen/cutting/CutPointer.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "presentation/TipsDirection.h"
#include "presentation/drawing/PictureBounds.h"

namespace stations::cutting {

namespace {

using presentation::TipsDirectionType;
using presentation::drawing::WorldBox;

// Half the largest pointer picture (the arrows are 1.8 units, the hand 1.5).
constexpr float kPointerHalf = 0.9f;
constexpr float kTurningCutOffset = 2;  // the turning cut's arrows: this far left of home

bool Vertical(CutDirection d) {
    return d == CutDirection::upDown || d == CutDirection::up || d == CutDirection::down ||
           d == CutDirection::unlimited;
}

struct Slide {
    engine::Vec2 way;
    const char* hand;  // a hand pointing the way it slides
};

Slide OneWay(CutDirection d) {
    switch (d) {
        case CutDirection::up:
            return {{0, 1}, "👆"};
        case CutDirection::down:
            return {{0, -1}, "👇"};
        case CutDirection::left:
            return {{-1, 0}, "👈"};
        case CutDirection::right:
            return {{1, 0}, "👉"};
        default:
            return {{}, "👆"};
    }
}

}  // namespace

void ShowCutPointer(const CutPhaseData& phase, engine::Vec2 home, engine::Vec2 foodCentre,
                    const engine::GameObject* tool) {
    presentation::TipsDirection& tips = presentation::TipsDirection::Create();
    WorldBox box{home, home};
    if (tool)
        if (auto shown = presentation::drawing::PictureBounds(*tool)) box = *shown;
    const float clear = kPointerHalf + kPointerGap;

    if (phase.cutDirection == CutDirection::unlimited) {
        // The finger goes up and down left of home; the arrows show where.
        const float x = std::min(home.x - kTurningCutOffset, box.min.x - clear);
        tips.Show(engine::Vec2{x, home.y}, TipsDirectionType::upDown);
        return;
    }
    // Beside the tool across the stroke, on the side away from the food's middle.
    const bool vertical = Vertical(phase.cutDirection);
    engine::Vec2 at = home;
    if (vertical)
        at.x = home.x >= foodCentre.x ? box.max.x + clear : box.min.x - clear;
    else
        at.y = home.y >= foodCentre.y ? box.max.y + clear : box.min.y - clear;

    if (phase.cutDirection == CutDirection::upDown) {
        tips.Show(at, TipsDirectionType::upDown);
    } else if (phase.cutDirection == CutDirection::leftRight) {
        tips.Show(at, TipsDirectionType::leftRight);
    } else {
        const Slide slide = OneWay(phase.cutDirection);
        tips.Show(at, at + slide.way * std::min(phase.cutLength, kLongestSlide));
        if (presentation::PointerAnimation* hand = tips.animator.get())
            if (auto* picture = hand->gameObject().GetComponent<engine::SpriteRenderer>())
                picture->SetGlyph(slide.hand);
    }
}

}  // namespace stations::cutting

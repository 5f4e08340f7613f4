#include "restaurant/FishBowlPanel.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"

namespace restaurant {

namespace {

namespace ui = presentation::ui;

struct FishKind {
    const char* name;  // the key of the fish stock
    const char* glyph;
};

constexpr std::array<FishKind, 5> kFishKinds{{
    {"金枪鱼", "🐟"},
    {"螃蟹", "🦀"},
    {"虾", "🦐"},
    {"鱿鱼", "🦑"},
    {"三文鱼", "🍣"},
}};

constexpr engine::Color kWater = engine::Color::Hex(0x7EC8E3);
constexpr engine::Color kIconPlate = engine::Color::Hex(0xD6F1FA);
constexpr engine::Vec2 kIconPixels{240, 240};
constexpr float kIconSpacingPixels = 300;

FishIconControl& FishIcon(engine::GameObject& board, const FishKind& kind, float x) {
    auto& plate = ui::MakeImage(std::string("FishIcon_") + kind.name, board, kIconPixels, {x, 40},
                                kIconPlate);
    engine::GameObject& object = plate.gameObject();
    auto& icon = object.AddComponent<FishIconControl>();
    icon.fishName = kind.name;
    icon.picture = &ui::MakeGlyph("picture", object, {150, 150}, {0, 25}, kind.glyph);
    ui::MakeLabel(kind.name, object, {kIconPixels.x, 50}, {0, -82},
                  presentation::LanguageLocalization::Text(kind.name), 36);
    icon.textNumber =
        &ui::MakeLabel("textNumber", object, {kIconPixels.x, 64}, {0, -165}, "x0", 52);

    engine::Ref<FishIconControl> self(&icon);
    object.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->EnterFishingGame();
    });
    return icon;
}

}  // namespace

FishBowl& BuildFishBowlPanel(engine::GameObject& canvas, engine::Vec2 buttonPixels) {
    engine::GameObject& root = ui::MakeWidget("FishBowl", canvas, {0, 0});
    auto& bowl = root.AddComponent<FishBowl>();
    engine::Ref<FishBowl> self(&bowl);

    auto& mask = ui::MakeImage("FishBowlPanel", root, {1920, 1080}, {}, ui::kMaskColor,
                               engine::ShapeKind::Rect, 0);
    engine::GameObject& panel = mask.gameObject();
    bowl.objFishBowl = &panel;
    auto& board = ui::MakeImage("Board", panel, {1560, 660}, {}, ui::kPanelColor,
                                engine::ShapeKind::RoundedRect, 0.1f);
    ui::MakeLabel("鱼缸", board.gameObject(), {800, 80}, {0, 250},
                  presentation::LanguageLocalization::Text("鱼缸"), 64);
    for (std::size_t i = 0; i < kFishKinds.size(); ++i) {
        const float x = (static_cast<float>(i) - 2) * kIconSpacingPixels;
        bowl.fishIcons.emplace_back(&FishIcon(board.gameObject(), kFishKinds[i], x));
    }
    ui::MakeButton("FishBowlClose", board.gameObject(), {300, 140}, {0, -250}, "✖", "关闭", [self] {
        if (self) self->Close();
    });
    panel.SetActive(false);

    // Made after the panel so that it lies above the mask: a second press closes the panel.
    ui::MakeButton(
        "FishBowlButton", root, {180, 180}, buttonPixels, "🐠", "鱼缸",
        [self] {
            if (self) self->OnClick();
        },
        kWater);
    return bowl;
}

}  // namespace restaurant

/*
 * Builds the fish bowl's widgets and wires them to their controllers. BuildFishBowlPanel makes the
 * root with its FishBowl, then the mask, the board with its icons and close button, and last the
 * bowl button. FishIcon builds one plate together with its FishIconControl, labels and missing
 * marks. Widgets made later lie over earlier ones, so the order of creation matters throughout.
 */
#include "restaurant/FishBowlPanel.h"

#include <array>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "presentation/drawing/FishPictures.h"

namespace restaurant {

namespace {

namespace ui = presentation::ui;

// The stock kinds, in the bowl's order.
constexpr std::array<const char*, 5> kFishKinds{"金枪鱼", "螃蟹", "虾", "鱿鱼", "三文鱼"};

constexpr engine::Color kWater = engine::Color::Hex(0x7EC8E3);
constexpr engine::Color kIconPlate = engine::Color::Hex(0xD6F1FA);
constexpr engine::Color kMissingGlow = engine::Color::Hex(0xFF7043);
constexpr engine::Vec2 kIconPixels{240, 240};
constexpr float kIconY = 40;
constexpr float kHandY = 160;  // over the plate's top edge, pointing at the fish
// Plates 240 wide leave 60 pixels between neighbours. The outermost missing frame, centred at 600
// and 296 wide, grows to about 760 from the centre at full pulse, still inside the board's half
// width of 780.
constexpr float kIconSpacingPixels = 300;

// The missing marks of an icon: a glowing frame that pulses behind the plate (made before
// the plate, so drawn under it) and a hand that bounces on the plate's top edge.
engine::GameObject& MissingFrame(engine::GameObject& board, float x) {
    // The frame is 56 pixels larger than the plate each way, so a rim of 28 shows on every side.
    auto& frame = ui::MakeImage("missingFrame", board, kIconPixels + engine::Vec2{56, 56},
                                {x, kIconY}, kMissingGlow, engine::ShapeKind::RoundedRect, 0.2f);
    engine::Tween::Scale(frame.gameObject(), 1.08f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    return frame.gameObject();
}

engine::GameObject& MissingHand(engine::GameObject& plate) {
    auto& hand = ui::MakeGlyph("missingHand", plate, {140, 140}, {0, kHandY}, "👇");
    // The plate's top edge is at 120 in its own coordinates; the hand's centre travels between 160
    // and 130 above it.
    engine::Tween::MoveLocalY(hand.gameObject(), kHandY - 30, 0.45f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    return hand.gameObject();
}

// `kind` serves as the stock key, as the end of the object's name and as the text key of the
// label, so it must match the name used in the saved fish data.
FishIconControl& FishIcon(engine::GameObject& board, const char* kind, float x) {
    engine::GameObject& frame = MissingFrame(board, x);
    auto& plate =
        ui::MakeImage(std::string("FishIcon_") + kind, board, kIconPixels, {x, kIconY}, kIconPlate);
    engine::GameObject& object = plate.gameObject();
    auto& icon = object.AddComponent<FishIconControl>();
    icon.fishName = kind;
    icon.picture = &ui::MakeGlyph("picture", object, {150, 150}, {0, 25},
                                  std::string(presentation::FishGlyph(kind)));
    ui::MakeLabel(kind, object, {kIconPixels.x, 50}, {0, -82},
                  presentation::LanguageLocalization::Text(kind), 36);
    icon.textNumber =
        &ui::MakeLabel("textNumber", object, {kIconPixels.x, 64}, {0, -165}, "x0", 52);
    // The frame hangs from the board and the hand from the plate. Keeping both handles here lets
    // MarkMissing switch them together.
    icon.missingMarks = {&frame, &MissingHand(object)};
    icon.MarkMissing(false);

    // The listener holds a Ref and tests it on each press, so a press after the icon is gone does
    // nothing.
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
    // The mask is the panel itself, so hiding it hides the board and icons too. The controller
    // sits on the root instead and stays active while the panel is closed.
    bowl.objFishBowl = &panel;
    auto& board = ui::MakeImage("Board", panel, {1560, 660}, {}, ui::kPanelColor,
                                engine::ShapeKind::RoundedRect, 0.1f);
    ui::MakeLabel("鱼缸", board.gameObject(), {800, 80}, {0, 250},
                  presentation::LanguageLocalization::Text("鱼缸"), 64);
    for (std::size_t i = 0; i < kFishKinds.size(); ++i) {
        // Subtracting 2, the middle index of five, centres the row: index 0 gives -600, 2 gives 0
        // and 4 gives 600. Another number of kinds needs another middle value.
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

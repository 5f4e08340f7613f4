/*
 * Lays the game list out as a row of cards inside a sideways scroll view and turns a tap into a
 * bus message. BuildMoreGamePanel makes the frame and sets the handles; Start then turns the panel
 * to suit the screen, copies the list and makes the cards, in that order, as ShowItem reads the
 * copy. Open and Back only show and hide the panel, so the cards survive between visits.
 */
#include "ads/UIMoreGamePanelManager.h"

#include <any>

#include "ads/PanelBuild.h"
#include "ads/UIMoreGameConfig.h"
#include "core/MessageCenter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

constexpr engine::Vec2 kViewport{1500, 640};
constexpr engine::Vec2 kCardSize{600, 560};
// The distance between card centres: 600 of card and a gap of 100. kCardGrowPixels has the same
// value, so the content widens by one step for each added card.
constexpr float kCardStep = 700;
constexpr engine::Color kCardBack = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kCardBackOdd = engine::Color::Hex(0xFFE3C2);  // "车厢2"

}  // namespace

void UIMoreGamePanelManager::Start() {
    AutoOrientation();
    Init();
    ShowItem();
}

// A portrait screen turns the whole panel by 90 degrees about z; otherwise the angle is set back
// to 0.
void UIMoreGamePanelManager::AutoOrientation() {
    const bool portrait = ScreenIsPortrait();
    engine::LogWarning(std::string("Screen.orientation:") +
                       (portrait ? "Portrait" : "LandscapeLeft"));
    if (engine::GameObject* panel = _panel.get())
        panel->transform().localEulerAngles = {0, 0, portrait ? 90.0f : 0.0f};
}

void UIMoreGamePanelManager::Init() {
    SpreadUIList = UIMoreGameConfig::Get().SpreadUIList();
}

void UIMoreGamePanelManager::ShowItem() {
    engine::GameObject* group = _groupContainer.get();
    // A filled row is left alone. Without this check a second call would double the cards and
    // widen the content again.
    if (!group || !group->children().empty()) return;
    engine::Ref<UIMoreGamePanelManager> self(this);
    for (std::size_t i = 0; i < SpreadUIList.size(); ++i) {
        const SpreadUINode& game = SpreadUIList[i];
        const bool odd = i % 2 == 1;
        // Centres are measured from the middle of the viewport: -750 + 350 puts card 0 at -400,
        // card 1 at 300 and card 2 at 1000.
        const float x = -kViewport.x / 2 + kCardStep / 2 + kCardStep * static_cast<float>(i);
        // The object name is the key by which OnBtnClick finds the game, so it is game.Name in
        // both languages; only the label below changes.
        auto& card = ui::MakeButton(game.Name, *group, kCardSize, {x, 0}, "", "", {},
                                    odd ? kCardBackOdd : kCardBack);
        ui::MakeGlyph("Icon", card.gameObject(), {300, 300}, {0, 80}, game.Sprite);
        ui::MakeLabel("Name", card.gameObject(), {560, 100}, {0, -170},
                      presentation::LanguageLocalization::IsChinese ? game.Name : game.GlobalName,
                      56, odd ? kOddNameColor : ui::kLabelColor);
        engine::ObjectHandle handle = &card.gameObject();
        card.onClick.AddListener([self, handle] {
            if (self && handle.get()) self->OnBtnClick(*handle.get());
        });
        // Two cards end at 600, inside the viewport's half width of 750, so growth starts with the
        // third: 3 cards give a width of 2200, 4 give 2900.
        if (i >= 2) SetContainerSize();
    }
}

// Adds one step to the present width and keeps no count, so it must run once for each card past
// the second.
void UIMoreGamePanelManager::SetContainerSize() {
    engine::GameObject* container = _container.get();
    if (!container) return;
    auto* widget = container->GetComponent<engine::Widget>();
    widget->sizePixels.x += kCardGrowPixels;
}

void UIMoreGamePanelManager::OnBtnClick(engine::GameObject& go) {
    for (const SpreadUINode& game : SpreadUIList) {
        if (game.Name != go.name()) continue;
        engine::Log("name=====" + game.Name);
        engine::Log("packageName=====" + game.Packname);
        // The package name travels in a std::any, so a receiver has to cast it to the exact type
        // of Packname.
        core::MessageCenter::DispatchMessage("MoreOfUsCanvas_OpenApp",
                                             core::MessageEntity({}, {std::any(game.Packname)}));
    }
}

void UIMoreGamePanelManager::Open() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    presentation::SetShown(_panel, true);
}

void UIMoreGamePanelManager::Back() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    presentation::SetShown(_panel, false);
}

UIMoreGamePanelManager& BuildMoreGamePanel() {
    const Modal m = MakeModal("MoreGamePanelCanvas", kPanelOrder, {1700, 960});
    auto& panel = m.canvas->AddComponent<UIMoreGamePanelManager>();
    m.mask->SetName("MoreGamePanel");
    panel._panel = m.mask;
    ui::MakeLabel("MoreGameTitle", *m.plate, {1200, 100}, {0, 400},
                  Lines("更多好玩的游戏", "More fun games"), 64);
    auto& viewport = ui::MakeImage("MoreGameScroll", *m.plate, kViewport, {0, 10},
                                   engine::Color::Hex(0xFFF8EC), engine::ShapeKind::Rect, 0);
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
    scroll.vertical = false;
    // The content starts as wide as the viewport, with its left end at the viewport's left.
    auto& content =
        ui::MakeWidget("MoreGameContent", viewport.gameObject(), kViewport, {-kViewport.x / 2, 0});
    // With the pivot at the left edge, added width extends to the right and the first cards keep
    // their place.
    content.GetComponent<engine::Widget>()->pivot = {0, 0.5f};
    scroll.content = &content;
    // The offset of half a viewport makes up for the content's origin at the left edge, so card
    // positions can count from the viewport's middle.
    auto& group = ui::MakeWidget("MoreGameGroup", content, {10, 10}, {kViewport.x / 2, 0});
    panel._container = &content;
    panel._groupContainer = &group;
    engine::Ref<UIMoreGamePanelManager> self(&panel);
    ui::MakeButton("MoreGameBack", *m.plate, {300, 150}, {0, -395}, "↩️", "返回", [self] {
        if (self) self->Back();
    });
    return panel;
}

}  // namespace ads

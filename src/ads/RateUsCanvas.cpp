/*
 * Builds two pop-ups: the request for a rating and the recommendation of up to three games. Each
 * makes its own root object, registers it with PanelSlot and hangs a modal below it, so destroying
 * the root closes the pop-up and gives up its place in the slot. The rating is a component whose
 * buttons call Like and DontLike; the recommendation has no component, only callbacks. A tapped
 * game is sent as a message, which MoreOfUsCanvas answers.
 */
#include "ads/RateUsCanvas.h"

#include <any>

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/PanelBuild.h"
#include "ads/PanelSlot.h"
#include "ads/UIMoreGameConfig.h"
#include "ads/UIMoreGameItemManager.h"
#include "core/MessageCenter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/UIBuild.h"
#include "presentation/VoiceManager.h"

namespace ads {

namespace ui = presentation::ui;

RateUsCanvas& RateUsCanvas::Make() {
    auto& root = engine::Engine::Get().world().CreateObject("RateUsRoot");
    PanelSlot::Occupy(root);
    // The order, 5010, puts it above panels at kPanelOrder and below the native ad card at 8000.
    const Modal m = MakeModal("RateUsCanvasCanvas", kPanelOrder + 10, {1200, 720}, &root);
    m.mask->SetName("RateUsCanvas");
    auto& rate = root.AddComponent<RateUsCanvas>();
    rate._goMask = m.mask;
    rate._goRateUsPanel = m.plate;
    // A mother and a father: the pop-up is for them.
    ui::MakeGlyph("RateUsMother", *m.plate, {180, 180}, {-100, 200}, "👩");
    ui::MakeGlyph("RateUsFather", *m.plate, {180, 180}, {100, 200}, "👨");
    ui::MakeLabel("RateUsText", *m.plate, {1100, 200}, {0, -5},
                  Lines("给家长：喜欢这个游戏吗？\n欢迎到应用商店为它评分。",
                        "For grown-ups: enjoying the game?\nYou can rate it in the app store."),
                  50);
    engine::Ref<RateUsCanvas> self(&rate);
    ui::MakeButton("RateUsLike", *m.plate, {380, 190}, {-230, -220}, "📝", "去评分", [self] {
        if (self) self->Like();
    });
    ui::MakeButton("RateUsNo", *m.plate, {380, 190}, {230, -220}, "✖️", "不了", [self] {
        if (self) self->DontLike();
    });
    rate.Show();
    return rate;
}

void RateUsCanvas::Show() {
    presentation::VoiceManager::Instance().PlayVoices(kVoice);
    // Make must have set both handles by now. MakeModal left the mask hidden, so nothing is seen
    // until the second call.
    presentation::SetShown(_goRateUsPanel, true);
    presentation::SetShown(_goMask, true);
    engine::LogWarning("RateUsCanvas-》Show");
}

void RateUsCanvas::Like() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    // The pop-up goes whatever the host does with the call, whose result is not looked at.
    HostBridge::Call(HostMethod::kRateMe, {""});
    gameObject().Destroy();
}

void RateUsCanvas::DontLike() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    gameObject().Destroy();
}

void MakeRecommendPopup() {
    auto& root = engine::Engine::Get().world().CreateObject("RecommendRoot");
    PanelSlot::Occupy(root);
    const Modal m = MakeModal("RecommendCanvasCanvas", kPanelOrder + 10, {1500, 800}, &root);
    m.mask->SetName("RecommendCanvas");
    ui::MakeLabel("RecommendTitle", *m.plate, {1300, 100}, {0, 310},
                  Lines("这些游戏也很好玩哦！", "These games are fun too!"), 60);
    const std::vector<SpreadUINode>& games = UIMoreGameConfig::Get().SpreadUIList();
    // The loop uses the first entries as indexes into the list, so the result must hold at least
    // `shown` valid ones, and different ones if no game is to appear twice.
    const std::vector<int> order =
        UIMoreGameItemManager::RandomTheNum(static_cast<int>(games.size()));
    // With no games the pop-up still opens, with its title and close button alone.
    const int shown = std::min<int>(3, static_cast<int>(games.size()));
    for (int i = 0; i < shown; ++i) {
        const SpreadUINode& game =
            games[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        // The cards are centred at -440, 0 and 440; with two games the third place stays empty.
        auto& card = ui::MakeButton(
            game.Name, *m.plate, {400, 400}, {-440.0f + 440.0f * static_cast<float>(i), 20}, "", "",
            [pack = game.Packname] {
                // The package goes as value 0, where MoreOfUsCanvas looks for a string. The tap
                // does not close the pop-up.
                core::MessageCenter::DispatchMessage("MoreOfUsCanvas_OpenApp",
                                                     core::MessageEntity({}, {std::any(pack)}));
            },
            engine::Color::Hex(0xFFFFFF));
        ui::MakeGlyph("Icon", card.gameObject(), {220, 220}, {0, 50}, game.Sprite);
        ui::MakeLabel("Name", card.gameObject(), {380, 80}, {0, -130},
                      presentation::LanguageLocalization::IsChinese ? game.Name : game.GlobalName,
                      44);
    }
    // With no component to refer to, the button keeps a handle to the root and tests it before
    // destroying.
    engine::ObjectHandle handle = &root;
    ui::MakeButton("RecommendClose", *m.plate, {320, 150}, {0, -310}, "✖️", "关闭", [handle] {
        presentation::AudioManager::Instance().PlayEffect("按钮");
        if (engine::GameObject* r = handle.get()) r->Destroy();
    });
    m.mask->SetActive(true);
}

}  // namespace ads

#include "hub/TitleScene.h"

#include "ads/LoadMoreOfUs.h"
#include "ads/PopupTemplates.h"
#include "ads/TitleExtras.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "hub/GuestHand.h"
#include "hub/MiniGameEntrances.h"
#include "hub/ShopFront.h"
#include "hub/StartSushi.h"
#include "hub/WalkerTemplates.h"
#include "presentation/EntranceItemLanguageManager.h"
#include "presentation/SpreadUI.h"
#include "save/DataManager.h"

namespace hub {

namespace {

constexpr float kStreetY = -5;        // the customers' feet, level with the door's middlePos
constexpr float kBornDistanceX = 11;  // beyond the view's half width (9.6) by a figure's width

engine::GameObject& Anchor(const char* name, float x) {
    auto& anchor = engine::Engine::Get().world().CreateObject(name);
    anchor.transform().localPosition = {x, kStreetY, 0};
    return anchor;
}

}  // namespace

void BuildTitleScene() {
    auto& world = engine::Engine::Get().world();
    auto& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE8FF);

    std::vector<engine::ObjectHandle> figures = BuildShopFront();

    auto& controllerObject = world.CreateObject("StartSuShi");
    auto& controller = controllerObject.AddComponent<StartSushi>();
    controller.animationOfCustomers = MakeWalkerTemplates();
    controller.leftBornPos = &Anchor("leftBornPos", -kBornDistanceX);
    controller.rightBornPos = &Anchor("rightBornPos", kBornDistanceX);
    controller.objs = std::move(figures);
    world.CreateObject("GuestHand").AddComponent<GuestHand>();

    // The title shows its language and mutes the Chinese voice lines in English.
    world.CreateObject("EntranceItemLangMgr")
        .AddComponent<presentation::EntranceItemLanguageManager>();

    presentation::BuildSpreadUI();
    // After the first order, and every third one after it, the hint points at the games.
    const int orders = save::DataManager::Instance().GetGameData().playGameTimes;
    BuildMiniGameEntrances(orders % 3 == 1);
    // The timed hint of the pop-up scheduler is the same pointing hint.
    ads::PopupTemplates::Register(ads::LoadMoreOfUs::kMiniHintTemplate,
                                  [] { BuildMiniGameHintPopup(); });
    // More games, the service panels, the banner; the title is a good moment for pop-ups.
    ads::BuildTitleExtras();
}

}  // namespace hub

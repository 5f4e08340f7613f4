/*
 * Opens and closes one mini-game icon on the manager's events and sends a press into the chosen
 * scene. Start subscribes the icon, and OnDestroy takes the same two listeners out again by the
 * ids it kept. Loading goes through EnterMiniGame, a free function, so that buttons which are not
 * icons share its check and sounds.
 */
#include "hub/SmallGameIcon.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "hub/SmallGameManager.h"
#include "presentation/AudioManager.h"
#include "presentation/SceneLoader.h"

namespace hub {

namespace {

constexpr const char* kSoftSound = "点击错误";

}  // namespace

bool MiniGameAvailable(const std::string& name) {
    return engine::Engine::Get().scenes().Has(name);
}

void EnterMiniGame(const std::string& name, bool fIn, bool withScene) {
    if (!MiniGameAvailable(name)) {
        presentation::AudioManager::Instance().PlayEffect(kSoftSound);
        engine::Log("即将推出" + name);
        return;
    }
    presentation::AudioManager::Instance().PlayEffect("按钮");
    presentation::SceneLoader::Instance().LoadScene(name, fIn, withScene);
}

void SmallGameIcon::Start() {
    if (SmallGameManager::exists()) {
        SmallGameManager& manager = SmallGameManager::Instance();
        // Tested in the listeners, so an event raised after the icon is gone does nothing.
        engine::Ref<SmallGameIcon> self(this);
        showListener_ = manager.eventShowIcon.AddListener([self] {
            if (self) self->Show();
        });
        closeListener_ = manager.eventCloseIcon.AddListener([self] {
            if (self) self->Close();
        });
    }
    Close();
}

void SmallGameIcon::OnDestroy() {
    // At teardown the manager, and its listener lists with it, may go first.
    if (!SmallGameManager::exists()) return;
    SmallGameManager& manager = SmallGameManager::Instance();
    manager.eventShowIcon.RemoveListener(showListener_);
    manager.eventCloseIcon.RemoveListener(closeListener_);
}

void SmallGameIcon::LoadSmallGame() {
    EnterMiniGame(smallGameName, false, false);
}

void SmallGameIcon::Show() {
    gameObject().SetActive(true);
}

void SmallGameIcon::Close() {
    gameObject().SetActive(false);
}

}  // namespace hub

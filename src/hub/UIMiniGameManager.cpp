/*
 * Connects each menu button that is set to EnterMiniGame; every listener keeps its own copy of the
 * scene name, and a missing button is skipped.
 */
#include "hub/UIMiniGameManager.h"

#include <string>

#include "hub/SmallGameIcon.h"

namespace hub {

void UIMiniGameManager::Start() {
    const std::pair<engine::Button*, const char*> buttons[] = {
        {_btnGame1.get(), kGame1}, {_btnGame2.get(), kGame2}, {_btnGame3.get(), kGame3}};
    for (const auto& [button, scene] : buttons) {
        if (!button) continue;
        const std::string name = scene;
        button->onClick.AddListener([name] { EnterMiniGame(name, true, false); });
    }
}

}  // namespace hub

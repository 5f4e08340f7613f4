#pragma once
// The agreement screen of the first start: the game's terms and privacy notice in short, with
// agree and disagree. Agree stores "Yes" under keyWord and goes on to sceneName; disagree quits.
// Once agreed, the screen loads sceneName at once and is never seen again.
//
// Objects: "UI_Agreement", "btnAgree", "btnDisAgree", "AgreementText".
#include <string>

#include "engine/Component.h"
#include "save/PreferenceKeys.h"

namespace ads {

class UIAgreement : public engine::Component {
  public:
    std::string sceneName;
    std::string keyWord = save::PrefKeys::HasAgree.key;

    [[nodiscard]] static bool Agreed(const std::string& keyWord = save::PrefKeys::HasAgree.key);
    void Agree();
    void DisAgree();

    void Start() override;
};

// The scene "用户协议": the screen, going on to `sceneName`.
void BuildAgreementScene(const std::string& sceneName);

}  // namespace ads

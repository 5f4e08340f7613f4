#pragma once
// The about-us panel: a few words about the game, the maker's web page (through the parental
// gate) and the privacy notice in the run's language, with close buttons.
//
// Objects: "UIAboutUs" (the panel), "关于我们" (web page), "隐私协议" (privacy), "AboutUsClose",
// the texts "PrivacyCn", "PrivacyEn" with their close buttons "PrivacyCloseCn", "PrivacyCloseEn".
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UIAboutUsManager : public engine::Component {
  public:
    enum class Language { Chinese = 0, English = 1 };

    Language CurrentLanguage = Language::Chinese;
    bool IsShowAgreement = true;
    engine::ObjectHandle panel;
    engine::ObjectHandle _goScroll_Cn;
    engine::ObjectHandle _goScroll_En;

    void Show();
    void Close();
    void OpenWebPage();
    void ShowAgreement();
    void ClosePrivacy();
};

UIAboutUsManager& BuildAboutUsPanel();

}  // namespace ads

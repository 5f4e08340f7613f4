#pragma once
// The contact panel: mail or a QQ chat to the address and number of the host settings (both
// through the parental gate), and back.
//
// Objects: "UI_ContactUs" (the panel), "ContactEmail", "ContactQQ", "ContactBack".
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UI_ContactUs : public engine::Component {
  public:
    engine::ObjectHandle panel;

    void Show();
    void SendEmail();
    void SendQQ();
    void Back();
};

UI_ContactUs& BuildContactPanel();

}  // namespace ads

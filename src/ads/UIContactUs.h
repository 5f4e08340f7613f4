#pragma once
// The contact panel: mail or a QQ chat to the address and number of the host settings (both
// through the parental gate), and back.
//
// Objects: "UI_ContactUs" (the panel), "ContactEmail", "ContactQQ", "ContactBack".
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UIContactUs : public engine::Component {
  public:
    engine::ObjectHandle panel;

    void Show();
    void SendEmail();
    void SendQQ();
    void Back();
};

UIContactUs& BuildContactPanel();

}  // namespace ads

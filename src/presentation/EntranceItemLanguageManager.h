#pragma once
// Shows the title's objects of the current language and hides the other language's; the voice
// player is heard in both (VoiceManager plays each language's own recordings).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace presentation {

class EntranceItemLanguageManager : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> CNItems;
    std::vector<engine::ObjectHandle> ENGItems;

    void Start() override;
};

}  // namespace presentation

#pragma once
// The language choice: two toggles, Chinese and English. Choosing the other language switches
// the texts and reloads the scene at once (no cover); choosing the current one does nothing.
// The choice is not stored: the next run starts in Chinese again (or in its --lang).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class Toggle;
}

namespace presentation {

class UILanguageManager : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> _imgs;  // pictures named after their localised picture
    engine::Ref<engine::Toggle> _togCN;
    engine::Ref<engine::Toggle> _togENG;

    void SetChinese();
    void SetEnglish();
    // Each picture of _imgs shows its localised interface picture at its natural size.
    void SetImg();

    void Start() override;
};

// A language chooser on `parent` (an object under a canvas): two big toggles "中文" and
// "English" at `positionPixels`, wired to a UILanguageManager on the returned object.
engine::GameObject& BuildLanguageChooser(engine::GameObject& parent, engine::Vec2 positionPixels);

}  // namespace presentation

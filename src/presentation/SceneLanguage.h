#pragma once
// Applies the language to a scene when it starts: texts named after their text key, pictures
// that carry words (drawn in the language, LocalizedPicture), and objects that belong to one
// language only. One component serves every game; the set-ups the mini-games know by name
// (SushiIsChinese, DodgeIsChinese, TowerIsChinese) are below. A mini-game reaches it through
// kit::MiniGame (LocalizePicture and friends).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "presentation/Language.h"

namespace presentation {

class SceneLanguage : public engine::Component {
  public:
    std::vector<engine::ObjectHandle> texts;   // each shows the text of its object's name
    std::vector<engine::ObjectHandle> images;  // images[i] shows the picture pictureNames[i]
    std::vector<std::string> pictureNames;
    bool naturalSize = false;                    // pictures take their natural size
    std::vector<engine::ObjectHandle> _chinese;  // shown in Chinese only
    std::vector<engine::ObjectHandle> _english;  // shown in English only
    // The other language's objects are destroyed (else they are left as they are).
    bool destroyOtherLanguage = false;

    void Start() override;

    // Added after the scene has started, each is applied at once.
    void AddText(engine::GameObject& object);
    void AddPicture(engine::GameObject& object, std::string name);
    void AddLanguageOnly(Language language, engine::GameObject& object);

  private:
    static void ApplyText(engine::GameObject& object);
    void ApplyPicture(engine::GameObject& object, const std::string& name) const;
    void ApplyLanguageOnly(Language language, engine::GameObject& object) const;
    bool started_ = false;
};

// The sushi mini-games: the game-over and all-clear pictures.
struct SushiIsChinese : SceneLanguage {
    SushiIsChinese() { pictureNames = {"Sushi游戏结束", "Sushi恭喜通关"}; }
};
// The dodge game: pause, game-over and level-clear pictures, at their natural size.
struct DodgeIsChinese : SceneLanguage {
    DodgeIsChinese() {
        pictureNames = {"DG暂停", "DG游戏结束", "DG过关"};
        naturalSize = true;
    }
};
// The tower game: its three tutorial pictures; the other language's objects are destroyed.
struct TowerIsChinese : SceneLanguage {
    TowerIsChinese() {
        pictureNames = {"避开镂空", "点击", "多点击"};
        destroyOtherLanguage = true;
    }
};

}  // namespace presentation

/*
 * Picks the tower game's tutorial words and language objects once, at start. Pictures are matched
 * by list position, at most three.
 */
#include "presentation/HighRisersIsChanese.h"

#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"

namespace presentation {

void HighRisersIsChanese::Start() {
    const char* pictures[] = {"避开镂空", "点击", "多点击"};
    for (std::size_t i = 0; i < images.size() && i < 3; ++i)
        if (engine::GameObject* o = images[i].get())
            ApplyPicture(*o, LanguageLocalization::GetSprite(pictures[i]), false);
    const bool chinese = LanguageLocalization::IsChinese;
    SetAllShown(chinese ? _chanese : _english, true);
    // The other language's objects are gone for good, so a later language change cannot bring them
    // back in this scene.
    for (const auto& handle : chinese ? _english : _chanese)
        if (engine::GameObject* o = handle.get()) o->Destroy();
}

}  // namespace presentation

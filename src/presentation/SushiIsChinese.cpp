/*
 * Fills in texts and result pictures for the current language once at start, then activates that
 * language's objects. The other language's list is not hidden here, so its objects keep the state
 * the scene gave them.
 */
#include "presentation/SushiIsChinese.h"

#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"

namespace presentation {

void SushiIsChinese::Start() {
    // A name without a text entry blanks the text.
    for (const auto& handle : texts)
        if (engine::GameObject* o = handle.get())
            SetObjectText(*o, LanguageLocalization::GetLanguage(o->name()).value_or(""));
    const char* pictures[] = {"Sushi游戏结束", "Sushi恭喜通关"};
    for (std::size_t i = 0; i < images.size() && i < 2; ++i)
        if (engine::GameObject* o = images[i].get())
            ApplyPicture(*o, LanguageLocalization::GetSprite(pictures[i]), false);
    SetAllShown(LanguageLocalization::IsChinese ? _chanese : _english, true);
}

}  // namespace presentation

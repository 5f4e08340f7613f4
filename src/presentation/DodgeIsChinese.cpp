/*
 * Fills up to three pictures, matched by list position, with their words in the current language;
 * empty handles are skipped.
 */
#include "presentation/DodgeIsChinese.h"

#include "presentation/LanguageLocalization.h"

namespace presentation {

void DodgeIsChinese::Start() {
    const char* pictures[] = {"DG暂停", "DG游戏结束", "DG过关"};
    for (std::size_t i = 0; i < images.size() && i < 3; ++i)
        if (engine::GameObject* o = images[i].get())
            ApplyPicture(*o, LanguageLocalization::GetSprite(pictures[i]), true);
}

}  // namespace presentation

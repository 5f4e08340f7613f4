/*
 * Shows one language's title objects, hides the other's and sets the voice mute, all from one
 * reading of IsChinese.
 */
#include "presentation/EntranceItemLangMgr.h"

#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"

namespace presentation {

void EntranceItemLangMgr::Start() {
    const bool chinese = LanguageLocalization::IsChinese;
    SetAllShown(CNItems, chinese);
    SetAllShown(ENGItems, !chinese);
    VoiceManager::Instance().ChangeVoiceMuteState(!chinese);
}

}  // namespace presentation

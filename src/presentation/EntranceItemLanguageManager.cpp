#include "presentation/EntranceItemLanguageManager.h"

#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"

namespace presentation {

void EntranceItemLanguageManager::Start() {
    const bool chinese = LanguageLocalization::IsChinese;
    SetAllShown(CNItems, chinese);
    SetAllShown(ENGItems, !chinese);
    // Both languages are spoken (each from its own recordings), so the voice player is heard
    // in either; made here, the service has loaded every line before the first order.
    VoiceManager::Instance().ChangeVoiceMuteState(false);
}

}  // namespace presentation

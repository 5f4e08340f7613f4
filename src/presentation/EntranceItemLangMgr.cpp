#include "presentation/EntranceItemLangMgr.h"

#include "presentation/LanguageLocalization.h"
#include "presentation/VoiceManager.h"

namespace presentation {

namespace {
void SetAllActive(const std::vector<engine::ObjectHandle>& objects, bool active) {
    for (const auto& handle : objects)
        if (engine::GameObject* o = handle.get()) o->SetActive(active);
}
}  // namespace

void EntranceItemLangMgr::Start() {
    const bool chinese = LanguageLocalization::IsChinese;
    SetAllActive(CNItems, chinese);
    SetAllActive(ENGItems, !chinese);
    VoiceManager::Instance().ChangeVoiceMuteState(!chinese);
}

}  // namespace presentation

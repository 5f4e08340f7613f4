#include "presentation/LanguageManager.h"

#include "engine/Log.h"
#include "presentation/LanguageLocalization.h"

namespace presentation {

void LanguageManager::Awake() {
    if (!_isFirstTimeSetLanguage) return;
    ApplyStartLanguage(CurrentLanguage);
}

void LanguageManager::ApplyStartLanguage(Language lang) {
    // Subtitles of the Chinese voice lines are only needed in English.
    if (lang == Language::English)
        LanguageLocalization::SetLanguage("English", true);
    else
        LanguageLocalization::SetLanguage("Chinese", false);
    _isFirstTimeSetLanguage = false;
}

Language LanguageManager::RunLanguage() {
    // The choice on the language panel is not kept: a run starts in Chinese unless --lang says.
    return hasRunOverride_ ? runOverride_ : Language::Chinese;
}

bool LanguageManager::ApplyLanguageOption(const std::string& option) {
    if (option == "zh" || option == "en") {
        hasRunOverride_ = true;
        runOverride_ = option == "en" ? Language::English : Language::Chinese;
    } else if (!option.empty()) {
        engine::LogWarning("unknown language '" + option + "' (zh or en)");
        return false;
    }
    ApplyStartLanguage(RunLanguage());
    return true;
}

void LanguageManager::ResetRun() {
    _isFirstTimeSetLanguage = true;
    hasRunOverride_ = false;
    runOverride_ = Language::Chinese;
}

}  // namespace presentation

#pragma once
// The two languages of the game.
#include <string>

namespace presentation {

enum class Language { Chinese = 0, English = 1 };

// "Chinese" / "English": the names SetLanguage takes and the preference store keeps.
[[nodiscard]] inline const char* LanguageName(Language lang) {
    return lang == Language::English ? "English" : "Chinese";
}

}  // namespace presentation

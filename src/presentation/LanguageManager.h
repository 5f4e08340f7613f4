#pragma once
// Sets the run's starting language once: the first LanguageManager of a run applies its
// CurrentLanguage, later ones do nothing. CurrentLanguage starts as the run language: the
// --lang choice of this run, else Chinese (a choice made on the language chooser is not kept).
#include <string>

#include "engine/Component.h"
#include "presentation/Language.h"
#include "save/PreferenceKeys.h"

namespace presentation {

class LanguageManager : public engine::Component {
  public:
    LanguageManager() : CurrentLanguage(RunLanguage()) {}
    explicit LanguageManager(Language current) : CurrentLanguage(current) {}

    Language CurrentLanguage;
    static inline bool _isFirstTimeSetLanguage = true;

    void Awake() override;

    // The language a run starts in (see above).
    [[nodiscard]] static Language RunLanguage();
    // The command line's --lang: "zh" or "en" set the language of this run without storing
    // it, "" keeps the scene's language. Applies the language at once, so scenes without a
    // LanguageManager start in it too. False (and nothing changed) for any other value.
    static bool ApplyLanguageOption(const std::string& option);
    // A fresh run: the next LanguageManager applies its language again (tests).
    static void ResetRun();

  private:
    static void ApplyStartLanguage(Language lang);
    static inline bool hasRunOverride_ = false;
    static inline Language runOverride_ = Language::Chinese;
};

}  // namespace presentation

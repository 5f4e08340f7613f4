#pragma once
// The current language and its text tables. Texts are looked up by key in
// "LanguageLocalization/Chinese" or "LanguageLocalization/English", subtitles of the Chinese
// voice lines in "LanguageLocalization/Subtitle", and pictures that carry words in the
// picture folders of each language (drawn as text, see LocalizedPicture).
#include <optional>
#include <string>

#include "presentation/LocalizedPicture.h"
#include "presentation/TextTable.h"

namespace presentation {

class LanguageLocalization {
  public:
    static constexpr const char* kChineseTable = "LanguageLocalization/Chinese";
    static constexpr const char* kEnglishTable = "LanguageLocalization/English";
    static constexpr const char* kSubtitleTable = "LanguageLocalization/Subtitle";
    // The Chinese captions of the voice lines, keyed by voice name like the subtitles.
    static constexpr const char* kChineseCaptionTable = "LanguageLocalization/SubtitleChinese";
    static constexpr const char* kChineseSprites = "LanguageLocalization/Sprites/CNSprite";
    static constexpr const char* kEnglishSprites = "LanguageLocalization/Sprites/ENGSprite";
    // The words of every picture folder, keyed by the path below "LanguageLocalization/Sprites/".
    static constexpr const char* kPictureTable = "LanguageLocalization/Pictures";

    // The current language: Chinese until SetLanguage says otherwise.
    static inline bool IsChinese = true;

    // IsChinese = (lang == "Chinese"); reloads the texts of that language; with
    // `loadSubtitle` also the subtitles.
    static void SetLanguage(const std::string& lang, bool loadSubtitle);
    static void LoadSubtitle();

    // The text of `key` in the current language; nothing when the key is not in the table.
    [[nodiscard]] static std::optional<std::string> GetLanguage(const std::string& key);
    [[nodiscard]] static std::optional<std::string> GetSubtitle(const std::string& key);
    // The caption of voice line `voiceName` in the current language (its subtitle in English,
    // its Chinese caption in Chinese); nothing for a line without one. Loads what it needs.
    [[nodiscard]] static std::optional<std::string> GetCaption(const std::string& voiceName);
    // GetLanguage or, for a missing key, an empty text (logged once per key and table).
    [[nodiscard]] static std::string Text(const std::string& key);
    // Text, or `key` itself where the table has none (a dish or scene name shown as is).
    [[nodiscard]] static std::string TextOrKey(const std::string& key) {
        std::string shown = Text(key);
        return shown.empty() ? key : shown;
    }

    // The picture `name` of the language's folder ("<folder>/<name>") and of its interface
    // pictures ("<folder>/UI/<name>").
    [[nodiscard]] static LocalizedPicture GetSprite(const std::string& name);
    [[nodiscard]] static LocalizedPicture GetImg(const std::string& name);

    // Forgets every loaded table and goes back to Chinese (tests, a fresh run).
    static void Reset();

  private:
    static void EnsureLoaded();
    [[nodiscard]] static LocalizedPicture Picture(const std::string& relativePath);
    static inline TextTable _languageDict;
    static inline TextTable _subtitleDict;
    static inline TextTable chineseCaptions_;
    static inline bool subtitlesLoaded_ = false;
    static inline bool chineseCaptionsLoaded_ = false;
    static inline TextTable pictures_;
    static inline bool languageLoaded_ = false;
    static inline bool picturesLoaded_ = false;
};

// The text of the language of this run: `zh` in Chinese, `en` in English (for texts that the
// scene builders write themselves rather than look up in the text tables).
[[nodiscard]] inline const char* Say(const char* zh, const char* en) {
    return LanguageLocalization::IsChinese ? zh : en;
}

}  // namespace presentation

/*
 * Keeps the current language in static state and answers lookups of texts, subtitles, captions and
 * picture words from tables. Each table has a flag that records whether it was loaded, and most
 * lookups load their table on first need. SetLanguage replaces the text table at once but keeps
 * the caption and picture tables, since picture keys carry their language's folder. A missing text
 * or picture is reported once, through a set of warnings shared by both.
 */
#include "presentation/LanguageLocalization.h"

#include <set>

#include "engine/Log.h"

namespace presentation {

namespace {

// Picture texts may break lines with the two characters "\n".
std::string UnescapeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a backslash at the very end be copied as it is. In the four
        // characters a\nb the backslash at index 1 writes one line break and the n is skipped,
        // which leaves three characters.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::set<std::string>& WarnedKeys() {
    static std::set<std::string> warned;
    return warned;
}

}  // namespace

void LanguageLocalization::SetLanguage(const std::string& lang, bool loadSubtitle) {
    // The comparison is exact: any string other than "Chinese" selects the English table.
    IsChinese = lang == "Chinese";
    _languageDict = LoadTextTable(IsChinese ? kChineseTable : kEnglishTable);
    languageLoaded_ = true;
    if (loadSubtitle) LoadSubtitle();
}

void LanguageLocalization::LoadSubtitle() {
    _subtitleDict = LoadTextTable(kSubtitleTable);
    subtitlesLoaded_ = true;
}

void LanguageLocalization::EnsureLoaded() {
    // Texts asked for before any language was set come from the current language's table.
    if (!languageLoaded_) {
        _languageDict = LoadTextTable(IsChinese ? kChineseTable : kEnglishTable);
        languageLoaded_ = true;
    }
}

std::optional<std::string> LanguageLocalization::GetLanguage(const std::string& key) {
    EnsureLoaded();
    const auto it = _languageDict.find(key);
    if (it == _languageDict.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> LanguageLocalization::GetSubtitle(const std::string& key) {
    // Unlike GetCaption this loads nothing, so before LoadSubtitle has run every key comes back as
    // missing.
    const auto it = _subtitleDict.find(key);
    if (it == _subtitleDict.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> LanguageLocalization::GetCaption(const std::string& voiceName) {
    const TextTable* table = &_subtitleDict;
    if (IsChinese) {
        if (!chineseCaptionsLoaded_) {
            chineseCaptions_ = LoadTextTable(kChineseCaptionTable);
            chineseCaptionsLoaded_ = true;
        }
        table = &chineseCaptions_;
    } else if (!subtitlesLoaded_) {
        LoadSubtitle();
    }
    const auto it = table->find(voiceName);
    // An entry with an empty text counts as no caption, whereas GetLanguage returns such an entry
    // as an empty string.
    if (it == table->end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::string LanguageLocalization::Text(const std::string& key) {
    if (auto text = GetLanguage(key)) return *std::move(text);
    const std::string table = IsChinese ? kChineseTable : kEnglishTable;
    // insert reports true just the first time a pair is seen. The line break keeps table and key
    // apart in the combined string.
    if (WarnedKeys().insert(table + "\n" + key).second)
        engine::LogWarning("text key missing in " + table + ": " + key);
    return {};
}

LocalizedPicture LanguageLocalization::GetSprite(const std::string& name) {
    return Picture(name);
}

LocalizedPicture LanguageLocalization::GetImg(const std::string& name) {
    return Picture("UI/" + name);
}

LocalizedPicture LanguageLocalization::Picture(const std::string& relativePath) {
    if (!picturesLoaded_) {
        pictures_ = LoadTextTable(kPictureTable);
        picturesLoaded_ = true;
    }
    // The table is keyed by the short folder name, the path by the long one. In Chinese,
    // GetImg("暂停") looks up "CNSprite/UI/暂停" and gives the path
    // "LanguageLocalization/Sprites/CNSprite/UI/暂停".
    const std::string folder = IsChinese ? "CNSprite" : "ENGSprite";
    LocalizedPicture picture;
    picture.path = std::string(IsChinese ? kChineseSprites : kEnglishSprites) + "/" + relativePath;
    const auto it = pictures_.find(folder + "/" + relativePath);
    if (it == pictures_.end()) {
        if (WarnedKeys().insert(picture.path).second)
            engine::LogWarning("picture missing: " + picture.path);
        // The path is already set here, while the text stays empty and found stays false.
        return picture;
    }
    picture.text = UnescapeLineBreaks(it->second);
    picture.found = true;
    return picture;
}

void LanguageLocalization::Reset() {
    IsChinese = true;
    _languageDict.clear();
    _subtitleDict.clear();
    chineseCaptions_.clear();
    // The flags have to fall together with the tables; a flag left true would make the next lookup
    // take the emptied table for a loaded one.
    subtitlesLoaded_ = false;
    chineseCaptionsLoaded_ = false;
    pictures_.clear();
    languageLoaded_ = false;
    picturesLoaded_ = false;
    WarnedKeys().clear();
}

}  // namespace presentation

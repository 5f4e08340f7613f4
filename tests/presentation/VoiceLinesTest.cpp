// The voice lines as data: every line the code plays is in the list, and every listed line has
// its recording and its caption in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "PresentationFixture.h"
#include "presentation/TextTable.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of assets/audio/voices.txt (first column).
std::set<std::string> ListedLines() {
    std::set<std::string> names;
    std::istringstream list(ReadAll(fs::path(SUSHI_SOURCE_ASSETS) / "audio" / "voices.txt"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        names.insert(line.substr(0, line.find('\t')));
    }
    return names;
}

// Every voice name the code spells out: the words given to PlayVoices, to a `...Voice` field or
// constant or a `...Voices{}` table, and the "voice" fields of the configuration tables.
std::set<std::string> LinesInCode() {
    std::set<std::string> names;
    const std::regex literal("\"([^\"\\\\]+)\"");
    const std::regex voiceField("\\b\\w*[Vv]oice\\s*=\\s*\"([^\"]+)\"");
    const std::regex jsonVoice("\"voice\"\\s*:\\s*\"([^\"]+)\"");
    const auto addAll = [&](const std::string& text, const std::regex& re) {
        for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
            names.insert((*it)[1].str());
    };
    const fs::path src = fs::path(SUSHI_SOURCE_ASSETS).parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadAll(entry.path());
        addAll(text, voiceField);
        // The words of each PlayVoices call and of each table of lines ("...Voices{...}").
        for (const char* opening : {"PlayVoices(", "Voices{"})
            for (std::size_t at = text.find(opening); at != std::string::npos;
                 at = text.find(opening, at + 1))
                addAll(text.substr(at, text.find(';', at) - at), literal);
    }
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(SUSHI_SOURCE_ASSETS) / "config"))
        if (entry.path().extension() == ".json") addAll(ReadAll(entry.path()), jsonVoice);
    names.erase("");
    names.erase("...");  // the example in a comment
    return names;
}

class VoiceLinesTest : public PresentationTest {};

TEST_F(VoiceLinesTest, EveryLineTheCodePlaysIsListedWithBothRecordingsAndBothCaptions) {
    const std::set<std::string> listed = ListedLines();
    const std::set<std::string> used = LinesInCode();
    ASSERT_GT(used.size(), 30u);  // the scan found the game's calls
    for (const std::string& name : used)
        EXPECT_TRUE(listed.count(name)) << "played but not in assets/audio/voices.txt: " << name;

    const presentation::TextTable english =
        presentation::LoadTextTable("LanguageLocalization/Subtitle");
    const presentation::TextTable chinese =
        presentation::LoadTextTable("LanguageLocalization/SubtitleChinese");
    const fs::path voices = fs::path(SUSHI_GENERATED_ASSETS) / "Audio" / "Voices";
    for (const std::string& name : listed) {
        EXPECT_TRUE(fs::is_regular_file(voices / (name + ".wav"))) << "no Chinese clip: " << name;
        EXPECT_TRUE(fs::is_regular_file(voices / "English" / (name + ".wav")))
            << "no English clip: " << name;
        EXPECT_FALSE(english.count(name) == 0 || english.at(name).empty())
            << "no English caption: " << name;
        EXPECT_FALSE(chinese.count(name) == 0 || chinese.at(name).empty())
            << "no Chinese caption: " << name;
    }
}

}  // namespace

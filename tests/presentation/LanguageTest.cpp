/*
 * Checks the language tables first as plain data, then the components that put them on screen and
 * into the voice player. The language in use is static state in LanguageLocalization, shared by
 * whatever runs in the process, so a case either sets it first or relies on the Chinese that a run
 * starts with. Scene components read it during a frame: objects and their lists are set up, Frames
 * runs, and only then are results checked. A LanguageManager acts as soon as it is added, so no
 * frame is needed there.
 */
#include <set>

#include "PresentationFixture.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "presentation/EntranceItemLanguageManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LanguageManager.h"
#include "presentation/SceneLanguage.h"
#include "presentation/TextTable.h"
#include "presentation/UILanguageManager.h"
#include "presentation/VoiceManager.h"

namespace {

using presentation::Language;
using presentation::LanguageLocalization;
using presentation::LanguageManager;

// Each case looks up a single key, so a row proves what happened to that entry and nothing about
// the rest of its table.
TEST(TextTableTest, LinesFollowTheTableFormat) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;  // null: the key is absent
    };
    const Case cases[] = {
        {"继续=Continue\n", "继续", "Continue"},
        {"a=b=c\n", "a", "b"},    // text after a second '=' is dropped
        {"a=b\r\n", "a", "b\r"},  // a carriage return stays in the value
        {"\n\na=b", "a", "b"},    // empty lines, no final line feed
        {"=no key\n", "", "no key"},
        {"a=first\na=second\n", "a", "first"},  // a repeated key keeps its first value
        {"no equals sign\nb=c\n", "no equals sign", nullptr},
    };
    for (const Case& c : cases) {
        const auto table = presentation::ParseTextTable(c.text, "test");
        const auto it = table.find(c.key);
        // An absent key has no entry to read, so the case ends here, before the iterator is
        // dereferenced.
        if (!c.value) {
            EXPECT_EQ(it, table.end()) << c.text;
            continue;
        }
        ASSERT_NE(it, table.end()) << c.text;
        EXPECT_EQ(it->second, c.value) << c.text;
    }
}

TEST(TextTableTest, ShippedTablesAgreeWithEachOther) {
    // Checks every value while collecting the keys, then returns only the keys, because the two
    // languages must match in keys and not in wording. The parser leaves a carriage return in the
    // value, so a table saved with Windows line ends is caught here.
    auto keys = [](const presentation::TextTable& table) {
        std::set<std::string> out;
        for (const auto& [key, value] : table) {
            EXPECT_FALSE(value.empty()) << key;
            EXPECT_EQ(value.find('\r'), std::string::npos) << key;
            out.insert(key);
        }
        return out;
    };
    // The logger is shared by the process, and the format cases above parse a repeated key on
    // purpose. Clearing first ties the check below to the two tables loaded here.
    engine::Logger::Get().ClearMemory();
    const auto chinese = keys(presentation::LoadTextTable(LanguageLocalization::kChineseTable));
    const auto english = keys(presentation::LoadTextTable(LanguageLocalization::kEnglishTable));
    // A repeated key drops its later value with a warning at every load ("Try again" once).
    EXPECT_FALSE(engine::Logger::Get().Contains("repeats the key"));
    // Two empty tables would also compare equal, so a load that found nothing must fail here.
    EXPECT_FALSE(chinese.empty());
    EXPECT_EQ(chinese, english);
    // Every picture with words says them in both languages.
    std::set<std::string> cn, en;
    for (const auto& key : keys(presentation::LoadTextTable(LanguageLocalization::kPictureTable))) {
        // A match at position 0 means the key starts with the folder. Cutting off its 9 or 10
        // characters leaves a name both folders share: "ENGSprite/UI/暂停" becomes "UI/暂停".
        if (key.rfind("CNSprite/", 0) == 0)
            cn.insert(key.substr(9));
        else if (key.rfind("ENGSprite/", 0) == 0)
            en.insert(key.substr(10));
        else
            ADD_FAILURE() << "picture key outside both folders: " << key;
    }
    EXPECT_EQ(cn, en);
}

// Adds nothing to the fixture; it gives these cases a suite name of their own.
class LanguageTest : public PresentationTest {};

TEST_F(LanguageTest, SwitchingLanguageSwitchesTextsPicturesAndSubtitles) {
    LanguageLocalization::SetLanguage("Chinese", false);
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    EXPECT_EQ(LanguageLocalization::GetLanguage("继续"), "继续");
    // In Chinese a spoken line has no subtitle at all, which callers can tell from an empty one.
    EXPECT_EQ(LanguageLocalization::GetSubtitle("欢迎光临"), std::nullopt);
    auto picture = LanguageLocalization::GetSprite("DG暂停");
    EXPECT_EQ(picture.path, "LanguageLocalization/Sprites/CNSprite/DG暂停");
    EXPECT_EQ(picture.text, "暂停");

    LanguageLocalization::SetLanguage("English", true);
    EXPECT_FALSE(LanguageLocalization::IsChinese);
    EXPECT_EQ(LanguageLocalization::GetLanguage("继续"), "Continue");
    EXPECT_EQ(LanguageLocalization::GetSubtitle("欢迎光临"), "Welcome!");
    // GetImg looks in the UI folder below the language's folder, while GetSprite above took its
    // picture from the language's folder itself.
    picture = LanguageLocalization::GetImg("暂停");
    EXPECT_EQ(picture.path, "LanguageLocalization/Sprites/ENGSprite/UI/暂停");
    EXPECT_EQ(picture.text, "Paused");
    EXPECT_GT(picture.NaturalSizePixels().x, 120.0f);

    // Missing keys and pictures are nothing, not a crash.
    EXPECT_EQ(LanguageLocalization::GetLanguage("没有这个键"), std::nullopt);
    // Text makes the same lookup as GetLanguage but turns a missing key into an empty string, for
    // callers that need something to show.
    EXPECT_EQ(LanguageLocalization::Text("没有这个键"), "");
    EXPECT_FALSE(LanguageLocalization::GetSprite("没有这张图").found);
}

TEST_F(LanguageTest, SceneComponentsShowTheirLanguage) {
    LanguageLocalization::SetLanguage("English", true);
    auto& root = world().CreateObject("SushiScene");
    // The object's name is the key of its text, so this label must come out as "Continue".
    auto& label = world().CreateObject("继续", &root);
    label.AddComponent<engine::Text>();
    // Starts with a text of its own to show that a missing key clears the label instead of leaving
    // the old words.
    auto& unknown = world().CreateObject("没有这个键", &root);
    unknown.AddComponent<engine::Text>().text = "old";
    auto& picture = world().CreateObject("GameOver", &root);
    picture.AddComponent<engine::SpriteRenderer>();
    auto& cnOnly = world().CreateObject("CN", &root);
    auto& enOnly = world().CreateObject("EN", &root);
    // Both start hidden, so the English object can only be active at the end because a component
    // turned it on.
    cnOnly.SetActive(false);
    enOnly.SetActive(false);
    auto& sushi = root.AddComponent<presentation::SushiIsChinese>();
    // The lists are filled after the component is added and still count, since they are read in
    // the frame that follows.
    sushi.texts = {&label, &unknown};
    sushi.images = {&picture};
    sushi._chinese = {&cnOnly};
    sushi._english = {&enOnly};
    auto& entrance = root.AddComponent<presentation::EntranceItemLanguageManager>();
    entrance.CNItems = {&cnOnly};
    entrance.ENGItems = {&enOnly};
    Frames(1);
    EXPECT_EQ(label.GetComponent<engine::Text>()->text, "Continue");
    EXPECT_EQ(unknown.GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(picture.GetComponent<engine::SpriteRenderer>()->text, "Game Over");
    EXPECT_TRUE(enOnly.activeSelf());
    EXPECT_FALSE(cnOnly.activeSelf());
    // In English the voice player is heard: it plays the English recordings.
    EXPECT_FALSE(presentation::VoiceManager::Instance().voiceSource()->mute);
}

TEST_F(LanguageTest, EachGameSetUpShowsItsPicturesAndKeepsOrDropsTheOtherLanguage) {
    LanguageLocalization::SetLanguage("English", true);
    struct Case {
        const char* game;
        // Returns the shared base, so the loop can fill and check the three games' components in
        // the same way.
        presentation::SceneLanguage* (*add)(engine::GameObject&);
        const char* firstPicture;  // its English words
        bool naturalSize;
        bool dropsChinese;
    };
    const Case cases[] = {
        {"sushi",
         [](engine::GameObject& o) -> presentation::SceneLanguage* {
             return &o.AddComponent<presentation::SushiIsChinese>();
         },
         "Game Over", false, false},
        {"dodge",
         [](engine::GameObject& o) -> presentation::SceneLanguage* {
             return &o.AddComponent<presentation::DodgeIsChinese>();
         },
         "Paused", true, false},
        {"tower",
         [](engine::GameObject& o) -> presentation::SceneLanguage* {
             return &o.AddComponent<presentation::TowerIsChinese>();
         },
         "Avoid the broken floors", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        auto& root = world().CreateObject(c.game);
        auto& picture = world().CreateObject("picture", &root);
        auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
        // A size to recognise: if it is still 1 x 1 after the frame, the component changed the
        // picture but kept the scene's size.
        sprite.size = {1, 1};
        auto& cnOnly = world().CreateObject("CN", &root);
        presentation::SceneLanguage& pass = *c.add(root);
        // The object is called "picture" in all three cases, yet each game shows different words.
        // The picture follows from the component and the place in this list, not from the object's
        // name.
        pass.images = {&picture};
        pass._chinese = {&cnOnly};
        Frames(1);
        EXPECT_EQ(sprite.text, c.firstPicture);
        EXPECT_EQ(sprite.size != (engine::Vec2{1, 1}), c.naturalSize);
        // Only the tower removes the objects of the other language; the other two leave them in
        // the world.
        EXPECT_EQ(cnOnly.destroyPending(), c.dropsChinese);
    }
}

TEST_F(LanguageTest, LanguageChoiceReloadsOnceAndIsNotKeptForTheNextRun) {
    const std::string file = (assets_ / "prefs.json").string();
    engine::Preferences::Get().Open(file);
    // Counts how often the scene is built, which is how a reload shows up below.
    int builds = 0;
    eng().scenes().Register("标题", [&builds] {
        ++builds;
        auto& canvas = engine::Engine::Get().world().CreateObject("Canvas");
        presentation::BuildLanguageChooser(canvas, {0, 0});
    });
    eng().scenes().Load("标题");
    Frames(2);
    ASSERT_EQ(builds, 1);
    auto* chooser = world().FindFirstOfType<presentation::UILanguageManager>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->_togCN->isOn());
    EXPECT_FALSE(chooser->_togENG->isOn());

    chooser->SetChinese();  // the language in use: nothing
    Frames(1);
    EXPECT_EQ(builds, 1);
    chooser->SetEnglish();
    // Asked twice before a frame runs, the change must still cost a single reload: builds goes
    // from 1 to 2, not 3.
    chooser->SetEnglish();
    Frames(2);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(LanguageLocalization::IsChinese);
    // The reload built a new chooser, so it has to be looked up again; the earlier pointer belongs
    // to the scene that was replaced.
    chooser = world().FindFirstOfType<presentation::UILanguageManager>();
    EXPECT_TRUE(chooser->_togENG->isOn());
    EXPECT_EQ(LanguageLocalization::GetSubtitle("欢迎光临"), "Welcome!");

    // The choice is not kept: the next run starts in the scene's language, and only the first
    // LanguageManager of a run sets it.
    StartRun();
    // Opens the same file again, so a choice saved by the first run would be found here.
    engine::Preferences::Get().Open(file);
    EXPECT_FALSE(engine::Preferences::Get().HasKey("CurrentLanguage"));
    world().CreateObject("LanguageMgr").AddComponent<LanguageManager>(Language::Chinese);
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    world().CreateObject("LanguageMgr").AddComponent<LanguageManager>(Language::English);
    // The second manager asks for English and is ignored, because the first has already set this
    // run's language.
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    // Preferences are shared by the process; left open, they would still be tied to this case's
    // file in later ones.
    engine::Preferences::Get().CloseForTests();
}

TEST_F(LanguageTest, CommandLineLanguageHoldsForTheRun) {
    // An unknown code is refused and leaves the language as it was, which the next line confirms.
    EXPECT_FALSE(LanguageManager::ApplyLanguageOption("fr"));
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    EXPECT_TRUE(LanguageManager::ApplyLanguageOption("en"));
    EXPECT_FALSE(LanguageLocalization::IsChinese);
    EXPECT_EQ(LanguageLocalization::GetLanguage("返回"), "Back");
    EXPECT_EQ(LanguageManager::RunLanguage(), Language::English);
    // The option holds for this run only, so nothing may be written to the preferences.
    EXPECT_FALSE(engine::Preferences::Get().HasKey("CurrentLanguage"));
    // A scene's LanguageManager does not undo it.
    world().CreateObject("LanguageMgr").AddComponent<LanguageManager>(Language::Chinese);
    EXPECT_FALSE(LanguageLocalization::IsChinese);
    // An English run hears the English recordings from its start, whatever its scene, and
    // never a Chinese one.
    presentation::VoiceManager& voices = presentation::VoiceManager::Instance();
    EXPECT_FALSE(voices.voiceSource()->mute);
    // The line is asked for by its Chinese name in either language; only the folder of the
    // recording changes.
    EXPECT_EQ(voices.PlayVoices("欢迎光临"),
              engine::AudioClip::Load("Audio/Voices/English/欢迎光临"));
}

}  // namespace

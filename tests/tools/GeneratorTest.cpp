// Bad lines are reported and skipped, everything else is still made, and reruns make only
// what changed.
#include <chrono>
#include <cmath>
#include <thread>

#include "AssetgenFixture.h"
#include "Speech.h"
#include "Synth.h"
#include "Wav.h"

using GeneratorTest = AssetgenFixture;

TEST_F(GeneratorTest, BadLinesAreReportedAndTheRestIsMade) {
    WriteList("effects.txt",
              "# comment\n"
              "好\ttone f=A5 dur=0.1\n"            // 2
              "kind\ttonee f=A5\n"                 // 3
              "也好\tnoise cut=2000 dur=0.1\n"     // 4
              "x/../../../escape\ttone dur=0.1\n"  // 5
              "long\ttone dur=3\n"                 // 6
              "好\ttone dur=0.2\n"                 // 7
              "bare\n"                             // 8
              "number\ttone f=abc\n"               // 9
              "key\ttone colour=red\n");           // 10
    // At 120 beats a minute a bar of four beats lasts 2 s. Eight bars make 16.0 s, which is too
    // short; 17 bars make 34 s, which is long enough, so only the split into sections can fail.
    WriteList("music.txt",
              "short\ttempo=120 bars=8\n"   // 1
              "odd\ttempo=120 bars=17\n");  // 2
    // The first line has a well-formed sound column with a frequency out of range; the second has
    // a third column without the `sound:` prefix.
    WriteList("voices.txt",
              "声音\tx\tsound:tone f=99999\n"  // 1
              "三列\tx\tnoise\n");             // 2
    const assetgen::Report report = assetgen::Generate(options_);

    const struct {
        const char* where;
        const char* says;
    } expected[] = {
        {"effects.txt:3: error:", "unknown layer kind 'tonee'"},
        {"effects.txt:5: error:", "slash in name"},
        {"effects.txt:6: error:", "outside 0.05..1.5 s"},
        {"effects.txt:7: error:", "listed twice"},
        {"effects.txt:8: error:", "no recipe"},
        {"effects.txt:9: error:", "'f' needs Hz or a note name"},
        {"effects.txt:10: error:", "unknown setting 'colour'"},
        {"music.txt:1: error:", "loop length 16.0 s is outside 20..60 s"},
        {"music.txt:2: error:", "do not split into the 4 sections"},
        {"voices.txt:1: error:", "outside 20..10000 Hz"},
        {"voices.txt:2: error:", "must start with 'sound:'"},
    };
    // The exact count catches extra errors, which the search below would not notice, since it only
    // looks for the eleven expected ones.
    EXPECT_EQ(report.errors, static_cast<int>(std::size(expected)));
    for (const auto& e : expected) {
        bool found = false;
        // Place and reason must stand in the same message, or a right reason reported for the
        // wrong line would pass.
        for (const std::string& m : report.messages)
            found = found ||
                    (m.find(e.where) != std::string::npos && m.find(e.says) != std::string::npos);
        EXPECT_TRUE(found) << "no message '" << e.where << " ... " << e.says << "'";
    }
    EXPECT_EQ(report.made, 2);
    EXPECT_TRUE(std::filesystem::exists(Out("Audio/Effect/好.wav")));
    EXPECT_TRUE(std::filesystem::exists(Out("Audio/Effect/也好.wav")));
    // Below `Audio/Effect/`, the name `x/../../../escape` would climb three folders and land here,
    // directly in the output folder.
    EXPECT_FALSE(std::filesystem::exists(root_ / "out/escape.wav"));
    EXPECT_FALSE(std::filesystem::exists(Out("Audio/Effect/kind.wav")));
}

// Three runs over one output folder: everything is new, nothing has changed, then one recipe is
// edited, one line dropped and one clip deleted.
TEST_F(GeneratorTest, RerunMakesOnlyWhatChangedOrWentMissing) {
    WriteList("effects.txt",
              "一\ttone f=C5 dur=0.1\n二\ttone f=E5 dur=0.1\n三\ttone f=G5 dur=0.1\n");
    WriteList("voices.txt", "你好\t你好\n");
    const assetgen::Report first = assetgen::Generate(options_);
    EXPECT_EQ(first.errors, 0);
    // Three effects and one voice line. The placeholder tone counts as made and is stamped, which
    // is why the second run finds all four up to date.
    EXPECT_EQ(first.made, 4);
    EXPECT_TRUE(Mentions(first, "not found; voice lines get placeholder tones"));
    ASSERT_TRUE(std::filesystem::exists(Out("Audio/Voices/你好.wav")));  // never without a clip
    const auto untouched = std::filesystem::last_write_time(Out("Audio/Effect/一.wav"));

    const assetgen::Report again = assetgen::Generate(options_);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.upToDate, 4);

    // The pause gives a rewritten file a different time stamp, so the comparison at the end can
    // tell a kept 一 from one made again with the same content.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // 一 keeps its recipe, 二 goes from 0.1 to 0.2 s and so gets another hash, and 三 is gone from
    // the list.
    WriteList("effects.txt", "一\ttone f=C5 dur=0.1\n二\ttone f=E5 dur=0.2\n");
    // The stamp of this clip still matches; only the check that the file exists can bring it back.
    std::filesystem::remove(Out("Audio/Voices/你好.wav"));
    const assetgen::Report changed = assetgen::Generate(options_);
    EXPECT_EQ(changed.errors, 0);
    // The order is fixed, effects before voices, because results are gathered in planning order
    // and not as the threads finish.
    EXPECT_EQ(changed.madeFiles,
              (std::vector<std::string>{"Audio/Effect/二.wav", "Audio/Voices/你好.wav"}));
    EXPECT_EQ(changed.removed, 1);  // 三 is no longer listed
    EXPECT_FALSE(std::filesystem::exists(Out("Audio/Effect/三.wav")));
    EXPECT_EQ(std::filesystem::last_write_time(Out("Audio/Effect/一.wav")), untouched);
}

// A name is put on the keep list before its recipe is parsed, so a typing mistake costs an error
// but not the clip made before it.
TEST_F(GeneratorTest, ABrokenLineKeepsItsEarlierClip) {
    WriteList("effects.txt", "叮\ttone f=C6 dur=0.1\n");
    ASSERT_EQ(assetgen::Generate(options_).made, 1);
    WriteList("effects.txt", "叮\ttone f=C6 dur=oops\n");
    const assetgen::Report broken = assetgen::Generate(options_);
    EXPECT_EQ(broken.errors, 1);
    EXPECT_EQ(broken.removed, 0);
    EXPECT_TRUE(std::filesystem::exists(Out("Audio/Effect/叮.wav")));
}

TEST_F(GeneratorTest, SpeechComesFromEspeakWhenInstalled) {
    const auto espeak = assetgen::FindProgram("espeak-ng");
    // Speech depends on an installed program, so the test is skipped without it instead of
    // failing.
    if (!espeak) GTEST_SKIP() << "espeak-ng is not installed";
    options_.espeak = "espeak-ng";
    WriteList("voices.txt", "-欢迎\t-欢迎光临\n");  // a leading dash must not become an option
    const assetgen::Report report = assetgen::Generate(options_);
    // `messages.front()` is evaluated only when the assertion fails; there is a message then,
    // since each error adds one.
    ASSERT_EQ(report.errors, 0) << report.messages.front();
    std::string error;
    const auto wav = assetgen::ReadWav(Out("Audio/Voices/-欢迎.wav"), &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->sampleRate, 22050);
    // More than half a second at 22050 samples a second, which a nearly empty clip would not
    // reach.
    EXPECT_GT(wav->samples.size(), 22050u / 2);
    // At the speaking level of every line, unless its peak met -3 dBFS first.
    const double peak = assetgen::Peak(wav->samples);
    // The limit of 0.708 leaves a small margin over the 0.707 of `kMaxPeak`. A line with high
    // peaks may stay quieter than the speaking level, hence the two accepted outcomes below.
    const double level = assetgen::SpeakingLevel(wav->samples);
    EXPECT_LE(peak, 0.708);
    EXPECT_TRUE(std::abs(level - assetgen::kSpeechLevel) < 0.002 || std::abs(peak - 0.707) < 0.002)
        << level << " " << peak;
}

TEST_F(GeneratorTest, EveryLineIsAlsoMadeInEnglishFromItsEnglishCaption) {
    // 嚼 is a sound line: both folders get the same tone, and its caption is not spoken.
    WriteList("voices.txt", "你好\t你好\n再见\t再见\n嚼\t嚼\tsound:tone f=C5 dur=0.2\n");
    WriteList("captions.txt", "你好=Hello!\n嚼=(munch)\n");
    options_.englishLines = root_ / "lists" / "captions.txt";
    // A path that cannot exist rules out festival on any machine. That gives a warning and not an
    // error, so the one error counted below is the missing caption.
    options_.festival = "/nonexistent/text2wave";
    const assetgen::Report report = assetgen::Generate(options_);
    // 再见 has no English words: reported, while every other clip is made in both languages.
    EXPECT_EQ(report.errors, 1);
    EXPECT_TRUE(Mentions(report, "'再见' has no English line"));
    for (const char* file :
         {"Audio/Voices/你好.wav", "Audio/Voices/English/你好.wav", "Audio/Voices/再见.wav",
          "Audio/Voices/嚼.wav", "Audio/Voices/English/嚼.wav"})
        EXPECT_TRUE(std::filesystem::exists(Out(file))) << file;
    // The Chinese clip of 再见 is planned before its caption is looked up, so only the English one
    // is absent.
    EXPECT_FALSE(std::filesystem::exists(Out("Audio/Voices/English/再见.wav")));
}

TEST_F(GeneratorTest, EnglishSpeechIsAsLoudAsTheChinese) {
    const auto espeak = assetgen::FindProgram("espeak-ng");
    const auto festival = assetgen::FindProgram("text2wave");
    if (!espeak || !festival) GTEST_SKIP() << "espeak-ng or festival is not installed";
    options_.espeak = "espeak-ng";
    options_.festival = "text2wave";
    WriteList("voices.txt", "点击面条机器制作面条\t点击面条机器制作面条\n");
    WriteList("captions.txt", "点击面条机器制作面条=Tap the noodle machine to make noodles.\n");
    options_.englishLines = root_ / "lists" / "captions.txt";
    const assetgen::Report report = assetgen::Generate(options_);
    ASSERT_EQ(report.errors, 0) << report.messages.front();
    // Finding `text2wave` does not prove that its voice is installed. Without the voice the
    // generator falls back to espeak-ng, and this line fails instead of measuring the wrong
    // program.
    EXPECT_FALSE(Mentions(report, "English lines use espeak-ng"));
    std::string error;
    const auto chinese = assetgen::ReadWav(Out("Audio/Voices/点击面条机器制作面条.wav"), &error);
    const auto english =
        assetgen::ReadWav(Out("Audio/Voices/English/点击面条机器制作面条.wav"), &error);
    ASSERT_TRUE(chinese && english) << error;
    EXPECT_GT(english->samples.size(), 22050u);  // a whole sentence, slowly
    // The difference is taken in decibels: 1.5 dB allows a ratio of levels between about 0.84 and
    // 1.19.
    const double zh = assetgen::SpeakingLevel(chinese->samples);
    const double en = assetgen::SpeakingLevel(english->samples);
    // Within 1.5 dB of each other, and never above the peak every sound keeps to.
    EXPECT_NEAR(20 * std::log10(en / zh), 0.0, 1.5);
    EXPECT_LE(assetgen::Peak(english->samples), 0.708) << zh << " " << en;
}

TEST(ShippedListsTest, EveryLineOfTheGamesListsIsValid) {
    assetgen::Options options;
    options.listsDir = std::filesystem::path(SUSHI_SOURCE_ASSETS) / "audio";
    // Only checking returns before anything is written and does not look for speech programs, so
    // the result is the same whatever is installed and no output folder is needed.
    options.checkOnly = true;
    const assetgen::Report report = assetgen::Generate(options);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.warnings, 0);
    // Each message becomes a failure of its own, so the output names every bad line and not just
    // their number.
    for (const std::string& m : report.messages) ADD_FAILURE() << m;
}

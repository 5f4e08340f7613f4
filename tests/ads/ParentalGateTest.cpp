// The parental gate: written so that a grown-up who reads passes it at once and a child who
// cannot read (tapping the keypad, or tapping and dragging anywhere) almost never does.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/ParentalGate.h"
#include "core/Random.h"
#include "engine/ui/Text.h"

namespace {

using namespace ads;

// The link every gate of these tests stands in front of.
const std::vector<std::string> kStoreLink = {"", "com.example.dinopark"};

class ParentalGateTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        EmptyScene();
    }
    void AskForLink() {
        HostBridge::Call(HostMethod::kRateUs, kStoreLink);
        ASSERT_NE(ParentalGate::Open(), nullptr);
    }
    [[nodiscard]] int Links() const { return Calls(HostMethod::kRateUs); }
    [[nodiscard]] std::string Question() {
        engine::GameObject* q = Find("GateQuestion");
        return q ? q->GetComponent<engine::Text>()->text : "";
    }
    // A press and a release at a screen point, a frame apart, as TapWidget does.
    void TapAt(engine::Vec2 at) {
        eng().input().InjectDown(at);
        Frames(1);
        eng().input().InjectUp(at);
        Frames(1);
    }
};

// Counts of one kind of player over many gates.
struct GateCount {
    int shown = 0;
    int passed = 0;
};

TEST(ParentalGateCodeTest, TheCodeIsWrittenInWordsInBothLanguages) {
    const struct {
        const char* digits;
        const char* zh;
        const char* en;
    } cases[] = {
        {"73095", "请依次按下：七 三 零 九 五", "Press in order: seven, three, zero, nine, five"},
        {"11111", "请依次按下：一 一 一 一 一", "Press in order: one, one, one, one, one"},
        {"24680", "请依次按下：二 四 六 八 零", "Press in order: two, four, six, eight, zero"},
    };
    for (const auto& c : cases) {
        const ParentalGate::Code code = ParentalGate::MakeCode(c.digits);
        EXPECT_EQ(code.digits, c.digits);
        EXPECT_EQ(code.zh, c.zh);
        EXPECT_EQ(code.en, c.en);
    }
}

// Wrong answers that lie close to the code: each closes the gate without the link, and the
// right code on the next gate opens it.
TEST_F(ParentalGateTest, EveryNearMissClosesTheGateAndTheRightCodeOpensTheNext) {
    const struct {
        const char* what;
        std::string (*wrong)(const std::string&);
    } cases[] = {
        {"off by ten",
         [](const std::string& c) {
             std::string w = c;
             w[w.size() - 2] = static_cast<char>('0' + (w[w.size() - 2] - '0' + 1) % 10);
             return w;
         }},
        {"off by one",
         [](const std::string& c) {
             std::string w = c;
             w.back() = static_cast<char>('0' + (w.back() - '0' + 1) % 10);
             return w;
         }},
        {"the same first digit, the rest wrong",
         [](const std::string& c) {
             std::string w = c;
             for (std::size_t i = 1; i < w.size(); ++i)
                 w[i] = static_cast<char>('0' + (w[i] - '0' + 5) % 10);
             return w;
         }},
        {"sharing only the last digit",
         [](const std::string& c) {
             std::string w = c;
             for (std::size_t i = 0; i + 1 < w.size(); ++i)
                 w[i] = static_cast<char>('0' + (w[i] - '0' + 3) % 10);
             return w;
         }},
        {"two neighbouring digits swapped",
         [](const std::string& c) {
             std::string w = c;
             for (std::size_t i = 0; i + 1 < w.size(); ++i)
                 if (w[i] != w[i + 1]) {
                     std::swap(w[i], w[i + 1]);
                     return w;
                 }
             return std::string();  // all digits alike: nothing to swap
         }},
        {"first and last digit swapped",
         [](const std::string& c) {
             std::string w = c;
             std::swap(w.front(), w.back());
             return w == c ? std::string() : w;
         }},
        {"all digits but the last one right",
         [](const std::string& c) {
             std::string w = c;
             w.back() = static_cast<char>('0' + (w.back() - '0' + 7) % 10);
             return w;
         }},
        {"the code backwards",
         [](const std::string& c) {
             std::string w(c.rbegin(), c.rend());
             return w == c ? std::string() : w;
         }},
    };
    int links = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string wrong;
        // A code the near miss can be made from (a swap needs two different digits).
        for (int tries = 0; wrong.empty() && tries < 50; ++tries) {
            if (ParentalGate* old = ParentalGate::Open()) old->Close(), Frames(1);
            AskForLink();
            wrong = c.wrong(ParentalGate::Open()->code());
        }
        ASSERT_FALSE(wrong.empty());
        ASSERT_NE(wrong, ParentalGate::Open()->code());
        TypeOnGate(wrong);
        Frames(1);
        EXPECT_EQ(ParentalGate::Open(), nullptr) << "typed " << wrong;
        EXPECT_EQ(Links(), links);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        AskForLink();
        PassGate();
        EXPECT_EQ(Links(), ++links);
        EXPECT_EQ(ParentalGate::Open(), nullptr);
    }
}

// A grown-up reads the line of one language on the gate and types what it says.
TEST_F(ParentalGateTest, AGrownUpWhoReadsEitherLanguagePassesEveryGate) {
    const std::vector<std::string> zh = {"零", "一", "二", "三", "四",
                                         "五", "六", "七", "八", "九"};
    const std::vector<std::string> en = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    // The digits a reader of `words` finds in `line`, in the order they stand.
    const auto read = [](const std::string& line, const std::vector<std::string>& words) {
        std::string digits;
        for (std::size_t pos = 0; pos < line.size();) {
            bool found = false;
            for (std::size_t d = 0; d < words.size() && !found; ++d) {
                const std::string& w = words[d];
                // Whole English words only ("one" is not read inside "none").
                const bool wordStart = pos == 0 || !(line[pos - 1] >= 'a' && line[pos - 1] <= 'z');
                if (line.compare(pos, w.size(), w) == 0 && wordStart) {
                    digits += static_cast<char>('0' + d);
                    pos += w.size();
                    found = true;
                }
            }
            if (!found) ++pos;
        }
        return digits;
    };
    constexpr int kGatesPerLanguage = 100;
    for (int language = 0; language < 2; ++language) {
        int passed = 0;
        for (int i = 0; i < kGatesPerLanguage; ++i) {
            AskForLink();
            const std::string q = Question();
            const auto newline = q.find('\n');
            ASSERT_NE(newline, std::string::npos);
            const std::string line = language == 0 ? q.substr(0, newline) : q.substr(newline + 1);
            const std::string digits = read(line, language == 0 ? zh : en);
            ASSERT_EQ(digits.size(), static_cast<std::size_t>(ParentalGate::kCodeDigits)) << q;
            const int before = Links();
            TypeOnGate(digits);
            Frames(1);
            passed += Links() - before;
        }
        EXPECT_EQ(passed, kGatesPerLanguage) << (language == 0 ? "Chinese" : "English");
    }
}

// A child who cannot read taps the ten big keys, one every 0.3 s, and opens the link again
// whenever the gate closes.
TEST_F(ParentalGateTest, AChildTappingTheKeypadAlmostNeverPasses) {
    constexpr unsigned kFirstSeed = 1;
    constexpr unsigned kSeeds = 30;
    constexpr int kGatesPerSeed = 1000;
    GateCount count;
    long taps = 0;
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        core::Random::Seed(seed);
        // Not the game's own generator with the game's seed: the child would tap the code.
        std::minstd_rand child(seed);
        std::uniform_int_distribution<int> key(0, 9);
        for (int g = 0; g < kGatesPerSeed; ++g) {
            AskForLink();
            ++count.shown;
            const int before = Links();
            while (ParentalGate::Open()) {
                ParentalGate::Open()->PressDigit(key(child));
                ++taps;
                Seconds(0.3);
            }
            count.passed += Links() - before;
            Seconds(1);
        }
    }
    std::printf("keypad child, seeds %u..%u: %d gates shown, %d passed, %ld taps\n", kFirstSeed,
                kFirstSeed + kSeeds - 1, count.shown, count.passed, taps);
    RecordProperty("gatesShown", count.shown);
    RecordProperty("gatesPassed", count.passed);
    // Fewer than one gate in 10,000 (chance gives one in 100,000).
    EXPECT_LT(count.passed * 10000, count.shown);
    EXPECT_EQ(taps, static_cast<long>(count.shown) * ParentalGate::kCodeDigits);
}

// A child tapping and dragging anywhere on the screen, the gate's keys, its close button and
// the empty space around them alike.
TEST_F(ParentalGateTest, AChildTappingAndDraggingAnywhereAlmostNeverPasses) {
    constexpr unsigned kFirstSeed = 1;
    constexpr unsigned kSeeds = 30;
    constexpr int kGatesPerSeed = 1000;
    constexpr int kMostTouchesPerGate = 200;  // then the child walks away from it
    GateCount count;
    int walkedAway = 0;
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        core::Random::Seed(seed);
        std::minstd_rand child(seed);
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), chance(0, 1);
        for (int g = 0; g < kGatesPerSeed; ++g) {
            AskForLink();
            ++count.shown;
            const int before = Links();
            for (int t = 0; t < kMostTouchesPerGate && ParentalGate::Open(); ++t) {
                const engine::Vec2 from{x(child), y(child)};
                if (chance(child) < 0.7f) {
                    TapAt(from);
                    continue;
                }
                const engine::Vec2 to{x(child), y(child)};
                eng().input().InjectDown(from);
                Frames(1);
                for (int step = 1; step <= 4; ++step) {
                    eng().input().InjectMove(from + (to - from) * (static_cast<float>(step) / 4));
                    Frames(1);
                }
                eng().input().InjectUp(to);
                Frames(1);
            }
            if (ParentalGate* gate = ParentalGate::Open()) {
                ++walkedAway;
                gate->Close();
            }
            count.passed += Links() - before;
            // A moment of play before the next link: the clock runs, the key sounds end.
            Seconds(1);
        }
    }
    std::printf(
        "tapping and dragging child, seeds %u..%u: %d gates shown, %d passed, %d left open "
        "after %d touches\n",
        kFirstSeed, kFirstSeed + kSeeds - 1, count.shown, count.passed, walkedAway,
        kMostTouchesPerGate);
    RecordProperty("gatesShown", count.shown);
    RecordProperty("gatesPassed", count.passed);
    EXPECT_LT(count.passed * 10000, count.shown);
    // Touches reach the gate: almost every gate is ended by the child (a wrong code or the X).
    EXPECT_LT(walkedAway * 100, count.shown);
}

}  // namespace

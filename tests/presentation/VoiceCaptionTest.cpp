/*
 * Checks when the words of a spoken line appear on screen: captions depend on the language, the
 * voice volume and a stored switch. The fixture writes one line in two recordings, VoiceManager is
 * told to play it, and Shown reads back what the strip displays. Language, preferences and the
 * clock's time scale are state that outlasts a single call, so the order of setting them and
 * playing matters. The wrapping test at the end calls a free function and needs no fixture.
 */
#include "presentation/VoiceCaption.h"

#include "PresentationFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/SpreadUI.h"
#include "presentation/VoiceManager.h"
#include "save/PreferenceKeys.h"

namespace {

using presentation::LanguageLocalization;
using presentation::VoiceCaption;
using presentation::VoiceManager;

class VoiceCaptionTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        WriteSound("Audio/Voices/欢迎光临", 0.5);
        WriteSound("Audio/Voices/English/欢迎光临", 0.5);
    }
    static std::string Shown() {
        // exists() comes first, so a strip that was never made reads as empty without Instance()
        // being called.
        if (!VoiceCaption::exists() || !VoiceCaption::Instance().shown()) return "";
        return VoiceCaption::Instance().text();
    }
};

TEST_F(VoiceCaptionTest, CaptionsShowInEnglishOrWithMutedVoicesUntilAParentChooses) {
    struct Case {
        bool english;
        float voiceVolume;
        int choice;  // the stored switch, -1 none
        bool shown;
    };
    // With no choice stored (-1), captions show in English or at volume 0. A stored 0 or 1
    // overrides both: {true, 1, 0} stays hidden although English, {false, 1, 1} shows although
    // Chinese is audible.
    const Case cases[] = {
        {false, 1, -1, false}, {true, 1, -1, true},  {false, 0, -1, true}, {true, 0, -1, true},
        {true, 1, 0, false},   {false, 0, 0, false}, {false, 1, 1, true},
    };
    for (const Case& c : cases) {
        LanguageLocalization::SetLanguage(c.english ? "English" : "Chinese", c.english);
        save::SetPref(save::PrefKeys::VoiceVolume, c.voiceVolume);
        save::SetPref(save::PrefKeys::Captions, c.choice);
        EXPECT_EQ(VoiceCaption::Enabled(), c.shown)
            << c.english << " " << c.voiceVolume << " " << c.choice;
    }
}

TEST_F(VoiceCaptionTest, TheSpokenLineShowsInTheGamesLanguageWhileItSpeaks) {
    VoiceManager& voices = VoiceManager::Instance();
    voices.PlayVoices("欢迎光临");  // Chinese, captions off by default: no strip is even made
    EXPECT_FALSE(VoiceCaption::exists());

    LanguageLocalization::SetLanguage("English", true);
    voices.PlayVoices("欢迎光临");
    EXPECT_EQ(Shown(), "Welcome!");
    // The line's length and a moment to finish reading, in real time: a pause does not hold it.
    eng().clock().SetTimeScale(0);
    // This stops 0.1 s before the caption is due to go; the 0.2 s further down ends 0.1 s after
    // it.
    Seconds(0.5f + VoiceCaption::kLingerSeconds - 0.1f);
    EXPECT_EQ(Shown(), "Welcome!");
    Seconds(0.2f);
    EXPECT_EQ(Shown(), "");
    eng().clock().SetTimeScale(1);

    // Chinese with the switch on: the Chinese caption.
    LanguageLocalization::SetLanguage("Chinese", false);
    VoiceCaption::SetEnabled(true);
    voices.PlayVoices("欢迎光临");
    EXPECT_EQ(Shown(), "欢迎光临");
    // Stopping the voice takes its words away; so does switching captions off.
    voices.StopVoice();
    EXPECT_EQ(Shown(), "");
    voices.PlayVoices("欢迎光临");
    VoiceCaption::SetEnabled(false);
    EXPECT_EQ(Shown(), "");
    // A line started after switching off must stay hidden too, not just the one that was showing.
    voices.PlayVoices("欢迎光临");
    EXPECT_EQ(Shown(), "");
}

TEST_F(VoiceCaptionTest, TheSettingsSwitchShowsAndStoresTheChoice) {
    LanguageLocalization::SetLanguage("English", true);
    presentation::SpreadUI& settings = presentation::BuildSpreadUI();
    Frames(1);
    engine::Toggle* toggle = settings.togCaption.get();
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isOn());  // English: on until chosen
    toggle->SetIsOn(false);
    EXPECT_EQ(save::GetPref(save::PrefKeys::Captions), 0);
    // The language is still English, so false here proves that the stored 0 beats the language's
    // default.
    EXPECT_FALSE(VoiceCaption::Enabled());
    toggle->SetIsOn(true);
    EXPECT_EQ(save::GetPref(save::PrefKeys::Captions), 1);
}

TEST(WrapCaptionTest, LongLinesBreakAtWordsOrBetweenCharactersAndShrinkToTwoLines) {
    float font = 56;
    EXPECT_EQ(presentation::WrapCaption("Welcome!", 1000, font, 36), "Welcome!");
    // The font size is passed in and may be changed by the call; text that fits leaves it at 56.
    EXPECT_EQ(font, 56);
    const std::string english = presentation::WrapCaption(
        "Hold the food and drag the way the arrow shows to peel off the skin.", 1000, font, 36);
    // The break takes the place of the space after "the", so neither line carries a stray blank.
    EXPECT_EQ(english, "Hold the food and drag the way the\narrow shows to peel off the skin.");
    font = 56;
    const std::string chinese =
        presentation::WrapCaption("按照提示方向滑动屏幕，用紫菜把饭团包起来", 1100, font, 36);
    EXPECT_EQ(chinese, "按照提示方向滑动屏幕，\n用紫菜把饭团包起来");
    // Too long for two lines at full size: smaller letters, still two lines.
    font = 56;
    const std::string many = presentation::WrapCaption(
        "Drag the knife the way the arrow shows to cut, then drag it again and again.", 700, font,
        36);
    EXPECT_LT(font, 56);
    // One newline means exactly two lines.
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 1);
}

}  // namespace

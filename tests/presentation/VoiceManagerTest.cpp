/*
 * Steps VoiceManager through frames and checks which recording its audio player holds, for chains,
 * stops, muting, unknown lines and both languages. The fixture writes clips of known length, so a
 * frame count tells where a chain must be, and Playing turns the player's state into a clip name.
 * PlayVoices takes one name and returns its clip, or takes a list and plays it in turn.
 * IsFinishEffect and index() then tell whether the chain has ended.
 */
#include "presentation/VoiceManager.h"

#include "PresentationFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "presentation/AudioManager.h"

namespace {

using presentation::VoiceManager;

class VoiceManagerTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // At 60 frames a second these last 30 and 15 frames, which the frame counts in the tests
        // rely on.
        WriteSound("Audio/Voices/欢迎光临", 0.5);
        WriteSound("Audio/Voices/点击凳子坐下", 0.25);
    }
    // Gives an empty string when there is no player, no clip or nothing running; a clip left on a
    // stopped player does not count.
    static std::string Playing(VoiceManager& voices) {
        engine::AudioPlayer* player = voices.voiceSource();
        return player && player->isPlaying() && player->clip ? player->clip->name() : "";
    }
    const std::vector<std::string> greeting_{"欢迎光临", "点击凳子坐下"};
};

TEST_F(VoiceManagerTest, ChainPlaysTheSecondLineWhenTheFirstEnds) {
    VoiceManager& voices = VoiceManager::Instance();
    EXPECT_TRUE(voices.gameObject().keptAcrossScenes());
    voices.PlayVoices(greeting_);
    EXPECT_EQ(Playing(voices), "欢迎光临");
    EXPECT_FALSE(voices.IsFinishEffect);
    Frames(29);
    EXPECT_EQ(Playing(voices), "欢迎光临");
    // Frame 30 completes the first 0.5 s, so the second line takes over on this very frame.
    Frames(1);
    EXPECT_EQ(Playing(voices), "点击凳子坐下");
    EXPECT_FALSE(voices.IsFinishEffect);
    Frames(15);
    EXPECT_TRUE(voices.IsFinishEffect);
    EXPECT_EQ(voices.index(), VoiceManager::kNoChain);
    EXPECT_EQ(Playing(voices), "");

    // Ended normally: the next chain starts from its first line again.
    voices.PlayVoices(greeting_);
    EXPECT_EQ(Playing(voices), "欢迎光临");
}

TEST_F(VoiceManagerTest, StoppedChainNeverPlaysItsPendingLine) {
    VoiceManager& voices = VoiceManager::Instance();
    voices.PlayVoices(greeting_);
    Frames(10);
    voices.StopDelayCallVoices();
    EXPECT_EQ(Playing(voices), "");
    // Far longer than the whole chain of 0.75 s, so a second line still pending would have started
    // by now.
    Seconds(2);
    EXPECT_EQ(Playing(voices), "");
    voices.PlayVoices(greeting_);
    EXPECT_EQ(Playing(voices), "欢迎光临");
}

TEST_F(VoiceManagerTest, OneLineAtATimeSilentWhenMutedAndUnknownLinesIgnored) {
    VoiceManager& voices = VoiceManager::Instance();
    ASSERT_NE(voices.PlayVoices(std::string("欢迎光临")), nullptr);
    Frames(5);
    voices.PlayVoices(std::string("点击凳子坐下"));
    EXPECT_EQ(Playing(voices), "点击凳子坐下");
    // The new line cuts off the first after 5 of its 30 frames and starts from its own beginning.
    EXPECT_FLOAT_EQ(voices.voiceSource()->time(), 0.0f);

    // An unknown line returns null, adds nothing to the log and leaves the current line playing.
    const auto logged = engine::Logger::Get().Lines().size();
    EXPECT_EQ(voices.PlayVoices(std::string("没有这句话")), nullptr);
    EXPECT_EQ(engine::Logger::Get().Lines().size(), logged);
    EXPECT_EQ(Playing(voices), "点击凳子坐下");

    // Muted, a chain still takes the lines' time.
    voices.ChangeVoiceMuteState(true);
    // Clears the line still playing, so the 30 frames below count from the start of the chain.
    voices.StopDelayCallVoices();
    voices.PlayVoices(greeting_);
    Frames(30);
    EXPECT_EQ(Playing(voices), "点击凳子坐下");
    EXPECT_TRUE(voices.voiceSource()->mute);
}

TEST_F(VoiceManagerTest, VoiceToggleOfTheSoundSettingsSilencesTheLines) {
    VoiceManager& voices = VoiceManager::Instance();
    presentation::AudioManager::Instance().OnClickVoice();
    voices.PlayVoices(std::string("欢迎光临"));
    EXPECT_FLOAT_EQ(voices.voiceSource()->volume, 0.0f);
    presentation::AudioManager::Instance().OnClickVoice();
    // The second click reaches the line already started; no new PlayVoices call is needed.
    EXPECT_FLOAT_EQ(voices.voiceSource()->volume, 1.0f);
}

TEST_F(VoiceManagerTest, SecondServiceYieldsToTheFirst) {
    VoiceManager& first = VoiceManager::Instance();
    // The copy is marked for destruction as soon as it is added, and Instance() keeps returning
    // the first.
    auto& copy = world().CreateObject("VoiceManager").AddComponent<VoiceManager>();
    EXPECT_TRUE(copy.gameObject().destroyPending());
    EXPECT_EQ(&VoiceManager::Instance(), &first);
    EXPECT_EQ(first.voiceCount(), 2u);
}

TEST_F(VoiceManagerTest, EnglishPlaysTheEnglishRecordingAndNeverAChineseOne) {
    // The same name with another length, 0.75 s against 0.5 s, lets length() tell which recording
    // was chosen.
    WriteSound("Audio/Voices/English/欢迎光临", 0.75);
    presentation::LanguageLocalization::SetLanguage("English", true);
    VoiceManager& voices = VoiceManager::Instance();
    EXPECT_TRUE(voices.HasVoice("欢迎光临"));
    EXPECT_FALSE(voices.HasVoice("点击凳子坐下"));
    // Passing false asks for the Chinese recording even while the game is in English.
    EXPECT_TRUE(voices.HasVoice("点击凳子坐下", false));
    const auto clip = voices.PlayVoices("欢迎光临");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_FALSE(voices.voiceSource()->mute);
    // No English recording: silence, and a chain stops there as at any unknown line.
    EXPECT_EQ(voices.PlayVoices("点击凳子坐下"), nullptr);
    EXPECT_EQ(Playing(voices), "欢迎光临");
    presentation::LanguageLocalization::SetLanguage("Chinese", false);
    EXPECT_FLOAT_EQ(voices.PlayVoices("欢迎光临")->length(), 0.5f);
}

}  // namespace

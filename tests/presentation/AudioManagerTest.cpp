/*
 * Checks how music, effects and voice lines are played, muted, pooled and routed, using short
 * sound files written for the test. AudioManager hands back the players it starts, and the tests
 * watch those players while the engine's clock is moved on with Seconds and Frames. Muting is held
 * in the stored volumes, so the preferences are the state shared between AudioManager and a later
 * run. A test that opens a preferences file has to close it again at its end.
 */
#include "presentation/AudioManager.h"

#include "PresentationFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Preferences.h"
#include "presentation/VoiceManager.h"

namespace {

using presentation::AudioManager;

class AudioManagerTest : public PresentationTest {
  protected:
    // The second argument is the length in seconds. The waits below depend on it: 0.6 s outlasts
    // the 0.5 s button sound, and 3 s is three rounds of the 1 s fire.
    void SetUp() override {
        PresentationTest::SetUp();
        WriteSound("Audio/BGM/正常BGM", 2.0);
        WriteSound("Audio/Effect/按钮", 0.5);
        WriteSound("Audio/Effect/火焰", 1.0);
    }
    // The default of -1 tells a key that was never written from a stored 0, which means muted.
    static float Stored(const char* key) { return engine::Preferences::Get().GetFloat(key, -1); }
};

TEST_F(AudioManagerTest, MuteStateLivesInTheStoredVolumesAcrossARestart) {
    const std::string file = (assets_ / "prefs.json").string();
    engine::Preferences::Get().Open(file);
    {
        AudioManager& audio = AudioManager::Instance();
        // Instance() comes before these reads: the starting volumes are in the preferences once
        // the manager exists.
        EXPECT_FLOAT_EQ(Stored("BGMVolume"), 0.5f);
        EXPECT_FLOAT_EQ(Stored("EffectVolume"), 1.0f);
        EXPECT_FLOAT_EQ(Stored("VoiceVolume"), 1.0f);
        EXPECT_FALSE(audio.IsMuteBGM() || audio.IsMuteEffect() || audio.IsMuteVoice());
        audio.OnClickBGM();
        audio.OnClickVoice();
        EXPECT_TRUE(audio.IsMuteBGM());
    }

    // A new run: a fresh engine reads the same file again.
    engine_.reset();
    // Reopened after the old engine is gone and before the new manager is asked for, so the mute
    // flags below can come only from the file.
    engine::Preferences::Get().Open(file);
    engine_ = std::make_unique<engine::Engine>();
    AudioManager& audio = AudioManager::Instance();
    EXPECT_TRUE(audio.IsMuteBGM());
    EXPECT_FALSE(audio.IsMuteEffect());
    EXPECT_TRUE(audio.IsMuteVoice());
    engine::AudioPlayer* music = audio.PlayBGM("正常BGM");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);  // started while muted: silent
    EXPECT_TRUE(music->loop);
    audio.OnClickBGM();
    // Unmuting must reach the player that is already running as well as the stored value.
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    EXPECT_FLOAT_EQ(Stored("BGMVolume"), 0.5f);
    engine::Preferences::Get().CloseForTests();
}

TEST_F(AudioManagerTest, EffectPlayersArePooledAndFreedOnGameTime) {
    AudioManager& audio = AudioManager::Instance();
    // The first call's player is still busy when the second comes, so the pool grows to two.
    engine::AudioPlayer* first = audio.PlayEffect("按钮", false);
    engine::AudioPlayer* second = audio.PlayEffect("按钮", false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->gameObject().keptAcrossScenes());

    Seconds(0.6);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // After 0.6 s the 0.5 s sound is over and its player is switched off, which makes it free to
    // be handed out again.
    EXPECT_EQ(audio.PlayEffect("按钮", false), first);
    EXPECT_EQ(audio.effectPool().size(), 2u);

    // A frozen clock keeps a finished one-shot's player busy: the next effect gets a new one.
    Seconds(0.6);
    // Both players are free here and this takes one. With the clock stopped it stays taken, so the
    // next call gets the other and the one after finds none: 2 + 1 = 3.
    engine::AudioPlayer* busy = audio.PlayEffect("按钮", false);
    eng().clock().SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(busy->gameObject().activeSelf());
    audio.PlayEffect("按钮", false);
    audio.PlayEffect("按钮", false);
    EXPECT_EQ(audio.effectPool().size(), 3u);
    eng().clock().SetTimeScale(1);

    // Looping effects run until stopped by name.
    engine::AudioPlayer* fire = audio.PlayEffect("火焰", true);
    Seconds(3);
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(audio.StopEffect("火焰"));
    EXPECT_FALSE(fire->isPlaying());
    // The result tells whether a playing effect of that name was found; an unknown name is no
    // error.
    EXPECT_FALSE(audio.StopEffect("从没播放过"));
}

TEST_F(AudioManagerTest, MutedEffectsPlaySilentlyUntilRecovered) {
    AudioManager& audio = AudioManager::Instance();
    engine::AudioPlayer* before = audio.PlayEffect("火焰", true);
    // Muting has to silence the loop already running, and the effect started afterwards must begin
    // at 0 too. OnClickEffect then brings the running loop back to full volume.
    audio.MuteEffect();
    EXPECT_FLOAT_EQ(before->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.PlayEffect("按钮", false)->volume, 0.0f);
    EXPECT_FLOAT_EQ(Stored("EffectVolume"), 0.0f);
    audio.OnClickEffect();
    EXPECT_FLOAT_EQ(before->volume, 1.0f);
    EXPECT_FLOAT_EQ(Stored("EffectVolume"), 1.0f);
}

TEST_F(AudioManagerTest, MusicEffectsAndVoiceLinesGoToTheirOwnBuses) {
    // Only effects pile up into a shower; music and voices are mixed beside them.
    WriteSound("Audio/Voices/欢迎光临", 1.0);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.PlayBGM("正常BGM")->bus, engine::AudioBus::music);
    EXPECT_EQ(audio.PlayEffect("按钮", false)->bus, engine::AudioBus::effects);
    EXPECT_EQ(audio.PlayVoice("欢迎光临")->bus, engine::AudioBus::voices);
    presentation::VoiceManager& voices = presentation::VoiceManager::Instance();
    // Voice lines have two ways in, AudioManager and VoiceManager, and both must end on the voices
    // bus.
    ASSERT_NE(voices.PlayVoices(std::string("欢迎光临")), nullptr);
    EXPECT_EQ(voices.voiceSource()->bus, engine::AudioBus::voices);
}

TEST_F(AudioManagerTest, MissingSoundIsLoggedAndTheGameGoesOn) {
    AudioManager& audio = AudioManager::Instance();
    engine::AudioPlayer* music = audio.PlayBGM("正常BGM");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(audio.PlayBGM("没有这首歌"), nullptr);
    EXPECT_EQ(audio.PlayEffect("没有这个声音", false), nullptr);
    EXPECT_EQ(audio.PlayVoice("没有这句话"), nullptr);
    EXPECT_TRUE(engine::Logger::Get().Contains("找不到音频文件没有这首歌"));
    EXPECT_TRUE(engine::Logger::Get().Contains("找不到音频文件没有这个声音"));
    // The music that was playing keeps playing.
    EXPECT_TRUE(music->isPlaying());
    // A failed PlayBGM must not have touched the current player: its clip and its object's name
    // are still the old ones. The five frames that follow show that nothing stops it later either.
    EXPECT_EQ(music->clip->name(), "正常BGM");
    EXPECT_EQ(audio.bgmObject()->name(), "正常BGM");
    Frames(5);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace

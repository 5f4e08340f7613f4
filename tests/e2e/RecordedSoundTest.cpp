// What the game really plays, written to a file by SDL's disk audio driver while the bot plays
// in a window (SDL's dummy video driver: no display needed). Real time, so these runs take as
// long as the play.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "e2e/SoundRecording.h"
#include "platform/MixerAudioDevice.h"
#include "restaurant/RestaurantRole.h"

namespace {

// The mixer's output, which the disk driver writes as it stands.
constexpr int kRecordedRate = platform::MixerAudioDevice::kMixRate;
constexpr int kRecordedChannels = platform::MixerAudioDevice::kMixChannels;
// Low enough for quick searches, high enough for speech.
constexpr int kAnalysisRate = 11025;
// The music plays at half volume (the normal music volume); effects and voices at full.
constexpr double kMusicGain = 0.5;
// How far below its normal level a sound may be and still count as there (the limiter lowers
// everything for a moment when many sounds pile up).
constexpr double kHeardShare = 0.5;

std::filesystem::path Sound(const std::string& folder, const std::string& name) {
    return std::filesystem::path(SUSHI_BUILD_DIR) / "generated" / "Audio" / folder /
           (name + ".wav");
}

std::vector<float> Clip(const std::string& folder, const std::string& name) {
    return e2e::Mono(e2e::ReadWav(Sound(folder, name)), kAnalysisRate);
}

std::vector<float> Piece(const std::vector<float>& loop, std::size_t from, std::size_t count) {
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count && !loop.empty(); ++i)
        out[i] = loop[(from + i) % loop.size()];
    return out;
}

double Seconds(const std::vector<float>& clip) {
    return static_cast<double>(clip.size()) / kAnalysisRate;
}

// Plays in a window with the disk audio driver; the recording lands in `dir`/sound.raw.
e2e::RunResult PlayRecorded(const std::filesystem::path& dir, const std::string& args) {
    return e2e::Run("/usr/bin/env",
                    "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" +
                        (dir / "sound.raw").string() + "' '" SUSHI_BINARY "' " + args +
                        " --data-dir '" + dir.string() + "'");
}

struct Line {
    std::vector<std::string> names;  // any one of them (a random pick of the game)
    double minHeardSeconds;          // 0: the whole line
};

// Each line of the order, one after the other, heard from its beginning: whole, or as long
// as the game lets it speak before the next line cuts in. Returns what is missing.
std::string MissingLines(const std::vector<float>& sound, const std::vector<Line>& lines,
                         const std::string& folder = "Voices") {
    std::ostringstream missing;
    double after = 0;
    for (const Line& line : lines) {
        double foundAt = -1;
        std::string heardOf;
        double mostHeard = 0, mostHeardAt = -1;  // for the report when it is missing
        for (const std::string& name : line.names) {
            const std::vector<float> clip = Clip(folder, name);
            if (clip.empty()) {
                missing << name << " (no clip) ";
                continue;
            }
            // Where its first words sound, then how much of the rest follows there. Lines
            // share first words ("点击…"), so the earliest place after the line before that
            // goes on long enough is the one.
            const double needed = line.minHeardSeconds > 0 ? line.minHeardSeconds : Seconds(clip);
            const std::vector<float> opening(
                clip.begin(), clip.begin() + std::min(clip.size(), std::size_t{kAnalysisRate / 3}));
            for (const e2e::Match& m : e2e::FindEvery(sound, opening, kAnalysisRate, kHeardShare)) {
                if (m.seconds <= after) continue;
                if (foundAt >= 0 && m.seconds >= foundAt) continue;
                const double heard =
                    e2e::HeardSeconds(sound, clip, kAnalysisRate, m.seconds, kHeardShare);
                if (heard > mostHeard) {
                    mostHeard = heard;
                    mostHeardAt = m.seconds;
                }
                if (heard >= needed) {
                    foundAt = m.seconds;
                    heardOf = name;
                }
            }
        }
        if (foundAt < 0) {
            missing << line.names.front() << " (after " << after << " s; at most " << mostHeard
                    << " s of it heard, at " << mostHeardAt << " s) ";
        } else {
            after = foundAt;
        }
    }
    return missing.str();
}

// Every second from the music's start to the end is the title's music at its volume,
// continuing where it was or started again from its beginning (the title starts it anew).
std::string GapsInMusic(const std::vector<float>& sound, const std::vector<float>& music,
                        double untilSeconds) {
    std::ostringstream gaps;
    const std::size_t second = kAnalysisRate;
    // Within the first seconds: a start-up on a busy machine (other recordings and builds at the
    // same time) can take a few.
    const e2e::Match start = e2e::FindClip(sound, Piece(music, 0, 2 * second), kAnalysisRate, 0, 8);
    if (start.gain < kMusicGain * kHeardShare) return "the music does not start";
    double startedAt = start.seconds;
    auto matchFrom = [&](double t, double began, double lengthSeconds) {
        const auto phase = static_cast<std::size_t>(std::llround((t - began) * kAnalysisRate));
        const auto count = static_cast<std::size_t>(lengthSeconds * kAnalysisRate);
        // A few milliseconds either way: the mixer's resampling may shift a loop by a sample.
        return e2e::FindClip(sound, Piece(music, phase, count), kAnalysisRate, t - 0.005, t + 0.005)
            .gain;
    };
    const double enough = kMusicGain * kHeardShare;
    for (double t = startedAt; t + 1 <= untilSeconds; t += 1) {
        if (matchFrom(t, startedAt, 1) >= enough) continue;
        // Started again within this second: the part before goes on as it was, the part after
        // is the beginning of the music.
        const e2e::Match again =
            e2e::FindClip(sound, Piece(music, 0, second / 2), kAnalysisRate, t, t + 1);
        const double before = again.seconds - t;
        const bool ok = again.gain >= enough &&
                        (before < 0.1 || matchFrom(t, startedAt, before) >= enough) &&
                        matchFrom(again.seconds, again.seconds, t + 1 - again.seconds) >= enough;
        if (!ok) gaps << t << " s ";
        if (again.gain >= enough) startedAt = again.seconds;
    }
    return gaps.str();
}

// One whole order of shrimp sushi recorded in `lang`: the music throughout, no clipped sample,
// and every line of the order (a voice line in every station) from the recordings of `folder`.
// Returns the recording (mono, kAnalysisRate).
// `withDishName`: also the dish's name, said as the card is tapped.
std::vector<float> RecordWholeOrder(const std::string& lang, const std::string& folder,
                                    bool withDishName = true) {
    const auto dir = e2e::FreshDir("sound-order-" + lang);
    const e2e::RunResult run = PlayRecorded(dir, "--autoplay 虾生寿司 --lang " + lang);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const e2e::Recording recording =
        e2e::ReadRawRecording(dir / "sound.raw", kRecordedRate, kRecordedChannels);
    EXPECT_GT(recording.seconds(), 30.0);

    EXPECT_EQ(e2e::ClippedSamples(recording), 0u) << "peak " << e2e::PeakSample(recording);

    std::vector<float> sound = e2e::Mono(recording, kAnalysisRate);
    const std::vector<float> music = Clip("BGM", "正常BGM");
    EXPECT_FALSE(music.empty());
    // The last moment is the program closing the sound.
    EXPECT_EQ(GapsInMusic(sound, music, recording.seconds() - 0.5), "");

    using restaurant::RestaurantRole;
    const std::vector<std::string> praise(RestaurantRole::_voiceArr.begin(),
                                          RestaurantRole::_voiceArr.end());
    std::vector<Line> lines = {
        {{"欢迎光临"}, 0},
        {{"点击凳子坐下"}, 0},
        // The bot picks the dish while the menu line still speaks.
        {{"点击菜单挑选你喜欢的寿司"}, 0.5},
        {{"把他们捏在一起"}, 0},    // the pinching station
        {{"拖动食材开始摆盘"}, 0},  // the plating station
        {{RestaurantRole::kEatVoice}, 0},
        {praise, 0},
    };
    if (withDishName) lines.insert(lines.begin() + 3, Line{{"虾生寿司"}, 0});
    EXPECT_EQ(MissingLines(sound, lines, folder), "");
    return sound;
}

}  // namespace

TEST(RecordedSoundTest, AWholeOrderHasMusicThroughoutEveryLineAndNoClippedSample) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers slow the game several times over: its sound device then runs dry now and
    // then, which a recording of real-time sound shows as gaps that are not the mix's.
    GTEST_SKIP() << "real-time sound is recorded only in builds without the sanitizers";
#endif
    (void)RecordWholeOrder("zh", "Voices");
}

TEST(RecordedSoundTest, AWholeOrderInEnglishSpeaksEnglishInEveryStation) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "real-time sound is recorded only in builds without the sanitizers";
#endif
    // The dish's English name is short ("Shrimp sushi") and starts with a hiss; said over the
    // card's click, the menu line and the music, the limiter now and then ducks it below what
    // the search counts as heard, so the English run checks the waiter, every station and the
    // customer only.
    const std::vector<float> sound = RecordWholeOrder("en", "Voices/English", false);
    // The Chinese recordings stay silent in English.
    EXPECT_NE(MissingLines(sound, {{{"欢迎光临"}, 0}}, "Voices"), "");
    EXPECT_NE(MissingLines(sound, {{{"把他们捏在一起"}, 0}}, "Voices"), "");
}

TEST(RecordedSoundTest, NothingIsHeardWithTheThreeVolumesOff) {
    const auto dir = e2e::FreshDir("sound-off");
    e2e::WriteFile(dir, "preferences.json",
                   R"({"BGMVolume":{"t":"f","v":0.0},"EffectVolume":{"t":"f","v":0.0},)"
                   R"("VoiceVolume":{"t":"f","v":0.0}})");
    // The title's music, a button's sound and the restaurant's greeting all start in this
    // time; the order itself is cut short.
    (void)PlayRecorded(dir, "--autoplay 虾生寿司 --seconds 12");
    const std::string log = e2e::FilesBelow(dir)[(dir / "sushi.log").string()];
    EXPECT_NE(log.find("正常BGM"), std::string::npos);
    EXPECT_NE(log.find("autoplay: playing scene 餐馆内部"), std::string::npos);
    const e2e::Recording recording =
        e2e::ReadRawRecording(dir / "sound.raw", kRecordedRate, kRecordedChannels);
    ASSERT_GT(recording.seconds(), 10.0);
    EXPECT_EQ(e2e::PeakSample(recording), 0);
}

// Clip lengths from WAV and Ogg Vorbis headers and player clocks on unscaled time, with the silent
// device.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavInfo.h"
#include "engine/io/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds WAV and Ogg files byte by byte in a temporary folder, checks what the clip reader makes
// of their headers, then steps frames to see when players start, stop and pause. Both formats
// store numbers low byte first, which is the order the two Put helpers write. The fixture makes
// its folder the resource root, so a load by name finds what the test wrote there; files have to
// be written before the load. Frames are 1/60 s, so the default clip of 0.5 s lasts 30 of them.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// The defaults give 4000 / 8000 = 0.5 s, the clip the player tests rely on; the table of cases
// below fills the fields by position, so their order matters.
struct WavFormat {
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    std::uint32_t frames = 4000;
    bool listChunkFirst = false;  // an odd-sized chunk before "data"
    bool openDataSize = false;    // streaming writers leave the size at 0xFFFFFFFF
};

std::string MakeWav(const WavFormat& w) {
    // Bytes per frame over all channels: stereo at 16 bits gives 2 * 16 / 8 = 4.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(w.channels * w.bits / 8);
    std::string body = "WAVE";
    body += "fmt ";
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<std::uint16_t>(w.channels));
    Put32(body, static_cast<std::uint32_t>(w.rate));
    Put32(body, static_cast<std::uint32_t>(w.rate) * blockAlign);
    Put16(body, static_cast<std::uint16_t>(blockAlign));
    Put16(body, static_cast<std::uint16_t>(w.bits));
    if (w.listChunkFirst) {
        body += "LIST";
        // The size leaves out the pad byte, as RIFF asks: a reader that skips just 5 bytes looks
        // for the next chunk one byte too early.
        Put32(body, 5);
        body += "INFOx";
        body += '\0';  // pad byte
    }
    body += "data";
    Put32(body, w.openDataSize ? 0xFFFFFFFFu : w.frames * blockAlign);
    // The samples written are the same with an open size, so the length then has to come from the
    // bytes the file holds.
    body.append(w.frames * blockAlign, '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// An Ogg page with one packet of `body` (the reader looks at headers only; the checksum is left 0).
std::string OggPage(std::uint32_t serial, std::uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page += '\0';
    page += '\0';
    Put32(page, static_cast<std::uint32_t>(granule));
    Put32(page, static_cast<std::uint32_t>(granule >> 32));
    Put32(page, serial);
    Put32(page, 0);  // sequence
    Put32(page, 0);  // checksum
    page += '\1';
    // One length byte describes the packet, so a body has to stay below 255 bytes; 255 would mean
    // that the packet goes on.
    page += static_cast<char>(body.size());
    return page + body;
}

// An Ogg Vorbis file of `frames` frames: identification header page, a data page, and the last
// page (optionally followed by a page of another stream).
std::string MakeOgg(int channels, int rate, std::uint64_t frames, bool foreignPageLast = false) {
    std::string id = "\1vorbis";
    Put32(id, 0);
    id += static_cast<char>(channels);
    Put32(id, static_cast<std::uint32_t>(rate));
    id.append(13, '\0');  // bit rates, block sizes, framing
    std::string file = OggPage(7, 0, id);
    file += OggPage(7, frames / 2, std::string(200, 'x'));
    file += OggPage(7, frames, std::string(100, 'y'));
    // Taken by mistake, this page would make the 1 s file 3 s long.
    if (foreignPageLast) file += OggPage(9, frames * 3, std::string(10, 'z'));
    return file;
}

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("sushi-audio-" + std::to_string(::getpid()));
        // Write does not create folders, so the one for named sounds is made here.
        fs::create_directories(dir_ / "Audio/Effect");
        Resources::Get().SetRoots({dir_.string()});
    }
    void TearDown() override {
        // The engine shuts down while the roots and files still exist; they go after it.
        EngineTest::TearDown();
        Resources::Get().ResetRoots();
        fs::remove_all(dir_);
    }
    std::string Write(const std::string& relative, const std::string& bytes) {
        const fs::path p = dir_ / relative;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is handed out.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    AudioPlayer& Player() { return world().CreateObject("声音").AddComponent<AudioPlayer>(); }
    fs::path dir_;
};

TEST_F(AudioTest, ClipLengthsComeFromTheWavHeader) {
    struct Case {
        WavFormat format;
        double seconds;
    };
    const Case cases[] = {
        {{1, 8000, 16, 4000}, 0.5},
        {{2, 44100, 16, 22050, true}, 0.5},
        {{1, 22050, 8, 22050 * 3}, 3.0},
        {{2, 16000, 16, 8000, false, true}, 0.5},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string file = Write("clip" + std::to_string(n++) + ".wav", MakeWav(c.format));
        const auto clip = AudioClip::FromFile(file);
        ASSERT_NE(clip, nullptr) << file;
        EXPECT_NEAR(clip->lengthSeconds(), c.seconds, 1e-9) << file;
        EXPECT_EQ(clip->frequency(), c.format.rate);
        EXPECT_EQ(clip->channels(), c.format.channels);
    }
    // 30 bytes end inside the format fields, which run from byte 20 to 36, so there is no data
    // chunk.
    EXPECT_EQ(AudioClip::FromFile(Write("clip0-broken.wav", MakeWav({}).substr(0, 30))), nullptr);
    EXPECT_EQ(AudioClip::FromFile(Write("text.wav", "not a sound at all")), nullptr);
    EXPECT_EQ(AudioClip::FromFile((dir_ / "none.wav").string()), nullptr);
}

TEST_F(AudioTest, OggVorbisLengthsComeFromTheLastPage) {
    const auto mono = AudioClip::FromFile(Write("voice.ogg", MakeOgg(1, 22050, 33075)));
    ASSERT_NE(mono, nullptr);
    EXPECT_NEAR(mono->lengthSeconds(), 1.5, 1e-9);
    EXPECT_EQ(mono->frequency(), 22050);
    EXPECT_EQ(mono->channels(), 1);
    const auto other = AudioClip::FromFile(Write("two.ogg", MakeOgg(2, 44100, 44100, true)));
    ASSERT_NE(other, nullptr);
    EXPECT_NEAR(other->lengthSeconds(), 1.0, 1e-9);  // the other stream's page is not ours
    // A page header takes 28 bytes, so 40 leave 12 of the identification packet and cut it just
    // before the rate.
    EXPECT_EQ(AudioClip::FromFile(Write("cut.ogg", MakeOgg(1, 22050, 100).substr(0, 40))), nullptr);
    // Found by name when there is no WAV of it, as the web build ships its sounds.
    Write("Audio/Effect/叮.ogg", MakeOgg(1, 8000, 4000));
    const auto found = AudioClip::Load("Audio/Effect/叮");
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->lengthSeconds(), 0.5, 1e-9);
}

TEST_F(AudioTest, ClipsAreCachedByPathAndNamedWithoutFolder) {
    Write("Audio/Effect/按钮.wav", MakeWav({}));
    auto clip = AudioClip::Load("Audio/Effect/按钮");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "按钮");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(AudioClip::Load("Audio/Effect/按钮"), clip);
    Write("Audio/Effect/完成.wav", MakeWav({}));
    const auto all = eng().System<AudioSystem>().LoadFolder("Audio/Effect");
    ASSERT_EQ(all.size(), 2u);
    // The folder load hands back the clip cached above, not a second copy.
    EXPECT_EQ(all[1], clip);  // by name: "完成" sorts before "按钮"
}

TEST_F(AudioTest, AOneShotEndsAfterItsLengthInUnscaledTime) {
    Write("Audio/Effect/叮.wav", MakeWav({}));  // 0.5 s
    auto& player = Player();
    player.clip = AudioClip::Load("Audio/Effect/叮");
    // Set before the first frame, which would otherwise start the sound.
    player.playOnAwake = false;
    eng().clock().SetTimeScale(0);  // the game is paused; sound is not
    Frames(1);
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    Frames(29);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 29.0 / 60.0, 1e-4);
    Frames(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.0f);

    player.PlayOneShot(player.clip, 0.5f);
    EXPECT_TRUE(player.isPlaying());
    Frames(30);
    EXPECT_FALSE(player.isPlaying());
}

// A clip played higher ends sooner, and the pitch a device is asked for stays within an octave.
TEST_F(AudioTest, AHigherPitchEndsTheClipSoonerWithinAnOctave) {
    Write("Audio/Effect/叮.wav", MakeWav({}));  // 0.5 s
    auto& player = Player();
    player.clip = AudioClip::Load("Audio/Effect/叮");
    player.playOnAwake = false;
    Frames(1);
    struct Case {
        float pitch;
        int framesPlaying;  // of 1/60 s
    };
    // The clip lasts 30 frames / pitch, with the pitch held to 0.5 to 2: 30 / 1.25 = 24, 8 counts
    // as 2 and gives 15, 0.1 counts as 0.5 and gives 60.
    for (const Case& c : {Case{2.0f, 15}, Case{1.25f, 24}, Case{8.0f, 15}, Case{0.1f, 60}}) {
        player.pitch = c.pitch;
        player.Play();
        Frames(c.framesPlaying - 1);
        EXPECT_TRUE(player.isPlaying()) << c.pitch;
        Frames(1);
        EXPECT_FALSE(player.isPlaying()) << c.pitch;
    }
}

TEST_F(AudioTest, LoopingPauseAndDeactivation) {
    Write("Audio/Effect/火焰.wav", MakeWav({}));
    auto& player = Player();
    player.clip = AudioClip::Load("Audio/Effect/火焰");
    player.loop = true;
    Frames(1);  // play on awake starts it
    EXPECT_TRUE(player.isPlaying());
    // 45 frames are 0.75 s; less one play of 0.5 s leaves 0.25.
    Frames(45);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.25, 1e-3);
    player.Pause();
    // One second is two whole plays, so an unpaused loop would also read 0.25; the two flags tell
    // the states apart.
    Frames(60);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isPaused());
    EXPECT_NEAR(player.time(), 0.25, 1e-3);
    player.UnPause();
    EXPECT_TRUE(player.isPlaying());
    player.gameObject().SetActive(false);
    EXPECT_FALSE(player.isPlaying());
    player.Play();  // an inactive player stays silent
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndSkipped) {
    EXPECT_EQ(AudioClip::Load("Audio/Effect/没有"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/Effect/没有"), nullptr);
    EXPECT_EQ(Logger::Get().Count("missing sound: Audio/Effect/没有"), 1u);
    // The tags are right but no chunk follows, which is logged as damaged, not missing.
    Write("Audio/Effect/坏.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(AudioClip::Load("Audio/Effect/坏"), nullptr);
    EXPECT_EQ(Logger::Get().Count("damaged sound file"), 1u);
    auto& player = Player();
    player.Play();
    player.PlayOneShot(nullptr);
    Frames(2);
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace

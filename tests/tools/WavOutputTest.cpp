// The clips the generator writes are the 16-bit mono 22050 Hz files the game's loader expects.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "AssetgenFixture.h"
#include "Synth.h"
#include "Wav.h"

namespace {

// Reads four bytes, lowest first, as WAV headers store them. The top byte is widened to unsigned
// before the shift because a value of 0x80 or more would not fit a signed int. The caller must
// make sure that at + 3 is inside the buffer.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

using WavOutputTest = AssetgenFixture;

// The name contains a space, so the test also covers list names and file names that are not a
// single word.
TEST_F(WavOutputTest, EffectHasExactHeaderLengthAndLevel) {
    WriteList("effects.txt", "叮 咚\tgain=1 tone wave=bell f=A5 dur=0.25 decay=0.1\n");
    const assetgen::Report report = assetgen::Generate(options_);
    ASSERT_EQ(report.errors, 0) << (report.messages.empty() ? "" : report.messages[0]);

    std::ifstream in(Out("Audio/Effect/叮 咚.wav"), std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    // The fixed offsets below reach up to byte 43, so a shorter file has to stop the test here.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(0, std::memcmp(b.data(), "RIFF", 4));
    // The RIFF size leaves out the first 8 bytes: 5513 samples make 11026 data bytes, a file of
    // 11070 bytes and a stored size of 11062.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(0, std::memcmp(b.data() + 8, "WAVEfmt ", 8));
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);  // PCM
    EXPECT_EQ(U16(b, 22), 1);  // mono
    EXPECT_EQ(U32(b, 24), 22050u);
    // Bytes per second: 22050 samples of 2 bytes each.
    EXPECT_EQ(U32(b, 28), 44100u);
    EXPECT_EQ(U16(b, 32), 2);
    EXPECT_EQ(U16(b, 34), 16);
    EXPECT_EQ(0, std::memcmp(b.data() + 36, "data", 4));
    EXPECT_EQ(U32(b, 40), b.size() - 44);
    // 0.25 s is 5512.5 samples, and the expected length is rounded up.
    EXPECT_EQ((b.size() - 44) / 2, 5513u);  // 0.25 s at 22050 Hz

    std::string error;
    const auto wav = assetgen::ReadWav(Out("Audio/Effect/叮 咚.wav"), &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_NEAR(assetgen::Peak(wav->samples), 0.707, 0.002);  // -3 dBFS at gain 1, never more
    EXPECT_EQ(wav->samples.front(), 0.0f);                    // no click at either end
    EXPECT_EQ(wav->samples.back(), 0.0f);
}

TEST(WavReadTest, ReadsDataChunkWhoseSizeRunsPastTheEnd) {
    // A speech program that never went back to fix its header leaves a huge data size.
    const auto path = std::filesystem::temp_directory_path() / "sushi-assetgen-short-header.wav";
    // WriteWav returns an error text, and an empty one means success.
    ASSERT_EQ(assetgen::WriteWav(path, assetgen::Samples(100, 0.25f)), "");
    {
        // Opening for both reading and writing keeps the existing content. The inner block closes
        // the stream, so the patched bytes are on file before ReadWav opens it.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // Byte 40 holds the size of the data chunk. The new value, lowest byte first, is
        // 0x7fffffff, far more than the 200 bytes that follow.
        f.seekp(40);
        const char huge[4] = {'\xff', '\xff', '\xff', '\x7f'};
        f.write(huge, 4);
    }
    std::string error;
    const auto wav = assetgen::ReadWav(path, &error);
    // Deleted before the first check that can end the test, so a failure leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->samples.size(), 100u);
    EXPECT_NEAR(wav->samples[50], 0.25f, 1e-4);
}

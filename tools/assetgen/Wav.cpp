/*
 * Converts between float samples and WAV files. WriteWav builds the whole file in memory from
 * ToPcm16 output, writes it to a temporary name and renames it into place. ReadWav loads a whole
 * file, walks its chunks to find format and data, and averages the channels into one. The Put and
 * Get helpers handle numbers byte by byte in little-endian order, as WAV requires, whatever the
 * byte order of the machine.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen {
namespace {

void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t GetU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        // Clamping first keeps the product within 16 bits. The scale is the same on both sides, so
        // -1 becomes -32767; 0.5 becomes 16384.
        const double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
        pcm.push_back(static_cast<std::int16_t>(std::lround(v)));
    }
    return pcm;
}

std::string WriteWav(const std::filesystem::path& path, const Samples& samples, int sampleRate) {
    const std::vector<std::int16_t> pcm = ToPcm16(samples);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own first 8 bytes: the 44-byte header less 8, plus
    // the data. For 2205 samples that is 36 + 4410 = 4446.
    PutU32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, 1);  // mono
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame and bits per sample. All three follow from 16-bit
    // mono and must change together with the sample format.
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(bytes, 2);
    PutU16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutU32(bytes, dataBytes);
    for (std::int16_t s : pcm) PutU16(bytes, static_cast<std::uint16_t>(s));

    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create folder " + path.parent_path().string() + ": " + ec.message();
    // The temporary file sits beside the target, so the rename stays within one folder and need
    // not copy data.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + tmp.string();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors of buffered writes, such as a full disk, before the check
        // below. The end of the block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return "cannot write " + tmp.string();
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // A separate code for the cleanup, so that ec still holds the reason of the failed rename
        // for the message.
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        return "cannot replace " + path.string() + ": " + ec.message();
    }
    return {};
}

// Returns samples at the file's own rate without resampling, so a caller must look at sampleRate.
// The error text is set only on failure, and `error` may be null.
std::optional<WavData> ReadWav(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<WavData> {
        if (error) *error = path.string() + ": " + why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file");

    int channels = 0;
    int bits = 0;
    int rate = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // Each chunk has a 4-byte name and a 4-byte size before its body. Unknown chunks are skipped.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const std::size_t size = GetU32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Both the stated size and the bytes really present must cover the 16 bytes read
            // below.
            if (size < 16 || available < 16) return fail("short format chunk");
            if (GetU16(chunk + 8) != 1) return fail("not PCM");
            channels = GetU16(chunk + 10);
            rate = static_cast<int>(GetU32(chunk + 12));
            bits = GetU16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            // Reading ends at the data chunk, so the format chunk has to come before it; otherwise
            // channels is still 0 and the file is refused below.
            dataSize = std::min(size, available);
            break;
        }
        if (size > available) break;
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body of 5
        // bytes at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    if (channels < 1 || channels > 2 || rate <= 0) return fail("unsupported channel layout");
    if (bits != 8 && bits != 16) return fail("unsupported sample size");
    if (!data) return fail("no data chunk");

    WavData wav;
    wav.sampleRate = rate;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give two frames of 4
    // bytes.
    const std::size_t frames = dataSize / frameBytes;
    wav.samples.reserve(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) {
            const unsigned char* p =
                data + f * frameBytes + static_cast<std::size_t>(c) * (bits / 8);
            // 16-bit samples are signed, while 8-bit ones are unsigned with silence at 128. Either
            // way the lowest value maps to exactly -1.
            if (bits == 16)
                sum += static_cast<std::int16_t>(GetU16(p)) / 32768.0;
            else
                sum += (p[0] - 128) / 128.0;
        }
        // The average, unlike the plain sum, keeps two loud channels within -1..1.
        wav.samples.push_back(static_cast<float>(sum / channels));
    }
    return wav;
}

}  // namespace assetgen

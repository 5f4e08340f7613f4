/*
 * Reads format and length from a sound file's headers without decoding any sound. ReadSoundInfo
 * picks the reader by the first four bytes; the WAV reader then walks the chunks, gathers what
 * "fmt " and "fact" say, and answers as soon as it reaches "data". Any failed read or missing
 * piece gives nullopt.
 */
#include "engine/audio/WavInfo.h"

#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Built byte by byte, so the result does not depend on the byte order or alignment rules of the
// machine.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    bool haveFormat = false;
    std::uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::optional<std::uint32_t> factFrames;
    // The first chunk follows the 12 bytes of the RIFF header. Positions are 64-bit, so a chunk
    // size near 4 GB cannot wrap around and send the walk backwards.
    std::uint64_t pos = 12;
    // Chunks are walked by seeking, so a long file costs a few small reads.
    while (pos + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
        const std::uint64_t size = Le32(head + 4);
        const std::uint64_t body = pos + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            formatTag = Le16(fmt);
            channels = Le16(fmt + 2);
            sampleRate = Le32(fmt + 4);
            byteRate = Le32(fmt + 8);
            blockAlign = Le16(fmt + 12);
            bits = Le16(fmt + 14);
            haveFormat = true;
        } else if (std::memcmp(head, "fact", 4) == 0 && size >= 4) {
            unsigned char fact[4];
            if (in.read(reinterpret_cast<char*>(fact), 4)) factFrames = Le32(fact);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The format must come before the data, since the frame count below is worked out from
            // it.
            if (!haveFormat || sampleRate == 0 || channels == 0) return std::nullopt;
            // Streaming writers leave the size open (0 or 0xFFFFFFFF): the file end bounds it.
            std::uint64_t dataSize = size;
            // Also cuts a truncated file down to the bytes that are there. The loop condition
            // ensures body <= fileSize, so the subtraction cannot wrap.
            if (dataSize == 0 || body + dataSize > fileSize) dataSize = fileSize - body;
            WavInfo info;
            info.channels = channels;
            info.sampleRate = static_cast<int>(sampleRate);
            info.bitsPerSample = bits;
            // PCM, float and extensible: here one block is one frame. Compressed formats pack many
            // frames into a block, so they use the "fact" count or, failing that, the average byte
            // rate.
            const bool pcmLike = formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE;
            if (pcmLike && blockAlign > 0) {
                // An incomplete last frame is dropped: 10 bytes at 4 per frame give 2 frames.
                info.frames = dataSize / blockAlign;
            } else if (factFrames) {
                info.frames = *factFrames;
            } else if (byteRate > 0) {
                // An estimate: 4000 bytes at 8000 bytes per second and 16000 Hz give 8000 frames,
                // half a second.
                info.frames = dataSize * sampleRate / byteRate;
            } else {
                return std::nullopt;
            }
            info.lengthSeconds = static_cast<double>(info.frames) / sampleRate;
            return info;
        }
        // A chunk of 5 bytes takes 8 + 5 + 1 = 14; without the pad byte the next header would be
        // read one byte early.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<WavInfo> ReadSoundInfo(const std::string& filePath) {
    char magic[4] = {};
    {
        std::ifstream in(filePath, std::ios::binary);
        if (!in || !in.read(magic, 4)) return std::nullopt;
    }
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOggInfo(filePath);
    // Whatever is not Ogg lands here, and the RIFF check turns away files that are not WAV either.
    return ReadWavInfo(filePath);
}

}  // namespace engine

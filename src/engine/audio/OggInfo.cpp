#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/WavInfo.h"

namespace engine {

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
// A page is at most 27 + 255 + 255 * 255 bytes: the last one starts within this of the end.
constexpr std::uint64_t kLastPageReach = 65307;

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint64_t Le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(Le32(p)) | static_cast<std::uint64_t>(Le32(p + 4)) << 32;
}

bool IsPageStart(const unsigned char* p) {
    return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0;
}

}  // namespace

std::optional<WavInfo> ReadOggInfo(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    // The first page holds only the identification header: page header, one lacing value,
    // then 0x01 "vorbis", version, channels, rate.
    unsigned char first[kPageHeaderBytes + 1 + 16];
    if (!in.read(reinterpret_cast<char*>(first), sizeof first)) return std::nullopt;
    if (!IsPageStart(first) || first[26] != 1) return std::nullopt;
    const unsigned char* id = first + kPageHeaderBytes + 1;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || Le32(id + 7) != 0)
        return std::nullopt;
    const std::uint32_t serial = Le32(first + 14);
    WavInfo info;
    info.channels = id[11];
    info.sampleRate = static_cast<int>(Le32(id + 12));
    info.bitsPerSample = 16;  // what a decoder gives
    if (info.channels == 0 || info.sampleRate <= 0) return std::nullopt;

    const std::uint64_t tailStart = fileSize > kLastPageReach ? fileSize - kLastPageReach : 0;
    std::vector<unsigned char> tail(static_cast<std::size_t>(fileSize - tailStart));
    in.seekg(static_cast<std::streamoff>(tailStart));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
        return std::nullopt;
    // The last page of this stream that ends a packet carries the frame count.
    for (std::size_t i = tail.size() >= kPageHeaderBytes ? tail.size() - kPageHeaderBytes + 1 : 0;
         i-- > 0;) {
        const unsigned char* page = tail.data() + i;
        if (!IsPageStart(page) || Le32(page + 14) != serial) continue;
        const std::uint64_t granule = Le64(page + 6);
        if (granule == ~std::uint64_t{0}) continue;
        info.frames = granule;
        info.lengthSeconds = static_cast<double>(info.frames) / info.sampleRate;
        return info;
    }
    return std::nullopt;
}

}  // namespace engine

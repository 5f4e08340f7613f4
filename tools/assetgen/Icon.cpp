/*
 * Tests each pixel against signed-distance shapes, blends these back to front into an RGBA buffer
 * and encodes that buffer as a PNG with no image library. Rows from Draw each gain a filter byte,
 * pass through Zlib and are framed by Chunk before a single write to disk. The only lasting state
 * is the checksum table, built on first use. Drawing, row loop and header must agree on the size,
 * or the file will not decode.
 */
#include "Icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace assetgen {

namespace {

struct Rgba {
    float r, g, b, a;
};

// Paints `c` over `dst` with coverage `k` (0..1).
void Blend(Rgba& dst, Rgba c, float k) {
    const float a = c.a * std::clamp(k, 0.0f, 1.0f);
    dst.r = dst.r * (1 - a) + c.r * a;
    dst.g = dst.g * (1 - a) + c.g * a;
    dst.b = dst.b * (1 - a) + c.b * a;
    // Coverage adds up without passing 1: half over half gives 0.5 + 0.5 * 0.5 = 0.75.
    dst.a = dst.a + a * (1 - dst.a);
}

// Coverage of a point at signed distance `d` (negative inside) with one pixel of smoothing.
float Cover(float d, float pixel) {
    // A point on the edge gets 0.5; half a pixel inside gives 1 and half a pixel outside gives 0.
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

// Measures in a space where the ellipse is a unit circle, then scales by the smaller radius. The
// sign is exact, but the distance is exact only for circles: it comes out short near the ends of
// the long axis, so the edge is softer there.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

// `hw` and `hh` are half sizes that include the rounding. With half size 0.47 and radius 0.2, a
// point 0.47 right of the centre has qx = 0.2, and 0.2 - 0.2 puts it exactly on the edge.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

std::vector<std::uint8_t> Draw(int size, bool maskable) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    // A maskable icon is all plate, the sushi at 80 % in the middle.
    const float scale = maskable ? 0.8f : 1.0f;
    // One pixel's width in drawing units, so smoothing stays one pixel wide at either scale.
    // Maskable coordinates run from about -0.125 to 1.125, which leaves the unit square in the
    // middle 80 %.
    const float px = 1.0f / static_cast<float>(size) / scale;
    const Rgba plate{1.0f, 0.62f, 0.26f, 1}, rim{0.85f, 0.42f, 0.12f, 1};
    const Rgba rice{1, 0.99f, 0.95f, 1}, grain{0.9f, 0.88f, 0.82f, 1};
    const Rgba salmon{1.0f, 0.45f, 0.33f, 1}, stripe{1.0f, 0.8f, 0.7f, 1};
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // Unit square, y up.
            const float x = 0.5f + ((static_cast<float>(i) + 0.5f) * px * scale - 0.5f) / scale;
            const float y = 0.5f - ((static_cast<float>(j) + 0.5f) * px * scale - 0.5f) / scale;
            Rgba c = maskable ? plate : Rgba{0, 0, 0, 0};
            if (!maskable) {
                Blend(c, rim, Cover(RoundedBox(x, y, 0.5f, 0.5f, 0.47f, 0.47f, 0.2f), px));
                Blend(c, plate, Cover(RoundedBox(x, y, 0.5f, 0.5f, 0.43f, 0.43f, 0.17f), px));
            }
            Blend(c, rice, Cover(Ellipse(x, y, 0.5f, 0.42f, 0.3f, 0.16f), px));
            for (int g = 0; g < 5; ++g)
                Blend(
                    c, grain,
                    0.6f * Cover(Ellipse(x, y, 0.3f + 0.1f * static_cast<float>(g),
                                         0.36f + 0.03f * static_cast<float>(g % 2), 0.025f, 0.012f),
                                 px));
            // Painted after the rice and grains because it overlaps them; the distance is kept to
            // confine the stripes to the salmon.
            const float topping = Ellipse(x, y, 0.5f, 0.56f, 0.34f, 0.13f);
            Blend(c, salmon, Cover(topping, px));
            if (topping < 0)
                for (int s = 0; s < 4; ++s) {
                    const float sx = 0.3f + 0.13f * static_cast<float>(s);
                    // The centre line shifts 0.35 across for each unit up, which slants the
                    // stripe; 0.012 is half its horizontal width.
                    const float d = std::fabs((x - sx) - 0.35f * (y - 0.56f)) - 0.012f;
                    Blend(c, stripe, Cover(d, px));
                }
            const std::size_t at = static_cast<std::size_t>((j * size + i) * 4);
            // Blending only mixes values within 0..1, so the rounded results fit a byte.
            rgba[at + 0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
            rgba[at + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
            rgba[at + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
            rgba[at + 3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
        }
    return rgba;
}

// Returns the running value without the final inversion, which the caller must apply.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t k = 0; k < 256; ++k) {
            std::uint32_t c = k;
            for (int b = 0; b < 8; ++b) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[k] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Most significant byte first, the order PNG fields and the zlib checksum both need.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(std::vector<std::uint8_t>& png, const char* type,
           const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum also covers the four type letters.
    Put32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks: no compression library needed.
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // Runs at least once, so even empty input gets the final block a valid stream needs.
    do {
        // A stored block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, as the format requires.
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes, not over the blocks.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool WriteIcon(const std::string& path, int size, std::string& error, bool maskable) {
    const std::vector<std::uint8_t> rgba = Draw(size, maskable);
    std::vector<std::uint8_t> raw;
    raw.reserve(rgba.size() + static_cast<std::size_t>(size));
    for (int j = 0; j < size; ++j) {
        raw.push_back(0);  // no filter
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(j * size * 4);
        raw.insert(raw.end(), row, row + size * 4);
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(size));
    Put32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace assetgen

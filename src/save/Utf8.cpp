/*
 * Walks the text one character at a time: the lead byte sets how many bytes follow and which range
 * the second may have. The first misfit fails the text; empty text passes.
 */
#include "save/Utf8.h"

namespace save {

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) min2 = 0xA0;  // overlong
            if (lead == 0xED) max2 = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) min2 = 0x90;  // overlong
            if (lead == 0xF4) max2 = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // Guards the reads below: a lead of 0xE4 with one byte after it leaves 2, not more than 2,
        // so the cut-off character fails.
        if (end - p <= more) return false;
        if (p[1] < min2 || p[1] > max2) return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += more + 1;
    }
    return true;
}

}  // namespace save

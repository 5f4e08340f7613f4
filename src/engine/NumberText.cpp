#include "engine/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace portable {

namespace {

// The shortest decimal that reads back as `value` (finite, not zero): its digits count and the
// power of ten of its first digit.
struct Shortest {
    int digits = 1;
    int exponent = 0;
};

Shortest FindShortest(float value) {
    char text[48];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            const char* e = std::strchr(text, 'e');
            return {digits, e ? std::atoi(e + 1) : 0};
        }
    }
    // Nine significant digits always read back as the same float.
    return {9, 0};
}

std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
    if (length < 0 || last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

int Fixed(char* out, std::size_t size, float value, Shortest s) {
    // As many decimals as the shortest form's last digit needs; printf rounds at that digit just
    // as the shortest form did, and prints large whole floats exactly.
    const int decimals = std::max(0, s.digits - 1 - s.exponent);
    return std::snprintf(out, size, "%.*f", decimals, static_cast<double>(value));
}

int Scientific(char* out, std::size_t size, float value, Shortest s) {
    return std::snprintf(out, size, "%.*e", s.digits - 1, static_cast<double>(value));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips `word` at `p`, ignoring case; true when it is there.
bool SkipWord(const char*& p, const char* last, const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if ((p[i] | 0x20) != word[i]) return false;
    p += n;
    return true;
}

// The end of the longest number text at `first` (first itself when there is none).
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    const char* word = p;
    if (SkipWord(word, last, "inf")) {
        SkipWord(word, last, "inity");
        return word;
    }
    if (SkipWord(word, last, "nan")) {
        // nan(chars), where chars are letters, digits and '_'.
        const char* q = word;
        if (q < last && *q == '(') {
            ++q;
            while (q < last &&
                   (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'))
                ++q;
            if (q < last && *q == ')') return q + 1;
        }
        return word;
    }
    bool digits = false;
    while (p < last && IsDigit(*p)) ++p, digits = true;
    if (p < last && *p == '.') {
        ++p;
        while (p < last && IsDigit(*p)) ++p, digits = true;
    }
    if (!digits) return first;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && IsDigit(*q)) {
            while (q < last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return p;
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    T parsed;
    if constexpr (sizeof(T) == sizeof(float))
        parsed = std::strtof(text.c_str(), nullptr);
    else
        parsed = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        // Beyond the type's range, or so small that nothing but zero is left.
        if (std::isinf(parsed) || parsed == 0) return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format) {
    char text[64];
    if (std::isnan(value))
        return Copy(first, last, text,
                    std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan"));
    if (std::isinf(value))
        return Copy(first, last, text,
                    std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf"));
    if (value == 0.0f) {
        const char* zero = format == std::chars_format::scientific ? "0e+00" : "0";
        return Copy(first, last, text,
                    std::snprintf(text, sizeof text, "%s%s", std::signbit(value) ? "-" : "", zero));
    }
    const Shortest s = FindShortest(value);
    switch (format) {
        case std::chars_format::fixed:
            return Copy(first, last, text, Fixed(text, sizeof text, value, s));
        case std::chars_format::scientific:
            return Copy(first, last, text, Scientific(text, sizeof text, value, s));
        default: {
            // General: scientific when the exponent is below -4 or at least 6, as printf's %g.
            const bool fixed = s.exponent >= -4 && s.exponent < 6;
            return Copy(first, last, text,
                        fixed ? Fixed(text, sizeof text, value, s)
                              : Scientific(text, sizeof text, value, s));
        }
    }
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    if (!std::isfinite(value) || value == 0.0f)
        return FloatToChars(first, last, value, std::chars_format::fixed);
    const Shortest s = FindShortest(value);
    char fixed[64];
    char scientific[64];
    const int fixedLength = Fixed(fixed, sizeof fixed, value, s);
    const int scientificLength = Scientific(scientific, sizeof scientific, value, s);
    return fixedLength <= scientificLength ? Copy(first, last, fixed, fixedLength)
                                           : Copy(first, last, scientific, scientificLength);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

}  // namespace portable

// The library's own where it has them (libstdc++ does; the web build's libc++ does not). The
// calls depend on the number's type, so the branch not taken is never compiled.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kLibraryHasFloatText = true;
#else
constexpr bool kLibraryHasFloatText = false;
#endif

namespace {

template <class Number, class... Format>
std::to_chars_result ToChars(char* first, char* last, Number value, Format... format) {
    if constexpr (kLibraryHasFloatText)
        return std::to_chars(first, last, value, format...);
    else
        return portable::FloatToChars(first, last, value, format...);
}

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    if constexpr (kLibraryHasFloatText)
        return std::from_chars(first, last, value);
    else
        return portable::FloatFromChars(first, last, value);
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return ToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format) {
    return ToChars(first, last, value, format);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return FromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return FromChars(first, last, value);
}

}  // namespace engine

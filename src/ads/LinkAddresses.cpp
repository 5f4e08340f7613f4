/*
 * Builds the address behind each link method and gives it out only if it passes a strict character
 * check. LinkAddress chooses a template or scheme by method name and puts the encoded argument in;
 * Checked turns a refused result into nullopt. The check runs on the finished address, so a bad
 * template in the settings is refused as well as a bad argument. IsOpenableAddress tries the web
 * form, then the mail form, and both rest on IsHostName and IsPlainText.
 */
#include "ads/LinkAddresses.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ads/HostNames.h"
#include "ads/HostSettings.h"

namespace ads {

namespace {

// The search resumes behind the inserted value, so a value that contains the key is not replaced
// again and the loop ends.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

std::optional<std::string> Checked(std::string address) {
    if (!IsOpenableAddress(address)) return std::nullopt;
    return address;
}

}  // namespace

std::string EncodeAddressPart(const std::string& value) {
    std::string out;
    // Unsigned, so a byte such as 0xE5 prints as "%E5", which with its terminator just fills
    // hex[4]. As a negative signed char it would widen to FFFFFFE5 and be cut off.
    for (unsigned char c : value) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

namespace {

constexpr std::size_t kMaxAddressBytes = 2048;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "shop.example", "a-b.c": labels of letters, digits and inner hyphens, with at least one dot.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.find('.') == std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        // With no further dot, find gives npos and min turns it into the end of the text. "a-b.c"
        // yields "a-b" and then "c"; "a." yields an empty last label and is refused.
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label)
            if (!IsAsciiLetterOrDigit(c) && c != '-') return false;
        if (end == host.size()) return true;
        start = end + 1;
    }
}

// Letters, digits, "-._~", escapes "%XX" and the characters of `extra`; nothing a shell, a
// terminal or the reading order acts on.
bool IsPlainText(std::string_view text, std::string_view extra) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: in "a%4" the escape starts at 1, and 1 + 2
            // reaches the size 3, so it is refused.
            if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2]))
                return false;
            i += 2;
        } else if (!IsAsciiLetterOrDigit(c) &&
                   std::string_view("-._~").find(c) == std::string_view::npos &&
                   extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// "https://host[:port][/path][?query]" in plain characters.
bool IsPlainWebAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (!address.starts_with(kScheme)) return false;
    std::string_view rest = address.substr(kScheme.size());
    // The host ends at the first "/" or "?": "shop.example?x=1" splits at 12. Anything else, such
    // as "@" or "#", stays in the host part and fails there.
    const std::size_t hostEnd = std::min(rest.find_first_of("/?"), rest.size());
    std::string_view host = rest.substr(0, hostEnd);
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (const char c : port)
            if (c < '0' || c > '9') return false;
        host = host.substr(0, colon);
    }
    return IsHostName(host) && IsPlainText(rest.substr(hostEnd), "/?=+:@,");
}

// "mailto:local@host" with a plain, non-empty local part and a host name.
bool IsPlainMailAddress(std::string_view address) {
    constexpr std::string_view kScheme = "mailto:";
    if (!address.starts_with(kScheme)) return false;
    const std::string_view to = address.substr(kScheme.size());
    // Splits at the first "@"; a second one, or a "?subject=" tail, falls into the host part,
    // where IsHostName refuses it.
    const std::size_t at = to.find('@');
    if (at == 0 || at == std::string_view::npos) return false;
    return IsPlainText(to.substr(0, at), "+") && IsHostName(to.substr(at + 1));
}

}  // namespace

bool IsOpenableAddress(const std::string& address) {
    // Tested first, so an overlong address is dropped without being scanned.
    if (address.size() > kMaxAddressBytes) return false;
    return IsPlainWebAddress(address) || IsPlainMailAddress(address);
}

std::optional<std::string> LinkAddress(const std::string& method,
                                       const std::vector<std::string>& args) {
    const HostSettings& s = HostSettings::Get();
    // An empty argument counts as missing, the same as one that was not passed.
    auto arg = [&](std::size_t i) -> std::optional<std::string> {
        if (i >= args.size() || args[i].empty()) return std::nullopt;
        return args[i];
    };
    if (method == HostMethod::kRateUs) {
        // The package name is the second argument; the first is not read.
        const auto package = arg(1);
        if (!package) return std::nullopt;
        return Checked(Replace(s.storePageAddress, "{package}", EncodeAddressPart(*package)));
    }
    if (method == HostMethod::kRateMe)
        return Checked(Replace(s.storePageAddress, "{package}", EncodeAddressPart(s.ownPackage)));
    if (method == HostMethod::kSendEmail) {
        const auto to = arg(0);
        if (!to) return std::nullopt;
        // The address itself keeps its "@"; everything else is encoded.
        const std::size_t at = to->find('@');
        if (at == std::string::npos) return std::nullopt;
        // A second "@" in the argument becomes "%40" in the host part, which Checked then refuses.
        return Checked("mailto:" + EncodeAddressPart(to->substr(0, at)) + "@" +
                       EncodeAddressPart(to->substr(at + 1)));
    }
    if (method == HostMethod::kSendQQMsg) {
        const auto qq = arg(0);
        if (!qq) return std::nullopt;
        return Checked(Replace(s.qqChatAddress, "{qq}", EncodeAddressPart(*qq)));
    }
    if (method == HostMethod::kOpenWebPage) {
        const auto page = arg(0);
        if (!page) return std::nullopt;
        return Checked(*page);
    }
    return std::nullopt;
}

}  // namespace ads

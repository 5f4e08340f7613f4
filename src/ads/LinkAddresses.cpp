/*
 * Turns a link method and its arguments into the one address to open, or into nothing. LinkAddress
 * picks a branch by method name, then either fills a template from HostSettings with encoded
 * values, builds a mail address, or takes the page argument as it is. Each branch ends in Checked,
 * so an address that comes out has met IsOpenableAddress. No state is kept between calls.
 */
#include "ads/LinkAddresses.h"

#include <cstdio>

#include "ads/HostNames.h"
#include "ads/HostSettings.h"

namespace ads {

namespace {

// The search resumes behind the inserted value, so a value that contains the key is not expanded
// again. The key must not be empty, because an empty one matches at every position and the loop
// would not end.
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
    // Unsigned, so a byte from 0x80 up prints as two hex digits instead of a sign-extended number:
    // "é" in UTF-8 becomes "%C3%A9".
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

bool IsOpenableAddress(const std::string& address) {
    const bool web = address.rfind("https://", 0) == 0 && address.size() > 8;
    const bool mail = address.rfind("mailto:", 0) == 0 && address.size() > 7;
    if (!web && !mail) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

std::optional<std::string> LinkAddress(const std::string& method,
                                       const std::vector<std::string>& args) {
    const HostSettings& s = HostSettings::Get();
    // A missing argument and an empty one are treated alike.
    auto arg = [&](std::size_t i) -> std::optional<std::string> {
        if (i >= args.size() || args[i].empty()) return std::nullopt;
        return args[i];
    };
    if (method == HostMethod::kRateUs) {
        // The package is the second argument; the first is not read here.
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
        // A whole address is not encoded, since "%3A%2F%2F" in place of "://" would fail the
        // prefix check.
        return Checked(*page);
    }
    return std::nullopt;
}

}  // namespace ads

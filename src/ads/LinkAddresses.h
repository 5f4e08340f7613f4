#pragma once
// The address a link method opens on the desktop: a store page, mail, a chat or a web page,
// built from the host settings. Values are address-encoded before they go into an address,
// and only web (https://) and mail (mailto:) addresses are ever handed to the desktop, so a
// value can never make the handler open a file or run a program.
#include <optional>
#include <string>
#include <vector>

namespace ads {

// Percent-encodes every byte except letters, digits and "-._~".
[[nodiscard]] std::string EncodeAddressPart(const std::string& value);
// True for "https://..." and "mailto:..." addresses without spaces or control characters.
[[nodiscard]] bool IsOpenableAddress(const std::string& address);
// The address of a link method of HostNames.h with its arguments; nothing for other methods,
// missing arguments, or an address that is not openable.
[[nodiscard]] std::optional<std::string> LinkAddress(const std::string& method,
                                                     const std::vector<std::string>& args);

}  // namespace ads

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
// True for plain web and mail addresses only: "https://" with a host name, an optional port
// and a path and query of letters, digits and "-._~/?=+:@,%" (percent escapes well formed);
// or "mailto:" with a non-empty local part and a host name. Spaces, controls, characters
// outside ASCII (direction marks among them) and shell characters never pass.
[[nodiscard]] bool IsOpenableAddress(const std::string& address);
// The address of a link method of HostNames.h with its arguments; nothing for other methods,
// missing arguments, or an address that is not openable.
[[nodiscard]] std::optional<std::string> LinkAddress(const std::string& method,
                                                     const std::vector<std::string>& args);

}  // namespace ads

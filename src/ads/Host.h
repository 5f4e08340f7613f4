#pragma once
// The host the game runs in (the phone's activity, the desktop stand-in, a scripted host for
// tests and bots). The game calls its methods by name with string arguments and never waits
// for them; the host answers, at once or later, through HostBridge::Answer(receiver, op).
#include <string>
#include <vector>

namespace ads {

class Host {
  public:
    virtual ~Host() = default;
    // A method of HostNames.h. Unknown methods are the host's to log and ignore.
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
    // Once a frame, before the game's components run (for hosts that count time).
    virtual void Frame() {}
    // A short name for logs and --help ("desktop", "scripted:success").
    [[nodiscard]] virtual std::string Describe() const = 0;
};

}  // namespace ads

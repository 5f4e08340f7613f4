#pragma once
// The one seam between the game and its host (Host.h). Game code calls Call(method, args);
// the host answers with Answer(receiver, operation), which runs the operation of the panel
// that registered under that receiver name. Answers are queued and delivered at the start of
// the next frame, as the phone's activity delivers them, so a host that answers at once never
// runs a panel's operation in the middle of the panel's own call.
//
// Every method that opens something outside the game (HostNames.h, IsLinkMethod) is sent to
// the host only after the parental gate has been passed; a closed gate sends nothing.
// Unknown methods, receivers and operations are logged and ignored, never a crash.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/Host.h"

namespace ads {

class HostBridge {
  public:
    using Operations = std::map<std::string, std::function<void()>>;

    // The host of this run; null leaves the game without one (every call is logged only).
    static void SetHost(std::unique_ptr<Host> host);
    [[nodiscard]] static Host* host();

    static void Call(const std::string& method, const std::vector<std::string>& args = {});
    // Queues the host's answer for the next frame.
    static void Answer(const std::string& receiver, const std::string& operation);

    // A panel's operations under `receiver`; the last registered owner of a name answers.
    static void AddReceiver(const std::string& receiver, const void* owner, Operations operations);
    // Forgets `receiver` if `owner` still holds it.
    static void RemoveReceiver(const std::string& receiver, const void* owner);

    // Runs the host's frame and the answers queued so far (called by the bridge's engine system).
    static void Pump();
    // Drops the host, the receivers and the queued answers (tests, the end of a run).
    static void Reset();

  private:
    static void Send(const std::string& method, const std::vector<std::string>& args);
    static void Deliver(const std::string& receiver, const std::string& operation);
};

}  // namespace ads

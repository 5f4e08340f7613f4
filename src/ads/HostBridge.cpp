/*
 * Routes named calls out to the host and named answers back to the operations that panels
 * registered. Call() filters the name and passes it to Send(), directly or by way of the parental
 * gate. Answer() only adds to a queue, which Pump() empties through Deliver(). The host, the
 * receivers and the queue share one static state that belongs to no Engine, so they stay until
 * they are replaced, removed or cleared by Reset().
 */
#include "ads/HostBridge.h"

#include <cstring>
#include <deque>
#include <utility>

#include "ads/HostNames.h"
#include "ads/ParentalGate.h"
#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

namespace {

// The owner pointer serves only as an identity to compare in RemoveReceiver(); it is never
// dereferenced.
struct Receiver {
    const void* owner = nullptr;
    HostBridge::Operations operations;
};

struct BridgeState {
    std::unique_ptr<Host> host;
    std::map<std::string, Receiver> receivers;
    std::deque<std::pair<std::string, std::string>> answers;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// Delivers the host's answers at the start of every frame, before the panels run.
class HostPump : public engine::EngineSystem {
  public:
    [[nodiscard]] int order() const override { return -100; }
    void PreUpdate() override { HostBridge::Pump(); }
};

// Does nothing without a current engine, so a host may be set before one exists. Answer() calls
// this again, which gives the pump another chance to be set up.
void EnsurePump() {
    if (engine::Engine::HasCurrent()) (void)engine::Engine::Get().System<HostPump>();
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    // The added quotes make text non-empty after the first argument, even an empty one, so {"",
    // "a"} still gets its comma and gives "", "a".
    for (const auto& a : args) text += (text.empty() ? "" : ", ") + ("\"" + a + "\"");
    return text;
}

// A new method needs an entry here, or Call() drops it before the host sees it. One that leaves
// the game must also be listed in IsLinkMethod(), or it would skip the gate.
constexpr const char* kKnownMethods[] = {
    HostMethod::kInitVideoAds,
    HostMethod::kShowVideoAD,
    HostMethod::kLoadOppoRewardVideoAD,
    HostMethod::kShowOppoRewardVideoAD,
    HostMethod::kLoadMyNativeAd,
    HostMethod::kShowMyNativeAd,
    HostMethod::kHideAllAds,
    HostMethod::kRateUs,
    HostMethod::kRateMe,
    HostMethod::kSendEmail,
    HostMethod::kSendQQMsg,
    HostMethod::kOpenWebPage,
};

bool Known(const std::string& method) {
    for (const char* m : kKnownMethods)
        if (method == m) return true;
    return false;
}

}  // namespace

bool IsLinkMethod(const char* method) {
    for (const char* m : {HostMethod::kRateUs, HostMethod::kRateMe, HostMethod::kSendEmail,
                          HostMethod::kSendQQMsg, HostMethod::kOpenWebPage})
        if (std::strcmp(method, m) == 0) return true;
    return false;
}

void HostBridge::SetHost(std::unique_ptr<Host> host) {
    State().host = std::move(host);
    if (State().host) engine::Log("host: " + State().host->Describe());
    EnsurePump();
}

Host* HostBridge::host() {
    return State().host.get();
}

void HostBridge::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!Known(method)) {
        engine::LogWarning("host: unknown method " + method + " (ignored)");
        return;
    }
    if (IsLinkMethod(method.c_str())) {
        // Nothing leaves the game without a grown-up.
        engine::Log("host: " + method + "(" + Joined(args) + ") waits for the parental gate");
        // Captures copies, because the gate may run this after Call() has returned and its
        // reference parameters are gone.
        ParentalGate::Ask([method, args] { Send(method, args); });
        return;
    }
    Send(method, args);
}

void HostBridge::Send(const std::string& method, const std::vector<std::string>& args) {
    engine::Log("host call: " + method + "(" + Joined(args) + ")");
    // The host is looked up here and not in Call(), so a call that waited at the gate goes to the
    // host set at that moment, or to none.
    if (Host* h = host()) h->Call(method, args);
}

void HostBridge::Answer(const std::string& receiver, const std::string& operation) {
    State().answers.emplace_back(receiver, operation);
    EnsurePump();
}

void HostBridge::AddReceiver(const std::string& receiver, const void* owner,
                             Operations operations) {
    State().receivers[receiver] = Receiver{owner, std::move(operations)};
}

void HostBridge::RemoveReceiver(const std::string& receiver, const void* owner) {
    auto& receivers = State().receivers;
    auto it = receivers.find(receiver);
    // If a second panel has taken over the name, the first panel's late removal finds a different
    // owner and leaves the new entry in place.
    if (it != receivers.end() && it->second.owner == owner) receivers.erase(it);
}

void HostBridge::Pump() {
    BridgeState& s = State();
    // Runs before the swap below, so answers the host gives in its frame go out in this pump and
    // not one frame later.
    if (s.host) s.host->Frame();
    // Answers queued while these run wait for the next frame.
    std::deque<std::pair<std::string, std::string>> due;
    due.swap(s.answers);
    for (const auto& [receiver, operation] : due) Deliver(receiver, operation);
}

void HostBridge::Deliver(const std::string& receiver, const std::string& operation) {
    auto& receivers = State().receivers;
    auto it = receivers.find(receiver);
    if (it == receivers.end()) {
        engine::LogWarning("host answer to no receiver: " + receiver + "." + operation);
        return;
    }
    auto op = it->second.operations.find(operation);
    if (op == it->second.operations.end()) {
        engine::LogWarning("host answer with unknown operation: " + receiver + "." + operation);
        return;
    }
    engine::Log("host answer: " + receiver + "." + operation);
    // A copy: the operation may remove its own receiver.
    const std::function<void()> run = op->second;
    run();
}

void HostBridge::Reset() {
    State().host.reset();
    State().receivers.clear();
    State().answers.clear();
}

}  // namespace ads

/*
 * Plays the platform's ad host by turning a call into a scripted answer. Call records the method
 * and its arguments, finds the outcome through OutcomeOf, and sends the matching word through
 * HostBridge::Answer to one of two receivers, one for each kind of video. An outcome set for one
 * method wins over the run's outcome, so in one run a load can succeed and the show after it be
 * cancelled.
 */
#include "ads/ScriptedHost.h"

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

namespace {

// ParseOutcome and Name both read this table, so a new outcome needs a row here: without one its
// word is not parsed and Name gives "?".
constexpr std::pair<ScriptedHost::Outcome, const char*> kNames[] = {
    {ScriptedHost::Outcome::success, "success"},   {ScriptedHost::Outcome::failure, "failure"},
    {ScriptedHost::Outcome::loadfail, "loadfail"}, {ScriptedHost::Outcome::cancel, "cancel"},
    {ScriptedHost::Outcome::silent, "silent"},
};

void Continue(const char* op) {
    HostBridge::Answer(HostReceiver::kWatchVideoContinue, op);
}
void Reward(const char* op) {
    HostBridge::Answer(HostReceiver::kUIRewardVideo, op);
}

}  // namespace

std::optional<ScriptedHost::Outcome> ScriptedHost::ParseOutcome(const std::string& word) {
    for (const auto& [outcome, name] : kNames)
        if (word == name) return outcome;
    return std::nullopt;
}

const char* ScriptedHost::Name(Outcome outcome) {
    for (const auto& [o, name] : kNames)
        if (o == outcome) return name;
    return "?";
}

// Names the run's outcome only; outcomes set for single methods do not show in it.
std::string ScriptedHost::Describe() const {
    return std::string("scripted:") + Name(outcome_);
}

int ScriptedHost::CountOf(const std::string& method) const {
    int n = 0;
    for (const Record& r : calls_) n += r.method == method ? 1 : 0;
    return n;
}

ScriptedHost::Outcome ScriptedHost::OutcomeOf(const std::string& method) const {
    auto it = perMethod_.find(method);
    return it == perMethod_.end() ? outcome_ : it->second;
}

void ScriptedHost::Call(const std::string& method, const std::vector<std::string>& args) {
    // Recorded before the outcome is looked at, so CountOf and calls() also include the calls that
    // silent leaves unanswered.
    calls_.push_back({method, args});
    const Outcome o = OutcomeOf(method);
    if (o == Outcome::silent) return;
    using namespace HostAnswer;
    if (method == HostMethod::kInitVideoAds) {
        // Only loadfail makes the load fail; under failure and cancel the video still loads, and
        // the difference comes when it is shown.
        Continue(o == Outcome::loadfail ? kLoadFailForContinue : kLoadSuccessForContinue);
    } else if (method == HostMethod::kShowVideoAD) {
        switch (o) {
            case Outcome::success:
                Continue(kAfterVideoForContinue);
                break;
            case Outcome::failure:
                Continue(kFailVideoForContinue);
                break;
            case Outcome::loadfail:
                Continue(kShowLoadFail);
                break;
            case Outcome::cancel:
                Continue(kCloseWatchVideo);
                break;
            // Not reached, as silent has returned above; the case keeps the switch complete over
            // the enumeration.
            case Outcome::silent:
                break;
        }
    } else if (method == HostMethod::kLoadOppoRewardVideoAD) {
        Reward(o == Outcome::loadfail ? kShowLoadFail : kShowRemind);
    } else if (method == HostMethod::kShowOppoRewardVideoAD) {
        switch (o) {
            case Outcome::success:
                Reward(kRewardAndUnlock);
                break;
            case Outcome::loadfail:
                Reward(kShowLoadFail);
                break;
            // This receiver gets one word for both outcomes, while the switch above tells them
            // apart.
            case Outcome::failure:
            case Outcome::cancel:
                Reward(kCancelAndContinue);
                break;
            case Outcome::silent:
                break;
        }
    } else if (IsLinkMethod(method.c_str())) {
        engine::Log("scripted host: a link is recorded, nothing is opened");
    }
}

}  // namespace ads

#pragma once
// A host for tests and bots: it answers every call the same chosen way, at once (the bridge
// delivers the answer on the next frame), shows nothing and opens nothing. Chosen on the
// command line with --host scripted:OUTCOME.
//
//   outcome    video calls                              rewarded-video calls
//   success    loaded; AfterVideoForContinue            ShowRemind; RewardAndUnlock
//   failure    loaded; FailVideoForContinue             ShowRemind; CancelAndContinue
//   loadfail   LoadFailForContinue; ShowLoadFail        ShowLoadFail (both calls)
//   cancel     loaded; CloseWatchVideo                  ShowRemind; CancelAndContinue
//   silent     no answer at all                         no answer at all
//
// Native ads, the banner and links are only recorded.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/Host.h"

namespace ads {

class ScriptedHost : public Host {
  public:
    enum class Outcome { success, failure, loadfail, cancel, silent };

    explicit ScriptedHost(Outcome outcome = Outcome::success) : outcome_(outcome) {}

    // "success", "failure", "loadfail", "cancel", "silent"; nothing for another word.
    [[nodiscard]] static std::optional<Outcome> ParseOutcome(const std::string& word);
    [[nodiscard]] static const char* Name(Outcome outcome);

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    [[nodiscard]] std::string Describe() const override;

    // The answer to `method` from now on (the others keep the run's outcome).
    void SetOutcome(const std::string& method, Outcome outcome) { perMethod_[method] = outcome; }
    void SetOutcome(Outcome outcome) {
        outcome_ = outcome;
        perMethod_.clear();
    }

    struct Record {
        std::string method;
        std::vector<std::string> args;
    };
    [[nodiscard]] const std::vector<Record>& calls() const { return calls_; }
    [[nodiscard]] int CountOf(const std::string& method) const;

  private:
    [[nodiscard]] Outcome OutcomeOf(const std::string& method) const;

    Outcome outcome_;
    std::map<std::string, Outcome> perMethod_;
    std::vector<Record> calls_;
};

}  // namespace ads

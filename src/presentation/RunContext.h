#pragma once
// The process-wide state of a run, reset in one call: the language (and every text table and
// picture table loaded for it), whether an unknown scene name stops the program, the data
// folder, the asset roots, the random draws and the message bus's listeners. Each flag stays
// with the service that owns it (LanguageLocalization::IsChinese, SceneLoader::failLoudOnUnknown,
// engine::DataFolder(), ...); this is the one place that puts them all back to the state of a
// fresh run, so that nothing of one test (or one run) leaks into the next:
//
//   presentation::RunContext::Reset({.dataFolder = folder, .randomSeed = 7});
//
// It does not touch the engine, the preference store or the log.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace presentation {

struct RunSettings {
    std::string dataFolder{};  // saves, preferences, log; "" the user's data folder when asked
    // The run's language as --lang gives it ("zh", "en"); "" the first scene's LanguageManager
    // decides (Chinese by default).
    std::string lang{};
    // An unknown scene name stops the program (always logged). Tests of the logged path and
    // release builds run with it off.
#ifdef NDEBUG
    bool failLoudOnUnknownScene = false;
#else
    bool failLoudOnUnknownScene = true;
#endif
    std::vector<std::string> assetRoots{};      // {} the game's own asset folders
    std::optional<std::uint32_t> randomSeed{};  // none: seeded from the device
};

class RunContext {
  public:
    // Forgets everything the earlier run set and starts from `settings`. False (and a
    // warning) when `settings.lang` is not a language; the rest is applied all the same.
    static bool Reset(const RunSettings& settings = {});
};

}  // namespace presentation

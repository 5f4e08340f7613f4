#pragma once
// Whether the files written to the data folder are kept for good. On the desktop a file is on
// disk once WriteFileAtomically has returned, and nothing here changes. In a browser page the
// data folder lives in memory and the platform copies it into the browser's database after
// each change, which finishes later (or fails: storage refused or full); the platform reports
// here how that went, so the game can tell the player and wait for it before it says a run is
// done. Play always goes on from the files in memory.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class DurableStorage {
  public:
    // Called with the number of the newest change; the listener starts a copy that covers it.
    using Listener = std::function<void(std::uint64_t change)>;

    // A file of the data folder has changed (the file writers call it).
    static void NoteChanged();
    // The platform that copies changes listens here (none on the desktop).
    static void SetListener(Listener listener);
    // A copy covering every change up to `change` has finished, well or not (`why` says why not).
    static void ReportCopied(std::uint64_t change, bool ok, const std::string& why = {});
    // The storage could not be opened at all: everything stays in memory this run.
    static void ReportUnavailable(const std::string& why);

    // Changes not yet kept for good (always false on the desktop).
    [[nodiscard]] static bool pending();
    // True from the first copy of this run that failed, or when the storage never opened.
    [[nodiscard]] static bool failed();
    static void ResetForTests();
};

}  // namespace engine

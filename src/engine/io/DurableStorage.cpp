/*
 * Tracks with two counters how far the copying of changed files has come. NoteChanged numbers a
 * change and hands the number to the listener, and ReportCopied later raises `kept` to the number
 * its copy covered.
 */
#include "engine/io/DurableStorage.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

struct State {
    DurableStorage::Listener listener;
    std::uint64_t changed = 0;  // number of the newest change
    std::uint64_t kept = 0;     // every change up to this one is kept
    bool failed = false;
    bool failing = false;  // the last copy failed (its warning is given once)
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void DurableStorage::NoteChanged() {
    State& s = Current();
    // Without a listener nothing is counted, so pending() stays false.
    if (!s.listener) return;
    ++s.changed;
    s.listener(s.changed);
}

void DurableStorage::SetListener(Listener listener) {
    Current().listener = std::move(listener);
}

void DurableStorage::ReportCopied(std::uint64_t change, bool ok, const std::string& why) {
    State& s = Current();
    if (ok) {
        // Reports may arrive out of order: after 3, a late 2 leaves `kept` at 3.
        s.kept = std::max(s.kept, change);
        if (s.failing) Log("存档又可以保存到浏览器了");
        s.failing = false;
        return;
    }
    s.failed = true;
    if (!s.failing) LogWarning("存档无法保存到浏览器，进度暂存在内存中: " + why);
    s.failing = true;
}

void DurableStorage::ReportUnavailable(const std::string& why) {
    State& s = Current();
    s.failed = true;
    s.failing = true;
    LogWarning("浏览器的存储无法使用，进度只保存在内存中: " + why);
}

bool DurableStorage::pending() {
    const State& s = Current();
    // A failed copy ends the pending state although changes remain unkept, so a caller waiting on
    // it does not wait for a copy that may never succeed.
    return s.listener && s.kept < s.changed && !s.failing;
}

bool DurableStorage::failed() {
    return Current().failed;
}

void DurableStorage::ResetForTests() {
    Current() = State{};
}

}  // namespace engine

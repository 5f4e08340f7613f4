#include <emscripten.h>

#include <cstdint>
#include <utility>

#include "engine/io/DurableStorage.h"
#include "platform/Storage.h"

namespace platform {

namespace {

std::function<void(StorageStart)>& Waiting() {
    static std::function<void(StorageStart)> start;
    return start;
}

// 1 ready, 2 storage refused (in memory), 3 in use by another tab; told through
// sushi_storage_opened. The lock is held for as long as the page lives (its promise never ends).
// clang-format off
EM_JS(void, sushi_open_storage, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var told = false;
    var tell = function(state) {
        if (told) return;
        told = true;
        Module["_sushi_storage_opened"](state);
    };
    var mount = function() {
        if (navigator.storage && navigator.storage.persist) {
            navigator.storage.persist().then(
                function(kept) {
                    console.log(kept
                                    ? "sushi: the browser keeps the saves for good"
                                    : "sushi: the browser may clear the saves when space runs low");
                },
                function(){});
        }
        try {
            FS.mkdirTree(folder);
            FS.mount(IDBFS, {}, folder);
        } catch (e) {
            console.warn("sushi: no storage for the saves: " + e);
            tell(2);
            return;
        }
        FS.syncfs(
            true, function(error) {
                if (error)
                    console.warn("sushi: the saves could not be read from the browser: " + error);
                tell(error ? 2 : 1);
            });
    };
    if (!(navigator.locks && navigator.locks.request)) {
        mount();
        return;
    }
    navigator.locks
        .request(
            "sushi-shop-save", {ifAvailable: true},
            function(lock) {
                if (!lock) {
                    tell(3);
                    return;
                }
                mount();
                return new Promise(function(){});
            })
        .catch(function(e) {
            console.warn("sushi: the save lock is not available: " + e);
            mount();
        });
});
// clang-format on

// Copies the data folder into the browser's database, one copy at a time; a change made while a
// copy runs gets a copy of its own after it. Each finished copy is told with the newest change
// it covers.
// clang-format off
EM_JS(void, sushi_copy_storage, (double change), {
    var s = Module.sushiCopy || (Module.sushiCopy = {busy: false, wanted: 0});
    s.wanted = Math.max(s.wanted, change);
    if (s.busy) return;
    var run = function() {
        s.busy = true;
        var covering = s.wanted;
        FS.syncfs(
            false, function(error) {
                s.busy = false;
                if (error)
                    console.warn("sushi: the saves could not be copied to the browser: " + error);
                Module["_sushi_storage_copied"](covering, error ? 0 : 1);
                if (s.wanted > covering) run();
            });
    };
    run();
});
// clang-format on

}  // namespace

void OpenStorage(const std::string& folder, std::function<void(StorageStart)> start) {
    Waiting() = std::move(start);
    sushi_open_storage(folder.c_str());
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void sushi_storage_opened(int state) {
    using platform::StorageStart;
    const StorageStart start = state == 1   ? StorageStart::ready
                               : state == 3 ? StorageStart::inUse
                                            : StorageStart::inMemory;
    if (start == StorageStart::ready)
        engine::DurableStorage::SetListener([](std::uint64_t change) {
            platform::sushi_copy_storage(static_cast<double>(change));
        });
    auto begin = std::move(platform::Waiting());
    if (begin) begin(start);
    // Told once the game has opened its log.
    if (start == StorageStart::inMemory)
        engine::DurableStorage::ReportUnavailable("the browser refused its database");
}

EMSCRIPTEN_KEEPALIVE void sushi_storage_copied(double change, int ok) {
    engine::DurableStorage::ReportCopied(static_cast<std::uint64_t>(change), ok != 0,
                                         "the browser's database refused the copy (full?)");
}
}

#pragma once
// Readies the storage of the data folder before the game touches a file in it, then calls
// `start`. On the desktop the folder is the disk's and `start` runs at once (desktop/). In a
// browser page (web/) the tab first takes the save's lock across the site's tabs (Web Locks:
// one game per save, as the desktop's lock file does), asks the browser to keep the storage for
// good, mounts the browser's database (IndexedDB) on the folder and reads it; `start` runs when
// that is done, from the browser's event loop. After that every change of a file is copied into
// the database (engine/io/DurableStorage.h).
#include <functional>
#include <string>

namespace platform {

enum class StorageStart {
    ready,     // the folder is there (and in a page, read from the browser's database)
    inMemory,  // the browser's storage refused: play goes on with files in memory only
    inUse,     // another tab of the site holds the save: nothing may be changed
};

void OpenStorage(const std::string& folder, std::function<void(StorageStart)> start);

}  // namespace platform

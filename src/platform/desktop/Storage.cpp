#include "platform/Storage.h"

namespace platform {

// The data folder lock (engine/io/DataFolderLock.h) guards the folder on the desktop.
void OpenStorage(const std::string& /*folder*/, std::function<void(StorageStart)> start) {
    start(StorageStart::ready);
}

}  // namespace platform

/*
 * Both functions pass the "damaged" label to the engine's copy-aside helpers; the second also sets
 * how many copies stay.
 */
#include "save/DamagedSaveFile.h"

#include "engine/io/CopyAside.h"

namespace save {

std::string DamagedFileName(const std::string& path, std::time_t moment) {
    return engine::CopyAsideName(path, "damaged", moment);
}

std::optional<std::string> KeepDamagedCopy(const std::string& path) {
    return engine::KeepCopyAside(path, "damaged", engine::kDamagedCopiesKept);
}

}  // namespace save

#include "save/SaveBackup.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/io/AtomicFile.h"
#include "engine/io/DurableStorage.h"

namespace save {

namespace fs = std::filesystem;

SaveBackup::SaveBackup(std::string filePath, std::string backupPath)
    : filePath_(std::move(filePath)),
      backupPath_(std::move(backupPath)),
      stagedPath_(backupPath_ + ".new") {}

SaveBackup::~SaveBackup() {
    if (linked_) {
        std::error_code ec;
        fs::remove(stagedPath_, ec);
    }
}

bool SaveBackup::Stage() {
    std::error_code ec;
    fs::remove(stagedPath_, ec);
    // A hard link costs no copy and no extra flush: the old content is already on disk, and the
    // atomic write only moves the file's name to the new content.
    fs::create_hard_link(filePath_, stagedPath_, ec);
    if (!ec) {
        linked_ = true;
        return true;
    }
    copiedBytes_ = engine::ReadWholeFile(filePath_);
    return copiedBytes_.has_value();
}

bool SaveBackup::Commit() {
    if (linked_) {
        linked_ = false;
        if (std::rename(stagedPath_.c_str(), backupPath_.c_str()) == 0) {
            engine::DurableStorage::NoteChanged();
            return true;
        }
        std::error_code ec;
        fs::remove(stagedPath_, ec);
        return false;
    }
    if (copiedBytes_) return engine::WriteFileAtomically(backupPath_, *copiedBytes_);
    return false;
}

}  // namespace save

#pragma once
// Keeps the previous good copy of a save file as "<name>.bak" across one replacement.
//
// Stage() runs before the new content is written: it links (or, where links are not
// available, copies) the current file to a staging name. Commit() after a successful write
// moves the staged copy to the backup name; a failed write leaves the backup as it was
// (the staged copy is dropped when the object goes out of scope).
#include <optional>
#include <string>

namespace save {

class SaveBackup {
  public:
    SaveBackup(std::string filePath, std::string backupPath);
    SaveBackup(const SaveBackup&) = delete;
    SaveBackup& operator=(const SaveBackup&) = delete;
    ~SaveBackup();

    // The current file must be a good copy. Returns false when it could not be staged (the
    // write may still go ahead; the old backup then stays).
    bool Stage();
    // Returns false when the backup could not be put in place.
    bool Commit();

  private:
    std::string filePath_;
    std::string backupPath_;
    std::string stagedPath_;
    bool linked_ = false;
    std::optional<std::string> copiedBytes_;
};

}  // namespace save

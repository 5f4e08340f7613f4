/*
 * Handles the disk side of saving and joins it to the cipher and JSON layers. Reading goes from
 * ReadText through RijndaelDecrypt to DeserializeObject, and writing goes from SerializeObject
 * through RijndaelEncrypt to CreateFile. The two existence checks answer false on a file system
 * error, while the other file operations turn one into a SaveError.
 */
#include "save/IOHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/io/AtomicFile.h"
#include "save/SaveCipher.h"
#include "save/SaveError.h"
#include "save/SaveRecordJson.h"

namespace save {

bool IOHelper::IsFileExists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

bool IOHelper::IsDirectoryExists(const std::string& directoryName) {
    std::error_code ec;
    return std::filesystem::is_directory(directoryName, ec);
}

void IOHelper::CreateDirectory(const std::string& directoryName) {
    std::error_code ec;
    std::filesystem::create_directories(directoryName, ec);
    // Looking at the disk as well as the error code refuses a path that is taken by something
    // other than a directory.
    if (ec || !IsDirectoryExists(directoryName))
        throw SaveError("cannot create the folder: " + ec.message());
}

void IOHelper::CreateFile(const std::string& filePath, const std::string& content) {
    std::error_code error;
    if (engine::WriteFileAtomically(filePath, content, error)) return;
    if (IsDirectoryExists(filePath)) throw SaveError("cannot write the file: it is a folder");
    throw SaveError("cannot write the file: " + error.message());
}

std::string IOHelper::ReadText(const std::string& fileName) {
    std::error_code error;
    auto text = engine::ReadWholeFile(fileName, error, kMaxFileBytes);
    if (!text) {
        if (error == std::errc::file_too_large)
            throw SaveError("is larger than " + std::to_string(kMaxFileBytes / 1024) +
                            " KiB, more than any save holds");
        // A folder is recognised on disk, ahead of the remaining codes, so its message does not
        // depend on which of them the read gave.
        if (IsDirectoryExists(fileName)) throw SaveError("is a folder, not a save file");
        if (error == std::errc::no_such_file_or_directory) throw SaveError("no such file");
        if (error == std::errc::invalid_argument) throw SaveError("is not a regular file");
        throw SaveError("cannot read the file: " + error.message());
    }
    // Left in place, the mark would add three characters to the Base64 text and break its
    // multiple-of-4 length.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return std::move(*text);
}

std::string IOHelper::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
    return EncryptToBase64(pString, pKey);
}

std::string IOHelper::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
    return DecryptFromBase64(pString, pKey);
}

std::string IOHelper::SerializeObject(const GameData& pObject) {
    return RecordToJson(pObject);
}
std::string IOHelper::SerializeObject(const SystemData& pObject) {
    return RecordToJson(pObject);
}

// GetData<GameData> links to this specialization; a record type without one has no definition to
// link to.
template <>
GameData IOHelper::DeserializeObject<GameData>(const std::string& pString) {
    return GameDataFromJson(pString);
}

template <>
SystemData IOHelper::DeserializeObject<SystemData>(const std::string& pString) {
    return SystemDataFromJson(pString);
}

}  // namespace save

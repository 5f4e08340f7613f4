#pragma once
// The file layer under the progress model: record -> compact JSON -> AES -> Base64 -> file, and
// back. Stateless; every call opens, reads or writes the whole file and closes it. Failures throw
// SaveError and leave nothing half done: writes replace the file atomically.
#include <cstdint>
#include <string>
#include <string_view>

#include "save/GameData.h"
#include "save/SaveKey.h"
#include "save/SystemData.h"

namespace save {

class IOHelper {
  public:
    // A save file longer than this is damage: a real one holds a few kilobytes, and a huge one
    // would be read and deciphered again on every change.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    [[nodiscard]] static bool IsFileExists(const std::string& fileName);
    [[nodiscard]] static bool IsDirectoryExists(const std::string& directoryName);
    // Creates the directory and missing parents; nothing when it exists.
    static void CreateDirectory(const std::string& directoryName);
    // Replaces the file's content with `content`, exactly (no byte-order mark, no line end).
    static void CreateFile(const std::string& filePath, const std::string& content);

    // The containing directory must exist.
    template <class Record>
    static void SetData(const std::string& fileName, const Record& pObject,
                        std::string_view key = SaveKey()) {
        CreateFile(fileName, RijndaelEncrypt(SerializeObject(pObject), key));
    }
    // A new record read from the file; the caller owns it.
    template <class Record>
    [[nodiscard]] static Record GetData(const std::string& fileName,
                                        std::string_view key = SaveKey()) {
        return DeserializeObject<Record>(RijndaelDecrypt(ReadText(fileName), key));
    }

    [[nodiscard]] static std::string RijndaelEncrypt(std::string_view pString,
                                                     std::string_view pKey);
    [[nodiscard]] static std::string RijndaelDecrypt(std::string_view pString,
                                                     std::string_view pKey);

    [[nodiscard]] static std::string SerializeObject(const GameData& pObject);
    [[nodiscard]] static std::string SerializeObject(const SystemData& pObject);
    // Defined for GameData and SystemData.
    template <class Record>
    [[nodiscard]] static Record DeserializeObject(const std::string& pString);

    // The file's text with a leading UTF-8 byte-order mark, if any, removed.
    [[nodiscard]] static std::string ReadText(const std::string& fileName);
};

template <>
GameData IOHelper::DeserializeObject<GameData>(const std::string& pString);
template <>
SystemData IOHelper::DeserializeObject<SystemData>(const std::string& pString);

}  // namespace save

// The save decoder and record reader on any bytes: Base64, AES and padding, UTF-8, JSON, record
// shape. A file that reads must write back to a text that reads to the same record.
#include <cstdint>
#include <string>
#include <string_view>

#include "save/SaveCipher.h"
#include "save/SaveError.h"
#include "save/SaveRecordJson.h"

namespace {
constexpr std::string_view kKey = "PlumRiverQuietLanternSevenOxHill";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string plain;
    try {
        plain = save::DecryptFromBase64(input, kKey);
    } catch (const save::SaveError&) {
        plain = std::string(input);  // the reader gets the raw bytes too
    }
    for (const auto reading : {save::RecordReading::game, save::RecordReading::strict}) {
        try {
            const save::GameData record = save::GameDataFromJson(plain, reading);
            const std::string written = save::RecordToJson(record);
            const save::GameData again = save::GameDataFromJson(written);
            if (save::RecordToJson(again) != written) __builtin_trap();
            (void)save::DecryptFromBase64(save::EncryptToBase64(written, kKey), kKey);
        } catch (const save::SaveError&) {
        }
        try {
            const save::SystemData record = save::SystemDataFromJson(plain, reading);
            (void)save::RecordToJson(record);
        } catch (const save::SaveError&) {
        }
    }
    return 0;
}

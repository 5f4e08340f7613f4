#pragma once
// The save records as JSON: written in the exact compact form, read back tolerantly (missing
// members keep the record's defaults; names match exactly, else ignoring letter case).
#include <string>
#include <string_view>

#include "save/GameData.h"
#include "save/SystemData.h"

namespace save {

// How a JSON object is matched to a record.
enum class RecordReading {
    game,    // members without a field are ignored, as the game reads files of other builds
    strict,  // a member without a field is an error (hand-edited files: catches typos)
};

[[nodiscard]] std::string RecordToJson(const GameData& record);
[[nodiscard]] std::string RecordToJson(const SystemData& record);

// Throw SaveError naming the first problem ("not JSON: ...", "GameData.gold: expected an
// integer"); no partial record is returned.
[[nodiscard]] GameData GameDataFromJson(std::string_view json,
                                        RecordReading reading = RecordReading::game);
[[nodiscard]] SystemData SystemDataFromJson(std::string_view json,
                                            RecordReading reading = RecordReading::game);

}  // namespace save

#pragma once
// One save record and its exact bytes, which every build must give: the desktop's tests and the
// web build's check (tests/web/SaveBytesCheck.cpp, run under node by scripts/web-build) compare
// the same values, so a save written in a browser reads on the desktop and back.
#include <cstdint>
#include <cstring>
#include <string>

#include "save/GameData.h"
#include "save/InitialContent.h"
#include "save/JsonWriter.h"

namespace savegolden {

inline const std::string kKey = "GoldenKeyForSaveBytesCheck012345";

// A record in the middle of an order, with floats of every kind the writer meets.
inline save::GameData Record() {
    save::GameData data = save::MakeInitialGameData();
    data.roleName = "小猴";
    data.gameState = save::GameState::onGame;
    data.rolePos = save::POINT3(-3.25f, 0.1f, 123456.7f);
    data.roleScale = save::POINT3(-1.0f, 1.0f, 1e-7f);
    data.roleRotate = save::POINT3(0.0f, 1e20f, 16777216.0f);
    data.selectDishName = "鱿鱼寿司";
    data.gold = 3;
    data.makeTime = 12.345678f;
    data.allTime = 0.3333333f;
    data.playGameTimes = 7;
    return data;
}

// The record's floats as the save text has them.
inline const std::string kRecordFloats =
    R"("rolePos":{"x":-3.25,"y":0.1,"z":123456.7},"roleScale":{"x":-1.0,"y":1.0,"z":1e-07},)"
    R"("roleRotate":{"x":0.0,"y":1e+20,"z":16777216.0})";

// FNV-1a, 64 bits: the golden bytes below are kept as hashes.
inline std::uint64_t Hash(const std::string& text, std::uint64_t hash = 1469598103934665603ull) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The hash of the save text of 20,000 floats drawn from a fixed sequence of bit patterns.
inline std::uint64_t FloatTextsHash() {
    std::uint64_t hash = Hash("");
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        hash = Hash(save::FormatSaveFloat(value) + ",", hash);
    }
    return hash;
}

// What the desktop build gives (OpenSSL, libstdc++'s to_chars).
inline constexpr std::uint64_t kJsonHash = 215752358590365720ull;
inline constexpr std::uint64_t kBase64Hash = 15115220448922621051ull;
inline constexpr std::uint64_t kFloatTextsHash = 6187217151010488993ull;

}  // namespace savegolden

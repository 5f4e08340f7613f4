// The byte format of a save file: compact JSON, AES-256-ECB with PKCS#7, one line of Base64.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "save/IOHelper.h"
#include "save/JsonWriter.h"
#include "save/SaveCipher.h"
#include "save/SaveError.h"
#include "save/SaveFiles.h"
#include "save/SaveGolden.h"
#include "save/SaveRecordJson.h"

namespace {

using namespace save;
using savetest::ReadBytes;
using savetest::TempFolder;

// Exactly 32 bytes, the length AES-256 needs, so it is accepted as a key and fails only on what it
// decrypts.
const std::string kOtherKey = "AnotherKeyOfExactlyThirtyTwoByte";

// The text is the shortest that reads back as the same float: 0.1f gives 0.1, not the longer
// digits of its value as a double. Plain whole numbers get ".0", exponent forms do not, and the
// exponent has at least two digits. NaN has no JSON form and is written as 0.0.
TEST(SaveFloatFormat, ShortestRoundTripTextWithDecimalPointOnWholeNumbers) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {-3.0f, "-3.0"},
        {120.0f, "120.0"},
        {100000.0f, "100000.0"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {1e-7f, "1e-07"},
        {0.3333333f, "0.3333333"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatSaveFloat(value), text) << value;
}

TEST(SaveFloatFormat, EveryFloatReadsBackExactlyThroughTheRecordReader) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 4000; ++i) {
        // Random bits rather than random numbers reach tiny, huge and negative floats alike.
        // Patterns that mean NaN or infinity are skipped, as JSON cannot hold them.
        std::uint32_t raw = bits(random);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        if (!std::isfinite(value)) continue;
        GameData data;
        data.makeTime = value;
        const float back = GameDataFromJson(RecordToJson(data)).makeTime;
        // Compares bits, because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << FormatSaveFloat(value);
    }
}

TEST(SaveJson, StringsKeepUtf8AndEscapeOnlyWhatJsonNeeds) {
    EXPECT_EQ(RecordToJson(SystemData{"虾\"a\\b\n\t\x01/"}),
              R"({"DataVersion":"虾\"a\\b\n\t\u0001/"})");
    EXPECT_THROW((void)RecordToJson(SystemData{"\xFF"}), SaveError);  // could never be read back
}

// The comparison is on the whole text, so it fixes the order of members, the null written for an
// unset optional (roleRotate, mainFish) and the game state written as a number. Moving a field in
// the record changes the file format and fails here.
TEST(SaveJson, EveryFieldInDeclarationOrder) {
    GameData data;
    data.roleName = "小狗";
    data.playerMenu.emplace_back("拉面", 1, false, std::vector<std::string>{"螃蟹", "虾"});
    data.playerMenu.back().curPhase = 2;
    data.listFishes.emplace_back("虾", 3);
    data.gameState = GameState::onGameFinished;
    data.rolePos = POINT3(1.5f, -2.0f, 0.0f);
    data.roleScale = POINT3(-1.0f, 1.0f, 1.0f);
    data.selectDishName = "拉面";
    data.gold = 12;
    data.makeTime = 12.5f;
    data.allTime = 120.0f;
    data.playGameTimes = 4;
    EXPECT_EQ(
        RecordToJson(data),
        R"({"roleName":"小狗","playerMenu":[{"name":"拉面","price":1,"isLock":false,"curPhase":2,)"
        R"("listFishes":["螃蟹","虾"]}],"listFishes":[{"name":"虾","number":3}],"gameState":3,)"
        R"("rolePos":{"x":1.5,"y":-2.0,"z":0.0},"roleScale":{"x":-1.0,"y":1.0,"z":1.0},"roleRotate":null,)"
        R"("selectDishName":"拉面","mainFish":null,"gold":12,"makeTime":12.5,"allTime":120.0,"playGameTimes":4})");
    EXPECT_EQ(GameDataFromJson(RecordToJson(data)), data);
}

TEST(SaveJson, ReadingIsTolerantOfMissingUnknownAndMiscasedMembers) {
    EXPECT_EQ(SystemDataFromJson("{}").DataVersion, "1.0");
    // One document mixes the cases: a member in two spellings, an unknown one, a miscased one, a
    // null list and a game state given by name, though the writer uses numbers.
    const GameData data =
        GameDataFromJson(R"({"GOLD":7,"gold":9,"extra":[1,2],"playerMenu":[{"name":"烧烤"}],)"
                         R"("mainfish":"虾","listFishes":null,"gameState":"onGame"})");
    EXPECT_EQ(data.gold, 9);  // an exact match wins over a case-insensitive one
    EXPECT_EQ(data.mainFish, "虾");
    ASSERT_EQ(data.playerMenu.size(), 1u);
    // Members missing from a dish take their defaults: price 0, not locked, no fish.
    EXPECT_EQ(data.playerMenu[0], Dish("烧烤", 0, false, {}));
    EXPECT_TRUE(data.listFishes.empty());
    EXPECT_EQ(data.gameState, GameState::onGame);
    EXPECT_FALSE(data.roleName.has_value());
    // Strict reading refuses a document whose unknown member the tolerant reading would simply
    // pass over.
    EXPECT_THROW((void)GameDataFromJson(R"({"extra":1})", RecordReading::strict), SaveError);
}

TEST(SaveJson, WrongShapesAreErrors) {
    // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int, so it must be refused.
    // A null inside a list is an error although a null list reads as empty, and text after the
    // closing brace is refused too.
    for (const char* json :
         {"", "[]", "null", R"({"gold":"5"})", R"({"gold":1.5})", R"({"gold":4294967296})",
          R"({"playerMenu":{}})", R"({"playerMenu":[null]})", R"({"rolePos":{"x":"a"}})",
          R"({"roleName":3})", R"({"playerMenu":[{"isLock":1}]})", R"({"gold":1} x)"}) {
        EXPECT_THROW((void)GameDataFromJson(json), SaveError) << json;
    }
}

TEST(SaveCipherFormat, CiphertextAndBase64LengthsFollowTheBlockRule) {
    const std::string key(SaveKey());
    // 0 to 48 crosses the block edges at 16, 32 and 48, where the padding rule is easiest to get
    // wrong.
    for (std::size_t length = 0; length <= 48; ++length) {
        const std::string plain(length, 'a');
        const std::string text = EncryptToBase64(plain, key);
        // Padding adds 1 to 16 bytes, never none: 15 bytes of text give 16 of ciphertext, 16 give
        // 32. In Base64, 16 bytes become 4 * (18 / 3) = 24 characters and 32 become 44.
        const std::size_t cipherBytes = 16 * (length / 16 + 1);
        EXPECT_EQ(text.size(), 4 * ((cipherBytes + 2) / 3)) << length;
        // Checked against a reference as well, since a mistake made alike in both directions would
        // still pass the round trip.
        EXPECT_EQ(text, savetest::ReferenceBase64(savetest::ReferenceEncrypt(plain, key)));
        EXPECT_EQ(DecryptFromBase64(text, key), plain);
    }
    // 16 bytes of JSON: a whole block of padding, 32 bytes of ciphertext.
    EXPECT_EQ(Base64Decode(EncryptToBase64(R"({"DataVersion":})", key)).size(), 32u);
}

TEST(SaveCipherFormat, DamagedTextIsAnErrorNamingTheProblem) {
    const std::string key(SaveKey());
    const std::string good = EncryptToBase64(R"({"DataVersion":"1.0"})", key);
    // Encrypted without padding, so the last plain byte is 'A', which is 65. A padding byte can be
    // at most 16, so removing the padding must fail.
    const std::string badPadding =
        savetest::ReferenceBase64(savetest::ReferenceEncrypt(std::string(16, 'A'), key, false));
    // \xC3 opens a two-byte character but "(" cannot continue one. The padding is correct, so
    // decryption gets as far as the UTF-8 check.
    const std::string notUtf8 = savetest::ReferenceBase64(savetest::ReferenceEncrypt("\xC3(", key));
    // Each text fails at a different step: nothing at all, a length that is not a multiple of 4, a
    // character outside the alphabet, 20 bytes that are no whole number of blocks, then padding
    // and encoding.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "empty"},
        {good.substr(0, good.size() - 1), "Base64"},
        {"@" + good.substr(1), "Base64"},
        {savetest::ReferenceBase64(std::string(20, 'x')), "bad length"},
        {badPadding, "bad padding"},
        {notUtf8, "UTF-8"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            (void)DecryptFromBase64(text, key);
            // Without this, a damaged text that is accepted would throw nothing and pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SaveError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
            // Error messages can end up in a log, so the key must not appear in them.
            EXPECT_EQ(std::string(error.what()).find(key), std::string::npos);
        }
    }
    EXPECT_EQ(DecryptFromBase64(good + "\n", key),
              R"({"DataVersion":"1.0"})");  // an editor's line end
    // A key of the wrong length is refused rather than filled up or cut.
    EXPECT_THROW((void)EncryptToBase64("x", "short"), SaveError);
}

TEST(SaveIOHelper, RecordsRoundTripThroughTheFileAndFilesAreOneBase64Line) {
    TempFolder folder;
    const std::string path = folder / "GameData.sav";
    GameData data;
    data.roleName = "小兔";
    data.playerMenu = {Dish("虾生寿司", 1, true, {"虾"}), Dish("烧烤", 1, false, {})};
    data.listFishes = {FishData("虾", 0), FishData("金枪鱼", 100)};
    // 359.9f and 0.1f have no exact binary value, so they come back equal only if the written text
    // is precise enough.
    data.roleRotate = POINT3(0.0f, 180.0f, 359.9f);
    data.allTime = 0.1f;
    IOHelper::SetData(path, data);
    EXPECT_EQ(IOHelper::GetData<GameData>(path), data);

    const std::string bytes = *ReadBytes(path);
    // A length divisible by 4 and an alphabet without a line end together show one padded line.
    EXPECT_EQ(bytes.size() % 4, 0u);
    EXPECT_EQ(bytes.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    // A byte-order mark written by another tool is skipped on reading.
    savetest::WriteBytes(path, "\xEF\xBB\xBF" + bytes);
    EXPECT_EQ(IOHelper::GetData<GameData>(path), data);
}

TEST(SaveIOHelper, ADifferentKeyFailsAndLeavesTheFileUntouched) {
    TempFolder folder;
    const std::string path = folder / "SystemData.sav";
    IOHelper::SetData(path, SystemData{});
    const std::string before = *ReadBytes(path);
    // The format carries no separate check of the key. A wrong one shows when the decrypted bytes
    // fail as padding, UTF-8 or JSON.
    EXPECT_THROW((void)IOHelper::GetData<SystemData>(path, kOtherKey), SaveError);
    // A failed read must not rewrite the file, so the right key can still open it.
    EXPECT_EQ(*ReadBytes(path), before);
    // A missing file is an error here, not a default record, and the writer below does not create
    // a missing folder.
    EXPECT_THROW((void)IOHelper::GetData<SystemData>(folder / "missing.sav"), SaveError);
    EXPECT_THROW(IOHelper::SetData(folder / "no-folder/SystemData.sav", SystemData{}), SaveError);
}

// The web build's check (tests/web/SaveBytesCheck.cpp) holds its bytes to the same values.
TEST(SaveGoldenBytes, TheRecordAndFloatTextsGiveTheBytesEveryBuildMustGive) {
    const std::string json = IOHelper::SerializeObject(savegolden::Record());
    // The float texts are checked before the hash, because a hash only tells that something
    // differs, not where.
    EXPECT_NE(json.find(savegolden::kRecordFloats), std::string::npos) << json;
    EXPECT_EQ(savegolden::Hash(json), savegolden::kJsonHash) << json;
    const std::string text = IOHelper::RijndaelEncrypt(json, savegolden::kKey);
    // The stages are checked in order, JSON, ciphertext, then hash, so the first failure shows
    // which one changed the bytes.
    EXPECT_EQ(text, savetest::ReferenceBase64(savetest::ReferenceEncrypt(json, savegolden::kKey)));
    EXPECT_EQ(savegolden::Hash(text), savegolden::kBase64Hash);
    EXPECT_EQ(savegolden::FloatTextsHash(), savegolden::kFloatTextsHash);
}

}  // namespace

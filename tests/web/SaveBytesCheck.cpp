// The web build's save bytes: its cipher (Nettle) and number text (the stand-in for the C++
// library's to_chars and from_chars) must give exactly the desktop's bytes (tests/save/
// SaveGolden.h holds them). Built by the "web" preset as save-bytes-check.js and run under node
// by scripts/web-build; prints one line and exits non-zero on any difference.
#include <cstdio>
#include <string>

#include "save/GameData.h"
#include "save/IOHelper.h"
#include "save/SaveGolden.h"

int main() {
    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::printf("save bytes check: %s differs from the desktop's\n", what);
            ++failures;
        }
    };
    const save::GameData record = savegolden::Record();
    const std::string json = save::IOHelper::SerializeObject(record);
    check(json.find(savegolden::kRecordFloats) != std::string::npos, "the floats' text");
    check(savegolden::Hash(json) == savegolden::kJsonHash, "the record's JSON");
    const std::string text = save::IOHelper::RijndaelEncrypt(json, savegolden::kKey);
    check(savegolden::Hash(text) == savegolden::kBase64Hash, "the enciphered Base64");
    check(save::IOHelper::RijndaelDecrypt(text, savegolden::kKey) == json, "deciphering");
    check(save::IOHelper::DeserializeObject<save::GameData>(json) == record, "reading the record");
    check(savegolden::FloatTextsHash() == savegolden::kFloatTextsHash, "the text of 20,000 floats");
    if (failures == 0) std::printf("save bytes check: the same bytes as the desktop's\n");
    return failures == 0 ? 0 : 1;
}

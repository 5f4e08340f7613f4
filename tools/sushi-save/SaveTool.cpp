/*
 * Decrypts a save file to JSON text, or checks JSON and encrypts it into a save file. RunSaveTool
 * reads the arguments, picks the key and hands over to Dump or Pack, which both use KindOf to
 * choose the record type from the file name. Those two report failure by throwing SaveError, which
 * RunSaveTool turns into one line of text and status 1. Results are printed or written only after
 * the checks have passed.
 */
#include "SaveTool.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "save/IOHelper.h"
#include "save/SaveCipher.h"
#include "save/SaveError.h"
#include "save/SaveKey.h"
#include "save/SaveRecordJson.h"
#include "save/SaveRepair.h"

namespace {

constexpr const char* kUsage =
    R"(sushi-save: read and write the game's encrypted save files.

Usage:
  sushi-save dump FILE [--key KEY]   print the plaintext JSON of save file FILE
  sushi-save pack FILE [--key KEY]   read JSON from standard input and write it into FILE
  sushi-save --help                  show this text

The kind of record comes from the file name: a name starting with "GameData" holds game data
(GameData.sav and its .bak and .damaged-* copies), one starting with "SystemData" holds system
data (SystemData.sav). dump checks that the content is a record of that kind. pack accepts only
a valid record of that kind (members left out take their defaults, unknown members are refused),
fills in what the game would fill in when reading it (the dishes and fish of a first start that
are missing, negative counts and an unknown game state), saying so in a warning on standard
error, writes it in the game's exact compact form and replaces FILE atomically.

Options:
  --key KEY   use KEY (exactly 32 bytes) instead of the key built into the game

Exit status: 0 on success; 1 on any error (a wrong key, damaged Base64, a bad length, bad
padding, JSON of the wrong shape, a file that cannot be read or written, a wrong command line),
with one line on standard error and nothing written.
)";

enum class RecordKind { gameData, systemData, unknown };

// Looks at the last path component only and minds upper and lower case: "saves/GameData.sav.bak"
// is game data, but "GameData/x.sav" is unknown.
RecordKind KindOf(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    if (name.starts_with("GameData")) return RecordKind::gameData;
    if (name.starts_with("SystemData")) return RecordKind::systemData;
    return RecordKind::unknown;
}

// Throws SaveError when `json` is not a record of `kind`.
void CheckRecord(RecordKind kind, const std::string& json, save::RecordReading reading) {
    // The parsed record is thrown away, as only the exception matters here. An unknown kind passes
    // without a check, so callers must deal with it themselves.
    if (kind == RecordKind::gameData) (void)save::GameDataFromJson(json, reading);
    if (kind == RecordKind::systemData) (void)save::SystemDataFromJson(json, reading);
}

// Prints the decrypted text as it stands rather than a rewritten record, so the output shows what
// the file really holds. The first step throws if the file cannot be read or decrypted.
int Dump(const std::string& file, std::string_view key, std::ostream& out) {
    const std::string json = save::DecryptFromBase64(save::IOHelper::ReadText(file), key);
    const RecordKind kind = KindOf(file);
    // A name the game does not use: the text must still be JSON.
    if (kind == RecordKind::unknown && !nlohmann::json::accept(json))
        throw save::SaveError("not JSON");
    // Uses the game's way of reading, where Pack asks for the strict one. Printing comes after it,
    // so a failed check leaves the output empty.
    CheckRecord(kind, json, save::RecordReading::game);
    out << json << '\n';
    return 0;
}

// Steps run from checking to writing: kind, input, repair, encryption, file. Keep that order,
// because an exception at an earlier step then leaves the existing file as it was.
int Pack(const std::string& file, std::string_view key, std::istream& in, std::ostream& err) {
    const RecordKind kind = KindOf(file);
    if (kind == RecordKind::unknown)
        throw save::SaveError(
            "cannot tell the record kind from the file name (expected GameData... or "
            "SystemData...)");
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string json;
    save::RepairReport report;
    if (kind == RecordKind::gameData) {
        save::GameData record = save::GameDataFromJson(input, save::RecordReading::strict);
        // Filled in as the game does on reading, so the file holds what the game will play.
        report = save::RepairGameData(record);
        // Must come after the repair, which changes the record in place.
        json = save::RecordToJson(record);
    } else {
        // System data has no repair step, but still goes through a record, so the written text is
        // in the tool's own form and not the layout of the input.
        json = save::RecordToJson(save::SystemDataFromJson(input, save::RecordReading::strict));
    }
    // Encryption finishes before CreateFile is entered, so a failure there does not touch the
    // file.
    save::IOHelper::CreateFile(file, save::EncryptToBase64(json, key));
    // Given only once the file is written, so the warning describes what is now stored.
    if (!report.empty()) err << "sushi-save: warning: " << report.Summary() << '\n';
    return 0;
}

}  // namespace

// Returns the exit status. The streams are parameters, so the tool can be run without the real
// console.
int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    std::vector<std::string> positional;
    // Optional, to tell a missing --key from an empty one: "--key=" is refused by the length check
    // instead of falling back to the built-in key.
    std::optional<std::string> key;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--key") {
            if (i + 1 >= args.size()) {
                err << "sushi-save: --key needs a value (see --help)\n";
                return 1;
            }
            // Takes the next argument whatever it is, so a key may start with a dash.
            key = args[++i];
        } else if (arg.starts_with("--key=")) {
            key = arg.substr(6);
        } else if (arg.starts_with("-") && arg.size() > 1) {
            err << "sushi-save: unknown option " << arg << " (see --help)\n";
            return 1;
        } else {
            // A single "-" also lands here, as the option test above wants more than one
            // character.
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || (positional[0] != "dump" && positional[0] != "pack")) {
        err << "sushi-save: expected `dump FILE` or `pack FILE` (see --help)\n";
        return 1;
    }
    // The size counts bytes, not characters; a letter outside ASCII takes several in UTF-8.
    if (key && key->size() != save::kSaveKeyBytes) {
        err << "sushi-save: --key must be exactly 32 bytes\n";
        return 1;
    }
    // A view into `key`, which lives until the end of the function and must not be changed from
    // here on.
    const std::string_view useKey = key ? std::string_view(*key) : save::SaveKey();
    const std::string& file = positional[1];
    // Only SaveError is caught, so a new failure in Dump or Pack has to be thrown as that type to
    // give the one-line message with the file name.
    try {
        return positional[0] == "dump" ? Dump(file, useKey, out) : Pack(file, useKey, in, err);
    } catch (const save::SaveError& error) {
        err << "sushi-save: " << file << ": " << error.what() << '\n';
        return 1;
    }
}

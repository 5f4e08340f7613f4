// The save tool, run as a program: dump and pack, and one clear line on every error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "save/IOHelper.h"
#include "save/InitialContent.h"
#include "save/SaveFiles.h"
#include "save/SaveKey.h"

namespace {

using savetest::ReadBytes;
using savetest::TempFolder;
using savetest::WriteBytes;

// 32 characters long, so the tool takes it, while `--key short` is refused further down.
const std::string kOtherKey = "AnotherKeyOfExactlyThirtyTwoByte";

struct ToolRun {
    // Stays outside the range of real exit codes (0 to 255), so a run that did not exit normally
    // matches no expected status.
    int status = -1;
    std::string out;
    std::string err;
};

class SaveToolTest : public ::testing::Test {
  protected:
    // Runs the tool with `args` (shell words), feeding `input` on standard input.
    ToolRun Tool(const std::string& args, const std::string& input = "") {
        // Written even when empty, so the tool reads an end of file and never waits for the
        // terminal of whoever runs the tests.
        WriteBytes(folder_ / "stdin", input);
        // The shell splits this line, so `args` and the paths in it must hold no spaces or other
        // characters special to the shell.
        const std::string command = std::string(SUSHI_SAVE_BINARY) + " " + args + " <" +
                                    folder_ / "stdin" + " >" + folder_ / "stdout" + " 2>" +
                                    folder_ / "stderr";
        const int raw = std::system(command.c_str());
        // The shell creates both output files before it starts the tool, so they can be read even
        // if the tool printed nothing.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, *ReadBytes(folder_ / "stdout"),
                *ReadBytes(folder_ / "stderr")};
    }
    std::string Path(const std::string& name) { return folder_ / name; }

    TempFolder folder_;
};

// The file to dump is written by the game's own code, so this checks the tool against the game and
// not only against itself.
TEST_F(SaveToolTest, DumpPrintsThePlaintextAndPackWritesTheExactSaveFormat) {
    const std::string game = Path("GameData.sav");
    save::IOHelper::SetData(game, save::MakeInitialGameData());
    ToolRun dump = Tool("dump " + game);
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, savetest::kInitialGameDataJson + "\n");
    EXPECT_EQ(dump.err, "");

    // The copy goes to a folder of its own because it has to keep the name GameData.sav; pack
    // refuses a name such as other.sav.
    const std::string packed = Path("copy/GameData.sav");
    std::filesystem::create_directories(Path("copy"));
    // Indented JSON with the members in another order is packed into the game's exact bytes.
    const std::string edited = nlohmann::json::parse(savetest::kInitialGameDataJson).dump(2);
    // `nlohmann::json` sorts members by name, which is where the other order comes from.
    ToolRun pack = Tool("pack " + packed, edited);
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(ReadBytes(packed), ReadBytes(game));

    // The version file, with another key both ways.
    const std::string version = Path("SystemData.sav");
    // The key option follows the file here and comes before the command in the dump below; both
    // orders must work.
    EXPECT_EQ(Tool("pack " + version + " --key " + kOtherKey, R"({"DataVersion":"1.0"})").status,
              0);
    // The JSON is 21 bytes, padding to 16-byte blocks makes it 32, and Base64 turns 32 bytes into
    // 44 characters.
    EXPECT_EQ(ReadBytes(version)->size(), 44u);
    EXPECT_EQ(Tool("--key " + kOtherKey + " dump " + version).out, "{\"DataVersion\":\"1.0\"}\n");
}

// Each file prepared here gets one step further through reading than the one before: Base64,
// cipher length, padding, then the shape of the JSON.
TEST_F(SaveToolTest, ErrorsGiveOneLineOnStderrExitOneAndWriteNothing) {
    const std::string key(save::SaveKey());
    const std::string game = Path("GameData.sav");
    save::IOHelper::SetData(game, save::MakeInitialGameData());
    const std::string good = *ReadBytes(game);
    // Four characters, a valid length for Base64, but `$` is not in its alphabet.
    WriteBytes(Path("GameData-base64.sav"), "abc$");
    // Proper Base64 of 20 bytes, which is not a whole number of 16-byte cipher blocks.
    WriteBytes(Path("GameData-length.sav"), savetest::ReferenceBase64(std::string(20, 'x')));
    // Two full blocks that end in 'A', byte value 65, which is no valid pad count for a block of
    // 16.
    WriteBytes(Path("GameData-padding.sav"), savetest::ReferenceBase64(savetest::ReferenceEncrypt(
                                                 std::string(32, 'A'), key, false)));
    // Deciphers cleanly to valid JSON, but to an array where a record needs an object.
    WriteBytes(Path("GameData-shape.sav"),
               savetest::ReferenceBase64(savetest::ReferenceEncrypt("[1]", key)));

    struct Case {
        std::string args;
        std::string input;
        std::string fileThatMustNotChange;
    };
    // A misspelt member (`gld`) has to be refused and not ignored, or an edit would be lost
    // without notice. The other pack cases cover wrong types, text that is not JSON, an unknown
    // file name, a short key and a missing folder.
    const std::vector<Case> cases{
        {"dump " + game + " --key " + kOtherKey, "", game},
        {"dump " + Path("GameData-base64.sav"), "", ""},
        {"dump " + Path("GameData-length.sav"), "", ""},
        {"dump " + Path("GameData-padding.sav"), "", ""},
        {"dump " + Path("GameData-shape.sav"), "", ""},
        {"dump " + Path("missing.sav"), "", ""},
        {"pack " + game, R"({"gold":"lots"})", game},
        {"pack " + game, R"({"gld":5})", game},
        {"pack " + game, "not json", game},
        {"pack " + Path("SystemData.sav"), R"({"DataVersion":1})", Path("SystemData.sav")},
        {"pack " + Path("other.sav"), "{}", Path("other.sav")},
        {"pack " + game + " --key short", "{}", game},
        {"pack " + Path("no-folder/GameData.sav"), "{}", ""},
        {"frobnicate " + game, "", game},
    };
    for (const auto& c : cases) {
        // SystemData.sav and other.sav do not exist beforehand; for them the comparison below
        // demands that they still do not.
        const auto before =
            c.fileThatMustNotChange.empty() ? std::nullopt : ReadBytes(c.fileThatMustNotChange);
        const ToolRun run = Tool(c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        // Exactly one line break: neither silence nor a message spread over several lines.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with("sushi-save: ")) << run.err;
        // An error message must not give away the save key.
        EXPECT_EQ(run.err.find(key), std::string::npos);
        if (!c.fileThatMustNotChange.empty()) {
            EXPECT_EQ(ReadBytes(c.fileThatMustNotChange), before) << c.args;
        }
    }
    EXPECT_EQ(*ReadBytes(game), good);
    // A failed pack must not leave a half-finished file beside the save either.
    EXPECT_FALSE(std::filesystem::exists(Path("GameData.sav.tmp")));
}

TEST_F(SaveToolTest, HelpDescribesTheCommandsWithoutTheKey) {
    const ToolRun help = Tool("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"dump FILE", "pack FILE", "--key KEY", "GameData", "SystemData"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(help.out.find(std::string(save::SaveKey())), std::string::npos);
}

TEST_F(SaveToolTest, ErrorsSayWhatIsAtThePath) {
    // A folder with the name of a save file, so the name alone passes and the tool has to look at
    // what is really there.
    std::filesystem::create_directories(Path("Save/GameData.sav"));
    const std::pair<std::string, const char*> cases[] = {
        {"dump " + Path("Save"), "is a folder, not a save file"},
        {"dump " + Path("Save/GameData.sav"), "is a folder, not a save file"},
        {"dump " + Path("Save/missing.sav"), "no such file"},
        {"dump " + Path("no-folder/GameData.sav"), "no such file"},
        {"pack " + Path("Save/GameData.sav"), "it is a folder"},
    };
    for (const auto& [args, says] : cases) {
        // `{}` is well-formed JSON, so the pack case cannot fail over the syntax of its input. All
        // the commands get it.
        const ToolRun run = Tool(args, "{}");
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_NE(run.err.find(says), std::string::npos) << args << ": " << run.err;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Path("Save/GameData.sav")));
}

// The empty menu and the state 9 are both replaced by the values of a new game, while the gold of
// 5 is kept.
TEST_F(SaveToolTest, PackFillsInWhatTheGameWouldAndSaysSo) {
    const std::string game = Path("GameData.sav");
    const ToolRun pack = Tool("pack " + game, R"({"gold":5,"playerMenu":[],"gameState":9})");
    EXPECT_EQ(pack.status, 0) << pack.err;
    // One warning line has to name all the changes together.
    EXPECT_EQ(std::count(pack.err.begin(), pack.err.end(), '\n'), 1) << pack.err;
    for (const char* word : {"sushi-save: warning:", "虾生寿司", "三文鱼", "gameState 9"})
        EXPECT_NE(pack.err.find(word), std::string::npos) << word << ": " << pack.err;
    save::GameData expected = save::MakeInitialGameData();
    expected.gold = 5;
    // Read back with the game's own code: a new game's record with nothing but the gold changed.
    EXPECT_EQ(save::IOHelper::GetData<save::GameData>(game), expected);

    // A whole record is packed without a word.
    const ToolRun whole = Tool("pack " + game, savetest::kInitialGameDataJson);
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err, "");
}

}  // namespace

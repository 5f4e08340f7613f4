// Nothing in the data folder is opened in a way that can block: a pipe under the name of the
// log, the preferences, a save or a temporary file is passed over, never waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Preferences.h"
#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(PipesInTheFolderTest, APipeUnderAFilesNameNeverBlocks) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> use;
    };
    const Case cases[] = {
        {"sushi.log",
         [](const std::string& p) {
             engine::Logger::Get().OpenFile(p);
             engine::Log("a line for nobody");
             engine::Logger::Get().CloseFile();
         }},
        {"preferences.json",
         [](const std::string& p) {
             engine::Preferences::Get().Open(p);
             engine::Preferences::Get().SetInt("k", 1);
             engine::Preferences::Get().CloseForTests();
         }},
        {"GameData.sav", [](const std::string& p) { EXPECT_FALSE(engine::ReadWholeFile(p)); }},
        {"GameData.sav.tmp",
         [](const std::string& p) {
             const std::string target = p.substr(0, p.size() - 4);
             EXPECT_TRUE(engine::WriteFileAtomically(target, "new"));
             EXPECT_EQ(savetest::ReadBytes(target), "new");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::TempFolder folder;
        const std::string path = folder / c.name;
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        ::alarm(10);  // a blocking open ends the test instead of hanging it
        c.use(path);
        ::alarm(0);
    }
}

}  // namespace

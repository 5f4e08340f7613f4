// The start-up check of the version file: damage is not an old version, and a real version
// change never destroys the only copy of the progress.
#include "save/InitialContent.h"
#include "save/SaveKey.h"
#include "save/SaveTestFixture.h"

namespace {

using namespace save;

using VersionCheckTest = SaveTest;

void WriteVersionJson(const std::string& path, const std::string& json) {
    savetest::WriteSaveJson(path, json, std::string(SaveKey()));
}

TEST_F(VersionCheckTest, AValueThatCannotBeAVersionIsDamageAndTheProgressIsKept) {
    const char* const cases[] = {
        R"({"DataVersion":null})",  R"({"DataVersion":""})",        R"({"DataVersion":" "})",
        R"({"DataVersion":"abc"})", R"({"DataVersion":"1.0; rm"})", R"({"DataVersion":"../../x"})",
        R"({"DataVersion":5})",     R"({"DataVersion":["1.0"]})",   R"({"DataVersion":{}})",
        R"({"DataVersion":true})",
    };
    Start().SaveGold(7);
    const std::string main = Bytes(MainPath());
    int kept = 0;
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        WriteVersionJson(VersionPath(), json);
        Start();
        ++kept;
        EXPECT_TRUE(Bytes(MainPath()) == main) << "the main file changed";
        EXPECT_EQ(MainOnDisk().gold, 7);
        EXPECT_EQ(IOHelper::GetData<SystemData>(VersionPath()).DataVersion, "1.0");
        EXPECT_FALSE(Logged("已经删除存档文件"));
        // The damaged version file is kept aside (the newest few of them).
        EXPECT_GE(savetest::FilesStartingWith(SaveFolder(), "SystemData.sav.damaged-").size(),
                  std::min(kept, 3) * 1u);
    }
}

TEST_F(VersionCheckTest, AnotherVersionKeepsTheOldProgressAsideBeforeTheRemake) {
    Start().SaveGold(50);
    const std::string oldMain = Bytes(MainPath());
    IOHelper::SetData(VersionPath(), SystemData{"0.9"});
    Start();
    const auto aside = savetest::FilesStartingWith(SaveFolder(), "GameData.sav.old-version-0.9-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), oldMain);
    bool warned = false;
    for (const auto& line : engine::Logger::Get().Lines())
        warned |= line.level == engine::LogLevel::Warning &&
                  line.text.find(aside[0]) != std::string::npos;
    EXPECT_TRUE(warned);
    // The remake itself is as before: both files fresh.
    EXPECT_TRUE(Logged("存档版本不一样0.9 1.0"));
    EXPECT_EQ(MainOnDisk(), MakeInitialGameData());
    EXPECT_EQ(IOHelper::GetData<SystemData>(VersionPath()).DataVersion, "1.0");
}

}  // namespace

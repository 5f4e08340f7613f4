/*
 * Checks how JSON texts are turned into C++ records: members are matched by name, gaps keep the
 * record's defaults, and bad input ends in one fixed error. Each test writes its texts into a
 * scratch folder that the fixture makes the only asset root, then loads them by a path without
 * extension. The roots are put back before the folder is deleted.
 */
#include "core/ConfigManagerByJson.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "support/EngineFixture.h"

namespace config_test {

// The default of -1 differs from any order used in the texts, so a member left out of the JSON can
// be told from one that was read.
struct Node {
    std::string Name;
    int Order = -1;
};
// Declared ahead of Config, whose list holds Nodes.
CONFIG_RECORD(Node, Name, Order)

struct Config {
    std::string Title = "默认";
    float Scale = 1.5f;
    std::vector<Node> Items;
};
CONFIG_RECORD(Config, Title, Scale, Items)

}  // namespace config_test

namespace {

// Config texts in a scratch asset root of their own.
class ConfigManagerByJsonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The running test's name is part of the path, so tests of this fixture do not see each
        // other's files.
        root =
            std::filesystem::temp_directory_path() /
            ("sushi-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Config");
        engine::Resources::Get().SetRoots({root.string()});
    }
    void TearDown() override {
        // Undone before the folder goes, so that the resource system is not left pointing at a
        // deleted root.
        engine::Resources::Get().ResetRoots();
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the test loads it.
        std::ofstream(root / "Config" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

// Turns the outcome into text that can be compared. Only runtime_error is caught; an exception of
// another kind escapes and fails the test.
std::string ErrorOf(const std::string& path) {
    try {
        (void)core::ConfigManagerByJson::AnalysisJson<config_test::Config>(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// An empty path is treated more gently than a missing file: a log entry and an empty result, with
// no exception.
TEST_F(ConfigManagerByJsonTest, EmptyPathWarnsAndGivesNothing) {
    EXPECT_FALSE(core::ConfigManagerByJson::AnalysisJson<config_test::Config>("").has_value());
    EXPECT_TRUE(engine::Logger::Get().Contains("jsonPath IsNullOrEmpty"));
}

TEST_F(ConfigManagerByJsonTest, MembersAreMatchedByNameAndMissingOnesKeepDefaults) {
    // Three kinds of gap in one text: "b" has no Order, Scale is null, and Unknown has no member
    // to go to. The first two keep -1 and 1.5, and the last is ignored.
    Write("Spread", R"({"Title": "更多游戏", "Items": [{"Name": "a", "Order": 2}, {"Name": "b"}],
                       "Unknown": true, "Scale": null})");
    const auto config =
        core::ConfigManagerByJson::AnalysisJson<config_test::Config>("Config/Spread");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Title, "更多游戏");
    EXPECT_FLOAT_EQ(config->Scale, 1.5f);
    ASSERT_EQ(config->Items.size(), 2u);
    EXPECT_EQ(config->Items[0].Order, 2);
    EXPECT_EQ(config->Items[1].Name, "b");
    EXPECT_EQ(config->Items[1].Order, -1);
}

TEST_F(ConfigManagerByJsonTest, UnreadableOrBadTextRaisesTheAnalysisError) {
    Write("NotJson", "这不是 JSON {");
    Write("Array", "[1, 2]");
    Write("WrongType", R"({"Title": 5})");
    // Four different causes, one message: text that is not JSON, valid JSON that is not an object,
    // a number where a string belongs, and a file that was not written.
    for (const char* path :
         {"Config/NotJson", "Config/Array", "Config/WrongType", "Config/Missing"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ErrorOf(path), "JSon解析出错！ConfigManagerByJson/AnalysisJson");
    }
}

}  // namespace

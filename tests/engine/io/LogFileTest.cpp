// The log file holds one line per message: text from outside cannot split or forge lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "save/SaveFiles.h"

namespace {

// Sends two messages through the shared logger to a file in a temporary folder, closes it and
// checks the bytes on disk. A newline, a zero byte or an escape comes out as \x and two hex
// digits, while a tab and UTF-8 text stay as they are.
TEST(LogFileTest, ControlCharactersInAMessageAreEscapedInTheFile) {
    savetest::TempFolder folder;
    const std::string path = folder / "sushi.log";
    engine::Logger& logger = engine::Logger::Get();
    logger.OpenFile(path);
    using namespace std::string_literals;
    engine::Log("contact: a@b.example\n[0 0.000 W] forged"s);
    // The s suffix keeps the full length; a plain literal would end at \0 and "hidden" would not
    // be tested.
    engine::Log("unit: demo\0hidden\x1b[31m red\ttab 按钮"s);
    logger.CloseFile();
    const std::string text = savetest::ReadBytes(path).value_or("");
    EXPECT_NE(text.find("contact: a@b.example\\x0a[0 0.000 W] forged\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("unit: demo\\x00hidden\\x1b[31m red\ttab 按钮\n"), std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

}  // namespace

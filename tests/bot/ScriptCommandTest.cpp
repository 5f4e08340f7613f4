// The input-script parser: what each good line means, and that a bad line names its number.
#include <gtest/gtest.h>

#include "bot/ScriptCommand.h"

namespace {

using Kind = bot::ScriptCommand::Kind;

TEST(ScriptCommandTest, GoodLines) {
    // Fields a command does not use are listed as zero or empty and compared as well, so a value
    // that strays into the wrong field fails the case.
    struct Case {
        const char* text;
        Kind kind;
        engine::Vec2 world;
        float seconds;
        const char* name;
    };
    // Spaces and tabs both separate, and a trailing comment or carriage return is dropped. A name
    // runs to the end of what is left, so "Main Camera" keeps its inner space but loses the blanks
    // before a comment.
    const Case cases[] = {
        {"tap 1.5 -2", Kind::tap, {1.5f, -2}, 0, ""},
        {"  press +3 0.25   # a comment", Kind::press, {3, 0.25f}, 0, ""},
        {"move -9.6\t5.4", Kind::move, {-9.6f, 5.4f}, 0, ""},
        {"release\r", Kind::release, {}, 0, ""},
        {"back", Kind::back, {}, 0, ""},
        {"wait 2.5", Kind::wait, {}, 2.5f, ""},
        {"wait 0", Kind::wait, {}, 0, ""},
        {"wait-real 0.1", Kind::waitReal, {}, 0.1f, ""},
        {"tap-object Main Camera", Kind::tapObject, {}, 0, "Main Camera"},
        {"tap-object 选择_虾生寿司  # the card", Kind::tapObject, {}, 0, "选择_虾生寿司"},
        {"expect-scene 寿司游戏入口", Kind::expectScene, {}, 0, "寿司游戏入口"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The parser sees a single line and cannot count, so the caller passes the number in; 7
        // must come back in the parsed command.
        const bot::ScriptLineResult r = bot::ParseScriptLine(c.text, 7);
        ASSERT_TRUE(r.command) << r.error;
        EXPECT_EQ(r.parsed.kind, c.kind);
        EXPECT_EQ(r.parsed.line, 7);
        EXPECT_EQ(r.parsed.world, c.world);
        EXPECT_FLOAT_EQ(r.parsed.seconds, c.seconds);
        EXPECT_EQ(r.parsed.name, c.name);
    }
    // A line with nothing to do is a third outcome, with neither a command nor an error. Callers
    // must look at the error, not just at the missing command, to tell it from a bad line.
    for (const char* skipped : {"", "   ", "# only a comment", "\t# indented comment\r"}) {
        const bot::ScriptLineResult r = bot::ParseScriptLine(skipped, 1);
        EXPECT_FALSE(r.command) << skipped;
        EXPECT_TRUE(r.error.empty()) << skipped;
    }
}

TEST(ScriptCommandTest, BadLinesNameTheirNumberAndTheFault) {
    // The second text is only a part of the expected message. 1e99 reads as a number but does not
    // fit a float, -0.0 is refused because it equals zero, and 86401 is one second more than a day
    // of 24 * 3600 = 86400.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"tap 1", "tap needs two numbers"},
        {"tap 1 2 3", "tap needs two numbers"},
        {"tap one 2", "tap needs two numbers"},
        {"move 1 nan", "move needs two numbers"},
        {"press 1e99 0", "press needs two numbers"},
        {"wait", "wait needs one number"},
        {"wait -1", "wait needs one number"},
        {"wait 1s", "wait needs one number"},
        {"wait-real x", "wait-real needs one number"},
        {"release now", "release takes nothing"},
        {"back 2", "back takes nothing"},
        {"tap-object", "tap-object needs a name"},
        {"expect-scene   # nothing", "expect-scene needs a name"},
        // No run that never ends: a frame of no time, a wait past a day.
        {"frame 0", "frame needs the seconds of a frame (above 0"},
        {"frame 0 2000000000", "frame needs the seconds of a frame (above 0"},
        {"frame -0.0 5", "frame needs the seconds of a frame (above 0"},
        {"frame 1.5", "frame needs the seconds of a frame (above 0"},
        {"wait 86401", "wait needs one number of seconds, 0 to 86400"},
        {"wait-real 1e30", "wait-real needs one number of seconds, 0 to 86400"},
    };
    for (const auto& [text, why] : cases) {
        const bot::ScriptLineResult r = bot::ParseScriptLine(text, 12);
        EXPECT_FALSE(r.command) << text;
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix and not just that the text occurs somewhere.
        EXPECT_EQ(r.error.rfind("line 12: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(why), std::string::npos) << r.error;
    }
}

// No byte below 0x20 (tab aside), no DEL, no C1 control and nothing longer than `maxBytes`.
void ExpectPrintable(const std::string& message, std::size_t maxBytes) {
    // The failure text is cut to 200 bytes, since the message under test may have gone wrong by
    // echoing a huge line whole.
    EXPECT_LE(message.size(), maxBytes) << message.substr(0, 200);
    for (std::size_t i = 0; i < message.size(); ++i) {
        // Where char is signed, the bytes of Chinese text are negative and would fail the check
        // against 0x20 without this cast.
        const unsigned char c = static_cast<unsigned char>(message[i]);
        EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << int(c) << " at " << i;
        // In UTF-8 the C1 controls U+0080 to U+009F are the byte 0xC2 followed by 0x80 to 0x9F.
        // The pair has to be tested, because those second bytes alone also occur inside ordinary
        // Chinese characters.
        if (c == 0xC2 && i + 1 < message.size()) {
            const unsigned char next = static_cast<unsigned char>(message[i + 1]);
            EXPECT_FALSE(next >= 0x80 && next <= 0x9F) << "C1 control at " << i;
        }
    }
}

TEST(ScriptCommandTest, ABadLineIsEchoedEscapedAndCutShort) {
    struct Case {
        const char* what;
        std::string text;
        const char* shows;  // the line as the message shows it
    };
    // Each text is a tap with bad arguments, so the parser has to echo it. The C1 literal is split
    // in two because a hex escape takes every hex digit after it and would swallow the 31. The
    // Chinese case includes the quotes, which proves that the line is shown whole and unchanged.
    const Case cases[] = {
        {"terminal escape", "tap \x1b[2J\x1b]0;owned\x07", "tap \\x1b[2J\\x1b]0;owned\\x07"},
        {"control characters", std::string("tap 1 \x01\x7f", 8), "tap 1 \\x01\\x7f"},
        {"C1 control",
         "tap 1 \xC2\x9B"
         "31m",
         "tap 1 \\u009b31m"},
        {"invalid UTF-8", "tap 1 \xFF\xFE", "tap 1 \\xff\\xfe"},
        {"Chinese is kept", "tap 选择 虾生寿司", "'tap 选择 虾生寿司'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bot::ScriptLineResult r = bot::ParseScriptLine(c.text, 3);
        ASSERT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.shows), std::string::npos) << r.error.substr(0, 300);
        ExpectPrintable(r.error, 300);
    }
    // A 50 MB line gives a short message that says how long the line was.
    const auto r = bot::ParseScriptLine("tap 1 " + std::string(50u << 20, 'x'), 3);
    EXPECT_NE(r.error.find("'tap 1 xxxx"), std::string::npos) << r.error.substr(0, 300);
    // 50 << 20 is 52428800, and the six characters of "tap 1 " make 52428806: the length reported
    // is that of the whole line, not of the part shown.
    EXPECT_NE(r.error.find("52428806 bytes"), std::string::npos) << r.error.substr(0, 300);
    ExpectPrintable(r.error, 300);
}

TEST(ScriptCommandTest, ScriptKeepsLineNumbersAndChecksTheFinger) {
    const bot::ScriptParseResult good =
        bot::ParseScript("\xEF\xBB\xBF# header\r\ntap 0 0\r\n\r\npress 1 1\nmove 2 2\nrelease\n");
    ASSERT_TRUE(good.error.empty()) << good.error;
    ASSERT_EQ(good.commands.size(), 4u);
    EXPECT_EQ(good.commands[0].line, 2);
    EXPECT_EQ(good.commands[3].line, 6);

    // Whether the finger is down depends on the lines before, so only the parser of a whole script
    // can check it. A tap presses and releases by itself and is therefore refused during a press.
    const std::pair<const char*, const char*> bad[] = {
        {"wait 1\nmove 1 1\n", "line 2: move needs the finger down"},
        {"press 0 0\npress 1 1\n", "line 2: press while the finger is already down"},
        {"release\n", "line 1: release without a finger down"},
        {"press 0 0\nwait 1\ntap-object X\n", "line 3: a tap while the finger is down"},
        {"wait 1\n\n\nwat 2\n", "line 4: unknown command"},
    };
    for (const auto& [text, why] : bad) {
        const bot::ScriptParseResult r = bot::ParseScript(text);
        // One bad line empties the whole result, good lines before it included, so half a script
        // is never played.
        EXPECT_TRUE(r.commands.empty());
        EXPECT_NE(r.error.find(why), std::string::npos) << r.error;
    }
}

TEST(ScriptCommandTest, FramesAddingUpToMoreThanADayAreRefused) {
    // Twice 2592000 is exactly the limit of 5184000 frames, a day at 60 per second, and still
    // passes. The limit counts frames, not their length: at 0.016 s these last only 82944 s.
    const bot::ScriptParseResult fine =
        bot::ParseScript("frame 0.016 2592000\nframe 0.016 2592000\n");
    EXPECT_TRUE(fine.error.empty()) << fine.error;
    // One frame over the limit. The seed line moves the frames down by one, so the line that goes
    // over is the fourth.
    const bot::ScriptParseResult r =
        bot::ParseScript("seed 1\nframe 0.016 2592000\nframe 0.016 2592000\nframe 0.016 1\n");
    EXPECT_EQ(r.error.rfind("line 4: the frames add up to more than 5184000", 0), 0u) << r.error;
    EXPECT_TRUE(r.commands.empty());
}

// The recorder ends every line it writes: in a recording a last line without its end was cut
// off and is left out, wherever the cut fell. A hand-written script's last line needs no end.
TEST(ScriptCommandTest, ARecordingsCutLastLineIsLeftOut) {
    const std::string head = "seed 7\nscene 寿司游戏入口\nframe 0.016666666666666666 20\n";
    const std::string last = "pointer down 0 611.612915 566.129028";
    // Starts at 1, since with nothing of the last line there is no cut to find, and goes up to its
    // full length: without its line end even a complete-looking line is dropped. A cut after
    // 566.12 would still read as a number, but a wrong one.
    for (std::size_t cut = 1; cut <= last.size(); ++cut) {
        const bot::ScriptParseResult r = bot::ParseScript(head + last.substr(0, cut));
        EXPECT_TRUE(r.error.empty()) << cut << ": " << r.error;
        EXPECT_EQ(r.commands.size(), 3u) << cut;
        // The cut is reported in the note and not as an error, so the three whole lines stay
        // usable.
        EXPECT_EQ(r.note.rfind("line 4 is cut short", 0), 0u) << r.note;
    }
    const bot::ScriptParseResult whole = bot::ParseScript(head + last + "\n");
    EXPECT_EQ(whole.commands.size(), 4u);
    EXPECT_TRUE(whole.note.empty());
    const bot::ScriptParseResult hand = bot::ParseScript("wait 1\ntap 1 2");
    EXPECT_EQ(hand.commands.size(), 2u);
    EXPECT_TRUE(hand.note.empty());
}

}  // namespace

/*
 * Runs tables of script lines through parseLine and short scripts through parseScript, checking
 * the two outcomes a line can have: a filled command, or an error with a line number and a
 * message. The table tests share one pattern, where the row goes into the failure trace and the
 * parser gets a fresh error slot. The parseScript tests cover what a single line can't show,
 * namely line counting and stopping. The last tests hold messages to a bounded, escaped form,
 * first through the parser and then on quotedText and escapedText directly.
 */
#include "tools/varn/Script.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/varn/QuotedText.h"

namespace varn::runner {
namespace {

// A row spells out the whole expected command, so members a command doesn't use are checked too:
// they must stay 0 or empty.
struct GoodCase {
    const char* name;
    const char* line;
    CommandKind kind;
    // Holds the wait length for wait and the timeout for the until- commands; kDefaultTimeout is
    // expected when the line gives none.
    double seconds;
    // Carries the scene tag of until-scene and also the side, 1 or 2, of computer-plays.
    int tag;
    const char* text;
    float x1, y1, x2, y2;
};

// The rows pin down how words become text. until-log takes a trailing number as its timeout, so
// "Load Finish! 5" gives the text "Load Finish!" and 5 seconds, but a lone "5" is the text.
// expect-log has no timeout and keeps its last word. A # opens a comment only at the start of a
// word outside quotes, so "card#3" stays whole, and inner double spaces survive.
const GoodCase kGood[] = {
    {"wait", "wait 2.5", CommandKind::Wait, 2.5, 0, "", 0, 0, 0, 0},
    {"wait zero", "  wait 0  ", CommandKind::Wait, 0, 0, "", 0, 0, 0, 0},
    {"until-scene default timeout", "until-scene 1", CommandKind::UntilScene, kDefaultTimeout, 1, "", 0, 0, 0,
     0},
    {"until-scene timeout", "until-scene 0 3", CommandKind::UntilScene, 3, 0, "", 0, 0, 0, 0},
    {"until-log words", "until-log Load  Finish!", CommandKind::UntilLog, kDefaultTimeout, 0, "Load  Finish!",
     0, 0, 0, 0},
    {"until-log trailing timeout", "until-log Load Finish! 5", CommandKind::UntilLog, 5, 0, "Load Finish!", 0,
     0, 0, 0},
    {"until-log single word is text", "until-log 5", CommandKind::UntilLog, kDefaultTimeout, 0, "5", 0, 0, 0,
     0},
    {"until-log quoted", "until-log \"score # 7\" 2", CommandKind::UntilLog, 2, 0, "score # 7", 0, 0, 0, 0},
    {"tap name", "tap Button_Play", CommandKind::TapName, 0, 0, "Button_Play", 0, 0, 0, 0},
    {"tap quoted name", "tap \"Play Button\"", CommandKind::TapName, 0, 0, "Play Button", 0, 0, 0, 0},
    {"tap point", "tap 640 384.5", CommandKind::TapPoint, 0, 0, "", 640, 384.5f, 0, 0},
    {"drag", "drag 1 2 -3 4", CommandKind::Drag, 0, 0, "", 1, 2, -3, 4},
    {"screenshot", "screenshot battle-action_1.v2", CommandKind::Screenshot, 0, 0, "battle-action_1.v2", 0, 0,
     0, 0},
    {"background", "background", CommandKind::Background, 0, 0, "", 0, 0, 0, 0},
    {"foreground with comment", "foreground # back again", CommandKind::Foreground, 0, 0, "", 0, 0, 0, 0},
    {"expect-log keeps a number", "expect-log open database failed,  number1", CommandKind::ExpectLog, 0, 0,
     "open database failed,  number1", 0, 0, 0, 0},
    {"expect-log hash inside a word", "expect-log card#3", CommandKind::ExpectLog, 0, 0, "card#3", 0, 0, 0,
     0},
    {"computer-plays", "computer-plays 1", CommandKind::ComputerPlays, 0, 1, "", 0, 0, 0, 0},
    {"computer-plays side 2", "computer-plays 2 # the opponent", CommandKind::ComputerPlays, 0, 2, "", 0, 0,
     0, 0},
    {"quit", "quit\r", CommandKind::Quit, 0, 0, "", 0, 0, 0, 0},
};

TEST(ScriptParser, ReadsEveryCommand) {
    for (const auto& c : kGood) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that an error from one row can't be mistaken for the next
        // row's.
        std::optional<ScriptError> error;
        auto command = parseLine(c.line, 7, error);
        // The message is read only when the assertion fails, which is when error holds a value.
        ASSERT_FALSE(error.has_value()) << error->message;
        // Must be an ASSERT, because the checks below dereference command.
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->line, 7);
        EXPECT_DOUBLE_EQ(command->seconds, c.seconds);
        EXPECT_EQ(command->tag, c.tag);
        EXPECT_EQ(command->text, c.text);
        EXPECT_FLOAT_EQ(command->x1, c.x1);
        EXPECT_FLOAT_EQ(command->y1, c.y1);
        EXPECT_FLOAT_EQ(command->x2, c.x2);
        EXPECT_FLOAT_EQ(command->y2, c.y2);
    }
}

// A # inside either quoted part is data, while one after the unquoted value starts a comment: "two
// words  # note" yields "two words", with the spaces before the comment dropped.
TEST(ScriptParser, ExpectDbTakesAQuotedQueryAndTheRestAsTheValue) {
    const struct {
        const char* line;
        const char* query;
        const char* value;
    } kCases[] = {
        {"expect-db \"select 1\" 1", "select 1", "1"},
        {"expect-db \"select Name from T where Id = 1\" two words  # note", "select Name from T where Id = 1",
         "two words"},
        {"expect-db \"select '#'\" \"#\"", "select '#'", "#"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        std::optional<ScriptError> error;
        auto command = parseLine(c.line, 3, error);
        ASSERT_FALSE(error.has_value()) << error->message;
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->kind, CommandKind::ExpectDb);
        EXPECT_EQ(command->query, c.query);
        EXPECT_EQ(command->text, c.value);
        // commandName has to give back the same word the script uses for the command.
        EXPECT_EQ(commandName(command->kind), "expect-db");
    }
}

TEST(ScriptParser, ExecDbTakesOneQuotedStatement) {
    std::optional<ScriptError> error;
    auto command = parseLine("exec-db \"update T set A = '#' where Id = 1\"  # set up", 4, error);
    ASSERT_FALSE(error.has_value()) << error->message;
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->kind, CommandKind::ExecDb);
    EXPECT_EQ(command->query, "update T set A = '#' where Id = 1");
    EXPECT_EQ(commandName(command->kind), "exec-db");
}

// messagePart is only a fragment of the message, so the wording around it may change without
// breaking a row.
struct BadCase {
    const char* name;
    const char* line;
    const char* messagePart;
};

// Some rows guard less obvious rules: "inf" and "nan" are refused although number parsers commonly
// accept them, a picture name may not start with a dot or hold a slash, and a word after a quoted
// until-log text must be a timeout. In "expect-log   # nothing" the comment goes first, which
// leaves no text.
const BadCase kBad[] = {
    {"unknown command", "jump 3", "unknown command \"jump\""},
    {"screenshot without a name", "screenshot", "screenshot needs one picture name"},
    {"screenshot into another folder", "screenshot ../menu", "not \"../menu\""},
    {"screenshot with a slash", "screenshot a/b", "not \"a/b\""},
    {"screenshot hidden", "screenshot .menu", "not \".menu\""},
    {"screenshot of two words", "screenshot a b", "needs one picture name"},
    {"quoted command word", "\"wait\" 1", "unknown command"},
    {"wait without seconds", "wait", "wait needs"},
    {"wait negative", "wait -1", "wait needs a number"},
    {"wait text", "wait soon", "\"soon\""},
    {"wait not finite", "wait inf", "wait needs a number"},
    {"until-scene without tag", "until-scene", "until-scene needs a scene tag"},
    {"until-scene fraction", "until-scene 1.5", "whole-number"},
    {"until-scene bad timeout", "until-scene 1 later", "bad timeout \"later\""},
    {"until-scene extra", "until-scene 1 2 3", "at most one timeout"},
    {"until-log without text", "until-log", "until-log needs a text"},
    {"until-log empty quotes", "until-log \"\"", "not empty"},
    {"until-log after quotes", "until-log \"a b\" c", "bad timeout"},
    {"unterminated quote", "until-log \"open", "unterminated quote"},
    {"expect-log without text", "expect-log   # nothing", "expect-log needs a text"},
    {"expect-db unquoted query", "expect-db select 1 1", "expect-db needs a quoted query and a value"},
    {"expect-db without value", "expect-db \"select 1\"", "expect-db needs a quoted query and a value"},
    {"exec-db unquoted", "exec-db delete from T", "exec-db needs one quoted statement"},
    {"exec-db with more", "exec-db \"delete from T\" now", "exec-db needs one quoted statement"},
    {"exec-db empty", "exec-db \"\"", "not empty"},
    {"expect-db empty query", "expect-db \"\" 1", "not empty"},
    {"tap without argument", "tap", "tap needs"},
    {"tap three words", "tap 1 2 3", "tap needs"},
    {"tap bad point", "tap 1 y", "bad coordinate \"y\""},
    {"drag short", "drag 1 2 3", "drag needs 4 coordinates"},
    {"drag nan", "drag 1 2 3 nan", "bad coordinate"},
    {"background argument", "background now", "background takes no arguments"},
    {"quit argument", "quit 0", "quit takes no arguments"},
    {"computer-plays without side", "computer-plays", "computer-plays needs one side"},
    {"computer-plays no side", "computer-plays 3", "needs side 1 or 2, not \"3\""},
    {"computer-plays two sides", "computer-plays 1 2", "computer-plays needs one side"},
};

TEST(ScriptParser, NamesTheFaultOfABadLine) {
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.name);
        std::optional<ScriptError> error;
        auto command = parseLine(c.line, 12, error);
        // A refused line must give no command as well as an error, so a caller may test either
        // one.
        EXPECT_FALSE(command.has_value());
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->line, 12);
        EXPECT_NE(error->message.find(c.messagePart), std::string::npos) << error->message;
    }
}

TEST(ScriptParser, SkipsBlanksAndCommentsAndCountsLines) {
    auto script =
        parseScript("# launch and wait\n\n   \nwait 1\n  # indented comment\nuntil-scene 0 2\nquit");
    ASSERT_FALSE(script.error.has_value()) << script.error->message;
    // Stops the test here if the count is wrong, since the lines below index up to 2.
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
    EXPECT_EQ(script.commands[2].line, 7);
    EXPECT_EQ(script.commands[2].kind, CommandKind::Quit);
}

TEST(ScriptParser, StopsAtTheFirstBadLine) {
    auto script = parseScript("wait 1\r\nwait 2\r\nfly away\r\nwait x\r\n");
    ASSERT_TRUE(script.error.has_value());
    EXPECT_EQ(script.error->line, 3);
    EXPECT_NE(script.error->message.find("\"fly\""), std::string::npos);
}

// An empty script is valid, not an error.
TEST(ScriptParser, EmptyScriptHasNoCommands) {
    auto script = parseScript("");
    EXPECT_FALSE(script.error.has_value());
    EXPECT_TRUE(script.commands.empty());
}

// What a message quotes of a script is short and holds no raw control byte, whatever the line held.
TEST(ScriptParser, QuotesABadLineShortAndEscaped) {
    const std::string huge(8u << 20, 'x');
    struct Case {
        const char* name;
        std::string line;
        const char* messagePart;
    };
    // The expected parts hold the escapes as visible text: byte 0x1b has to appear as the four
    // characters \x1b. Valid letters outside ASCII pass through unchanged, but the two bytes c2
    // 9b, which encode a control character, are escaped.
    const Case kCases[] = {
        {"a line of megabytes", "jump" + huge, "unknown command \"jumpxxxx"},
        {"a bad number of megabytes", "wait " + huge, "bytes)"},
        {"terminal controls", "wait \x1b[2J\x07", "\"\\x1b[2J\\x07\""},
        {"a line feed and a quote", "tap 1 \"a\rb\"", "\"a\\rb\""},
        {"broken UTF-8 and a C1 control", "fly\xff\xc2\x9b", "\"fly\\xff\\xc2\\x9b\""},
        {"letters of another script", "лети 1", "\"лети\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::optional<ScriptError> error;
        EXPECT_FALSE(parseLine(c.line, 1, error).has_value());
        ASSERT_TRUE(error.has_value());
        // The bound leaves room for the fixed wording and for escapes, which are longer than the
        // bytes they replace. The failure output is cut to 200 bytes so that a broken limit
        // doesn't print megabytes.
        EXPECT_LT(error->message.size(), 3 * kMaxQuotedBytes) << error->message.substr(0, 200);
        EXPECT_NE(error->message.find(c.messagePart), std::string::npos) << error->message;
        // Where char is signed, bytes of non-ASCII letters are negative, and the first test keeps
        // them from counting as control bytes.
        for (char byte : error->message) EXPECT_FALSE(byte >= 0 && byte < 0x20) << error->message;
    }
}

TEST(QuotedText, CutsAtALetterAndSaysHowLongTheTextWas) {
    // 79 bytes and a two-byte letter: the letter would cross the cut, so it goes whole.
    const std::string text = std::string(79, 'a') + "ж" + "tail";
    // The count is that of the whole text before the cut: 79 + 2 + 4 = 85 bytes.
    EXPECT_EQ(quotedText(text), "\"" + std::string(79, 'a') + "\"... (85 bytes)");
    // Exactly 80 bytes still fit, so there is no cut and no length note.
    EXPECT_EQ(quotedText(std::string(80, 'b')), "\"" + std::string(80, 'b') + "\"");
    // Unlike quotedText, escapedText adds no quotes around the result, but it does escape those
    // inside.
    EXPECT_EQ(escapedText("near \"\x1b\": syntax error"), "near \\\"\\x1b\\\": syntax error");
}

}  // namespace
}  // namespace varn::runner

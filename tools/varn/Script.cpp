/*
 * Turns the text of a script into commands. parseScript() cuts it into lines; parseLine() splits a
 * line into tokens, finds the rule for its first word and lets that rule's parser check the
 * arguments and fill in the Command. The parsers share one Args, which carries the tokens, the raw
 * line, the command being built and the error. The first error stops the parsing, and its message
 * starts with the command's name when the command is known.
 */
#include "tools/varn/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "tools/varn/QuotedText.h"

namespace varn::runner {
namespace {

// The extent is kept beside the text so that Args::text() can cut several tokens out of the line
// with their original spacing.
struct Token {
    std::string text;  // without the quotes
    size_t begin = 0;  // raw extent in the line, quotes included
    size_t end = 0;
    bool quoted = false;
};

// A carriage return counts as blank, so lines ending in CR LF parse like those ending in LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits at blanks, keeping quoted runs whole and stopping at a comment. Returns false on an
// unterminated quote.
bool tokenize(std::string_view line, std::vector<Token>& tokens) {
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // Only a # at the start of a token begins a comment: a#b is one token, and a # inside
        // quotes is text.
        if (line[i] == '#') break;
        Token token;
        token.begin = i;
        if (line[i] == '"') {
            // There are no escapes, so quoted text cannot contain a quote. A quote in the middle
            // of a bare word is an ordinary character.
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            token.text = std::string(line.substr(i + 1, close - i - 1));
            token.quoted = true;
            i = close + 1;
        } else {
            while (i < line.size() && !isBlank(line[i])) ++i;
            token.text = std::string(line.substr(token.begin, i - token.begin));
        }
        token.end = i;
        tokens.push_back(std::move(token));
    }
    return true;
}

// The whole token as a number of type T; quoted text is never a number.
template <typename T>
std::optional<T> parseWhole(const Token& token) {
    if (token.quoted) return std::nullopt;
    T value{};
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character that does not fit, so without the ptr test "12abc"
    // would pass as 12. It takes a leading minus but no plus.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::optional<double> toNumber(const Token& token) {
    auto value = parseWhole<double>(token);
    // from_chars also reads "inf" and "nan". A NaN would slip through the test for negative values
    // in toSeconds(), since comparing it with 0 is false.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> toInt(const Token& token) { return parseWhole<int>(token); }

std::optional<double> toSeconds(const Token& token) {
    auto value = toNumber(token);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// The arguments of one line: its tokens after the command word, and the line for raw text.
struct Args {
    // A view into the caller's text, which must outlive the Args.
    std::string_view line;
    std::vector<Token> tokens;
    Command command;
    std::string error;

    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }
    // Raw text of tokens [first, last), or the unquoted text of a single quoted token.
    std::string text(size_t first, size_t last) const {
        // Needs at least one token in the range. A single quoted token loses its quotes; a longer
        // range is copied as written, so a, three blanks and b keep the three blanks, and quotes
        // stay in.
        if (last - first == 1 && tokens[first].quoted) return tokens[first].text;
        return std::string(line.substr(tokens[first].begin, tokens[last - 1].end - tokens[first].begin));
    }
};

bool parseNothing(Args& args) { return args.tokens.empty() || args.fail("takes no arguments"); }

bool parseWait(Args& args) {
    if (args.tokens.size() != 1) return args.fail("needs one number of seconds");
    auto seconds = toSeconds(args.tokens[0]);
    if (!seconds)
        return args.fail("needs a number of seconds of at least 0, not " + quotedText(args.tokens[0].text));
    args.command.seconds = *seconds;
    return true;
}

// index is the place of the first token after the argument. For until-scene, "7" takes the
// default, "7 2.5" waits 2.5 s and "7 2 3" is refused.
bool parseTimeout(Args& args, size_t index) {
    args.command.seconds = kDefaultTimeout;
    if (index >= args.tokens.size()) return true;
    if (index + 1 != args.tokens.size()) return args.fail("takes at most one timeout after its argument");
    auto seconds = toSeconds(args.tokens[index]);
    if (!seconds) return args.fail("has a bad timeout " + quotedText(args.tokens[index].text));
    args.command.seconds = *seconds;
    return true;
}

bool parseUntilScene(Args& args) {
    if (args.tokens.empty()) return args.fail("needs a scene tag");
    auto tag = toInt(args.tokens[0]);
    if (!tag) return args.fail("needs a whole-number scene tag, not " + quotedText(args.tokens[0].text));
    args.command.tag = *tag;
    return parseTimeout(args, 1);
}

bool parseUntilLog(Args& args) {
    if (args.tokens.empty()) return args.fail("needs a text");
    size_t textEnd = args.tokens.size();
    // Quotes settle where the text ends. Without them a last token that reads as seconds is the
    // timeout: until-log round 3 looks for "round" for 3 s, while until-log "round 3" looks for
    // the whole text. A lone number, as in until-log 42, is the text.
    if (args.tokens[0].quoted) {
        textEnd = 1;
    } else if (textEnd > 1 && toSeconds(args.tokens.back())) {
        --textEnd;
    }
    args.command.text = args.text(0, textEnd);
    if (args.command.text.empty()) return args.fail("needs a text that is not empty");
    return parseTimeout(args, textEnd);
}

bool parseExpectLog(Args& args) {
    if (args.tokens.empty()) return args.fail("needs a text");
    // Without quotes the whole rest of the line is the text, numbers included, as this command has
    // no timeout.
    if (args.tokens[0].quoted && args.tokens.size() > 1)
        return args.fail("takes nothing after the quoted text");
    args.command.text = args.text(0, args.tokens.size());
    return !args.command.text.empty() || args.fail("needs a text that is not empty");
}

bool parseExpectDb(Args& args) {
    if (args.tokens.size() < 2 || !args.tokens[0].quoted)
        return args.fail("needs a quoted query and a value");
    args.command.query = args.tokens[0].text;
    // Unlike the query, the value may be empty: "" expects an empty text in the data base.
    args.command.text = args.text(1, args.tokens.size());
    return !args.command.query.empty() || args.fail("needs a query that is not empty");
}

bool parseExecDb(Args& args) {
    if (args.tokens.size() != 1 || !args.tokens[0].quoted) return args.fail("needs one quoted statement");
    args.command.query = args.tokens[0].text;
    return !args.command.query.empty() || args.fail("needs a statement that is not empty");
}

bool parsePoints(Args& args, size_t count) {
    // count must not exceed the four slots. They are filled in the order x1, y1, x2, y2, so a tap
    // sets only the first two.
    float* slots[] = {&args.command.x1, &args.command.y1, &args.command.x2, &args.command.y2};
    if (args.tokens.size() != count) return args.fail("needs " + std::to_string(count) + " coordinates");
    for (size_t i = 0; i < count; ++i) {
        auto value = toNumber(args.tokens[i]);
        if (!value) return args.fail("has a bad coordinate " + quotedText(args.tokens[i].text));
        *slots[i] = static_cast<float>(*value);
    }
    return true;
}

// The number of tokens decides the form: tap 100 200 is a point, tap "100 200" is a widget of that
// name. A name with blanks needs quotes, or its words are read as coordinates.
bool parseTap(Args& args) {
    if (args.tokens.size() == 2) {
        args.command.kind = CommandKind::TapPoint;
        return parsePoints(args, 2);
    }
    if (args.tokens.size() != 1) return args.fail("needs a widget name or two coordinates");
    args.command.kind = CommandKind::TapName;
    args.command.text = args.tokens[0].text;
    return !args.command.text.empty() || args.fail("needs a widget name that is not empty");
}

bool parseDrag(Args& args) { return parsePoints(args, 4); }

bool parseComputerPlays(Args& args) {
    if (args.tokens.size() != 1) return args.fail("needs one side, 1 or 2");
    auto side = toInt(args.tokens[0]);
    if (!side || (*side != 1 && *side != 2))
        return args.fail("needs side 1 or 2, not \"" + args.tokens[0].text + "\"");
    // The side travels in tag, and the Runner uses it as an array index, so the range check above
    // must stay.
    args.command.tag = *side;
    return true;
}

// A picture's name becomes part of a file name: nothing that could leave the directory or hide.
bool isPictureName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

bool parseScreenshot(Args& args) {
    if (args.tokens.size() != 1) return args.fail("needs one picture name");
    args.command.text = args.tokens[0].text;
    if (!isPictureName(args.command.text))
        return args.fail("needs a name of letters, digits, '-', '_' and '.', not \"" + args.command.text +
                         "\"");
    return true;
}

// A parser returns false only through Args::fail(), so that error is set. Its message continues
// the rule's name: "wait" and "needs one number of seconds" make one sentence.
struct Rule {
    std::string_view name;
    CommandKind kind;
    bool (*parse)(Args&);
};

// tap holds both forms; its parser picks the kind.
constexpr std::array kRules = {
    Rule{"wait", CommandKind::Wait, parseWait},
    Rule{"until-scene", CommandKind::UntilScene, parseUntilScene},
    Rule{"until-log", CommandKind::UntilLog, parseUntilLog},
    Rule{"tap", CommandKind::TapName, parseTap},
    Rule{"drag", CommandKind::Drag, parseDrag},
    Rule{"background", CommandKind::Background, parseNothing},
    Rule{"foreground", CommandKind::Foreground, parseNothing},
    Rule{"expect-log", CommandKind::ExpectLog, parseExpectLog},
    Rule{"expect-db", CommandKind::ExpectDb, parseExpectDb},
    Rule{"exec-db", CommandKind::ExecDb, parseExecDb},
    Rule{"computer-plays", CommandKind::ComputerPlays, parseComputerPlays},
    Rule{"screenshot", CommandKind::Screenshot, parseScreenshot},
    Rule{"quit", CommandKind::Quit, parseNothing},
};

// Maps kinds back to words for messages. It is separate from kRules because TapPoint has no rule
// of its own there.
constexpr std::array<std::pair<CommandKind, std::string_view>, 14> kNames = {{
    {CommandKind::Wait, "wait"},
    {CommandKind::UntilScene, "until-scene"},
    {CommandKind::UntilLog, "until-log"},
    {CommandKind::TapName, "tap"},
    {CommandKind::TapPoint, "tap"},
    {CommandKind::Drag, "drag"},
    {CommandKind::Background, "background"},
    {CommandKind::Foreground, "foreground"},
    {CommandKind::ExpectLog, "expect-log"},
    {CommandKind::ExpectDb, "expect-db"},
    {CommandKind::ExecDb, "exec-db"},
    {CommandKind::ComputerPlays, "computer-plays"},
    {CommandKind::Screenshot, "screenshot"},
    {CommandKind::Quit, "quit"},
}};

}  // namespace

std::string_view commandName(CommandKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) return name;
    }
    return "?";
}

// Three outcomes: a command; nothing with error untouched, for a blank or comment line; nothing
// with error set. error is not cleared here, so pass it in empty.
std::optional<Command> parseLine(std::string_view line, int lineNumber, std::optional<ScriptError>& error) {
    Args args;
    args.line = line;
    if (!tokenize(line, args.tokens)) {
        error = ScriptError{lineNumber, "unterminated quote"};
        return std::nullopt;
    }
    if (args.tokens.empty()) return std::nullopt;
    // Copied before the erase, which shifts the arguments down so that the parsers count them from
    // 0. Their extents still refer to the full line.
    const Token word = args.tokens.front();
    args.tokens.erase(args.tokens.begin());
    for (const Rule& rule : kRules) {
        // A quoted first word matches no rule, so "wait" in quotes is an unknown command.
        if (word.quoted || word.text != rule.name) continue;
        // Set before the parser runs, because parseTap() replaces the kind.
        args.command.kind = rule.kind;
        args.command.line = lineNumber;
        if (!rule.parse(args)) {
            error = ScriptError{lineNumber, std::string(rule.name) + " " + args.error};
            return std::nullopt;
        }
        return args.command;
    }
    error = ScriptError{lineNumber, "unknown command " + quotedText(word.text)};
    return std::nullopt;
}

Script parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line need not end in a newline; start then moves past the end and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        auto command = parseLine(text.substr(start, end - start), lineNumber, script.error);
        if (script.error) return script;
        if (command) script.commands.push_back(std::move(*command));
        start = end + 1;
    }
    return script;
}

}  // namespace varn::runner

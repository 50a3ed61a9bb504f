// The runner's script: one command a line, parsed before the app starts so that a bad script never
// half-runs. Parsing knows nothing of the engine; the runner executes the commands.
//
//   wait SECONDS                 until-scene TAG [TIMEOUT]      until-log TEXT [TIMEOUT]
//   tap NAME | tap X Y           drag X1 Y1 X2 Y2               expect-log TEXT
//   background                   foreground                     quit
//   expect-db "QUERY" TEXT        exec-db "STATEMENT"             screenshot NAME
//   computer-plays SIDE
//
// '#' at the start of a line or after a blank starts a comment. TEXT is the rest of the line; in
// double quotes it may hold '#' and be followed by a timeout; unquoted, a trailing number is the
// timeout of until-log. NAME may be quoted when it holds blanks. expect-db runs the quoted query on
// the player's data base and compares the first value of its first row with TEXT; exec-db runs the
// quoted statement on it, to put the player into a state a flow starts from. screenshot writes a
// picture of the screen named NAME (letters, digits, '-', '_' and '.', no path) when the run writes
// pictures (--screenshots).
// computer-plays hands side 1 or 2 to the computer in this battle and every later one, whatever
// the game type.
//
// tap NAME touches the centre of the first node so named that a finger could touch there, and fails
// the script, saying why, when none could: hidden, disabled, off the screen, or under something else
// that takes the touch (see engine::ui::FingerTap). tap X Y touches the point, whatever lies there.
//
// until-log and expect-log read the log from where the last of them found its text (the start of the
// run at first) and move past the line they find, so a script waits for each occurrence in turn.
// A message that quotes the script shows a short prefix with control bytes escaped (QuotedText.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn::runner {

// Simulated seconds an until-* command waits when the line gives no timeout.
inline constexpr double kDefaultTimeout = 10.0;

enum class CommandKind {
    Wait,
    UntilScene,
    UntilLog,
    TapName,
    TapPoint,
    Drag,
    Background,
    Foreground,
    ExpectLog,
    ExpectDb,
    ExecDb,
    ComputerPlays,
    Screenshot,
    Quit,
};

struct Command {
    CommandKind kind = CommandKind::Quit;
    int line = 0;
    double seconds = 0;  // wait: the time; until-*: the timeout
    int tag = 0;
    std::string text;   // tap NAME, until-log, expect-log, expect-db's expected value, screenshot NAME
    std::string query;  // expect-db, exec-db
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first bad line; commands are then incomplete
};

Script parseScript(std::string_view text);

// One line; nullopt (and no error) for a blank or comment line.
std::optional<Command> parseLine(std::string_view line, int lineNumber, std::optional<ScriptError>& error);

// The name a script uses for the command, for messages.
std::string_view commandName(CommandKind kind);

}  // namespace varn::runner

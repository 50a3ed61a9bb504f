/*
 * Turns the argument list into SimOptions in one pass from left to right and stops at the first
 * fault, which it returns as text. Flags without a value are handled first; every other option
 * takes the next argument as its value. Options set before a fault keep their new values, so the
 * caller must not use them after one.
 */
#include "tools/sim/SimOptions.h"

#include <charconv>
#include <string_view>

namespace varn::sim {
namespace {

// Most battles for one pair and most threads: beyond them a typo, not a plan.
constexpr long long kMostGames = 100000000;
constexpr long long kMostThreads = 1024;

// Accepts text only if the number fills it: "12x" stops at the x, so end falls short and it is
// refused. A number too large for the type fails through the error code.
template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Keeps empty items, so "a,,b" gives three and an empty text gives one; the caller relies on this
// to refuse them.
std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> items;
    while (true) {
        const size_t comma = text.find(',');
        items.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<std::string> parseSimOptions(const std::vector<std::string>& args, SimOptions& options) {
    bool gamesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once, so neither the arguments after it nor the missing --games are
        // complained of.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return std::nullopt;
        }
        if (arg == "--no-progress") {
            options.progress = false;
            continue;
        }
        // Everything from here on needs a value, so a last argument can only be a fault; rfind at
        // position 0 tests for the leading dashes.
        if (i + 1 >= args.size()) {
            if (arg.rfind("--", 0) == 0) return arg + " needs a value";
            return "unknown argument " + arg;
        }
        // The value is taken whatever it looks like: "--csv --help" names a file "--help".
        const std::string& value = args[++i];
        if (arg == "--games") {
            // Read as long long so that 3000000000, too big for an int, still gets the "at most"
            // message; the limit itself fits an int.
            long long games = 0;
            if (!parseNumber(value, games)) return "--games takes a whole number, not \"" + value + "\"";
            if (games <= 0) return "--games must be above 0, not " + value;
            if (games > kMostGames) return "--games must be at most " + std::to_string(kMostGames);
            options.games = static_cast<int>(games);
            gamesGiven = true;
        } else if (arg == "--decks") {
            // A second --decks replaces the first list rather than adding to it.
            options.decks = splitList(value);
            for (const std::string& deck : options.decks)
                if (deck.empty()) return "--decks has an empty name in \"" + value + "\"";
        } else if (arg == "--seed") {
            // The seed is unsigned, so a minus sign is refused, while 0 is accepted.
            if (!parseNumber(value, options.seed))
                return "--seed takes a whole number, not \"" + value + "\"";
        } else if (arg == "--threads") {
            long long threads = 0;
            // 0 is refused here although it stands for every core in SimOptions; leaving the
            // option out gives that.
            if (!parseNumber(value, threads) || threads <= 0 || threads > kMostThreads)
                return "--threads takes a number from 1 to " + std::to_string(kMostThreads) + ", not \"" +
                       value + "\"";
            options.threads = static_cast<int>(threads);
        } else if (arg == "--db") {
            options.db = value;
        } else if (arg == "--csv") {
            options.csv = value;
        } else if (arg == "--svg") {
            options.svg = value;
        } else if (arg == "--config") {
            options.config = value;
        } else if (arg == "--resources") {
            options.resources = value;
        } else {
            return "unknown option " + arg;
        }
    }
    if (!gamesGiven) return "--games N is required";
    return std::nullopt;
}

const char* simUsageText() {
    return "usage: varn-sim --games N [--decks a,b,...] [--seed S] [--threads T] [--db FILE]\n"
           "                [--csv FILE] [--svg FILE] [--no-progress] [--config FILE] [--resources DIR]\n"
           "Plays N battles of the computer against itself for every ordered pair of decks (a deck by\n"
           "its id or its name; every deck of the data base when none is given) and prints each deck's\n"
           "win rate against each other one with its 95 % Wilson interval, the mean rounds, the first\n"
           "player's edge and the decks ranked. The decks are the packaged data base's, or those of the\n"
           "player's data base FILE (read from a copy; the file is never changed). The same seed gives\n"
           "the same numbers whatever the thread count. Ctrl-C prints what is done so far.\n";
}

}  // namespace varn::sim

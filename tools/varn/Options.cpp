/*
 * Fills an Options from the argument list by way of one table, kRules, which gives each option its
 * name, whether it takes a value, and a setter. parseOptions splits an argument into name and
 * value, looks the name up and hands the value to the setter, which checks it and stores it. The
 * first fault ends the parsing and comes back as text; what earlier arguments set stays in the
 * Options.
 */
#include "tools/varn/Options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "tools/varn/QuotedText.h"

namespace varn::runner {
namespace {

// Takes the text only as a whole: from_chars skips no leading blanks and accepts no plus sign, and
// the check of the end pointer refuses "10s", where reading stops at the 's'. An empty text or a
// number out of the type's range fails through the error code.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

using Setter = bool (*)(Options&, const std::string&);

// An empty value counts as bad, since an empty slot is how Options says that the option was not
// given.
bool setString(std::string& slot, const std::string& value) {
    slot = value;
    return !value.empty();
}

struct Rule {
    std::string_view name;
    bool takesValue;
    Setter set;  // for a flag the value is empty
};

// The lambdas capture nothing, so they convert to the plain function pointer in Rule. A new option
// needs its row here and its line in usageText, which is kept by hand.
constexpr std::array kRules = {
    Rule{"--resources", true, [](Options& o, const std::string& v) { return setString(o.resources, v); }},
    Rule{"--writable", true, [](Options& o, const std::string& v) { return setString(o.writable, v); }},
    Rule{"--config", true, [](Options& o, const std::string& v) { return setString(o.config, v); }},
    Rule{"--script", true, [](Options& o, const std::string& v) { return setString(o.script, v); }},
    Rule{"--log", true, [](Options& o, const std::string& v) { return setString(o.log, v); }},
    Rule{"--screenshots", true, [](Options& o, const std::string& v) { return setString(o.screenshots, v); }},
    Rule{"--seconds", true,
         [](Options& o, const std::string& v) {
             double seconds = 0;
             // from_chars also reads "inf" and "nan" as doubles, hence the test for a finite
             // number. Zero is accepted.
             if (!parseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0) return false;
             o.seconds = seconds;
             return true;
         }},
    Rule{"--seed", true,
         [](Options& o, const std::string& v) {
             uint32_t seed = 0;
             // The unsigned type sets the range: 4294967295 is taken, while 4294967296 and "-1"
             // are refused.
             if (!parseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
    Rule{"--language", true,
         [](Options& o, const std::string& v) {
             int language = 0;
             if (!parseNumber(v, language)) return false;
             o.language = language;
             return true;
         }},
    Rule{"--realtime", false,
         [](Options& o, const std::string&) {
             o.realtime = true;
             return true;
         }},
    Rule{"--window", false,
         [](Options& o, const std::string&) {
             o.window = true;
             return true;
         }},
    Rule{"--every-frame", false,
         [](Options& o, const std::string&) {
             o.everyFrame = true;
             return true;
         }},
    Rule{"--verbose", false,
         [](Options& o, const std::string&) {
             o.verbose = true;
             return true;
         }},
    Rule{"--help", false,
         [](Options& o, const std::string&) {
             o.help = true;
             return true;
         }},
};

// Names must match exactly, with no abbreviations. The pointer leads into the constant table, so
// it stays valid.
const Rule* findRule(std::string_view name) {
    for (const Rule& rule : kRules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only: "--log=a=b" gives the name "--log" and the value "a=b". An
        // argument that does not begin with "--" is left whole.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value is copied out before the resize cuts it off the name.
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        const Rule* rule = findRule(name);
        // Quoted and escaped because this text is the user's own; the messages below show the name
        // bare, as by then it equals one from the table.
        if (!rule) return "unknown option " + quotedText(args[i]) + " (see --help)";
        if (!rule->takesValue && inlineValue) return name + " takes no value";
        if (rule->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) return name + " needs a value";
            // The next argument is taken whatever it looks like, so "--log --verbose" names a file
            // "--verbose". The raised index keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // An option given twice is set twice and the later value stays. "--config=" gets here with
        // an empty value and is refused by setString.
        if (!rule->set(options, value)) return "bad value " + quotedText(value) + " for " + name;
    }
    return std::nullopt;
}

const char* usageText() {
    return "usage: varn [options]\n"
           "  --resources DIR   the app package (default: the configured root, else <bin>/../resources)\n"
           "  --writable DIR    the writable directory (default: the configured one, else "
           "<bin>/../writable)\n"
           "  --config FILE     the configuration ($VARN_CONFIG wins; default <bin>/../varn.json)\n"
           "  --seconds N       simulated seconds to run at least (without a script: after the main menu)\n"
           "  --script FILE     commands to drive the app, one a line\n"
           "  --log FILE        write the game's log to FILE, started afresh (default: varn.log in the\n"
           "                    writable directory, unless --verbose)\n"
           "  --verbose         the game's log on stderr too\n"
           "  --seed N          seed of the random source\n"
           "  --language N      the device's language code\n"
           "  --realtime        pace frames at 60 per second instead of as fast as possible\n"
           "  --every-frame     run idle frames one by one too (the same run, only slower)\n"
           "  --window          play in a window (real time; the mouse touches, Escape is the back key,\n"
           "                    closing the window is the home button); without a script until closed\n"
           "  --screenshots DIR write a PNG at every scene change and at each \"screenshot NAME\" of the\n"
           "                    script (named with the frame number); needs no display\n";
}

}  // namespace varn::runner

/*
 * Formats a text with printf-style conversions, but only after checking them against the
 * arguments. The text is first parsed into literal pieces and conversions, then the number and
 * kinds of the conversions are compared with the arguments, and only then is each one printed by
 * snprintf and joined with the literals. Since a mismatch would make snprintf read an argument as
 * the wrong type, no formatting happens before that check. A text that fails it is returned as it
 * is.
 */
#include "ui/VarnTextFormat.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"

namespace {

using Kind = VarnTextFormat::Argument::Kind;

// Wider fields than this are not a translation but a mistake (and would format huge strings).
constexpr int kMaxField = 255;

struct Conversion {
    std::string directive;  // '%', flags, width and precision, without length modifier or conversion
    char conversion = 0;
    Kind kind = Kind::Integer;
};

// Literal text between conversions; conversions.size() + 1 pieces.
struct ParsedText {
    std::vector<std::string> literals;
    std::vector<Conversion> conversions;
};

std::optional<Kind> kindOf(char conversion) {
    // strchr also finds the terminating zero, so a '\0' would count as an integer conversion;
    // parse rules it out before calling.
    if (std::strchr("diuoxXc", conversion)) return Kind::Integer;
    if (std::strchr("fFeEgG", conversion)) return Kind::Real;
    if (conversion == 's') return Kind::Text;
    return std::nullopt;
}

bool readNumber(const std::string& text, size_t& at, std::string& directive) {
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so value cannot overflow however long the number is: 255
        // passes and 256 is refused. No digits at all is accepted, as width and precision are
        // optional.
        if (value > kMaxField) return false;
        directive += text[at++];
    }
    return true;
}

// nullopt for a conversion this formatter does not take (%n, %p, '*', positional arguments, a lone %).
std::optional<ParsedText> parse(const std::string& text) {
    ParsedText parsed;
    // Starting with one empty literal and adding one after each conversion keeps literals one
    // longer than conversions: "%d of %d" gives "", " of " and "".
    parsed.literals.emplace_back();
    size_t at = 0;
    while (at < text.size()) {
        char c = text[at++];
        if (c != '%') {
            parsed.literals.back() += c;
            continue;
        }
        if (at < text.size() && text[at] == '%') {
            parsed.literals.back() += '%';
            ++at;
            continue;
        }
        Conversion conversion;
        conversion.directive = "%";
        // The test for '\0' is needed because strchr would match a zero character inside the text.
        while (at < text.size() && std::strchr("-+ #0", text[at]) && text[at] != '\0')
            conversion.directive += text[at++];
        if (!readNumber(text, at, conversion.directive)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            conversion.directive += text[at++];
            if (!readNumber(text, at, conversion.directive)) return std::nullopt;
        }
        while (at < text.size() && std::strchr("hlLqjzt", text[at]) && text[at] != '\0') ++at;
        // The text ended inside a conversion, as in "50%"; a percent sign meant literally is
        // written "%%".
        if (at >= text.size()) return std::nullopt;
        // Length modifiers were skipped without being stored, because appendConversion supplies
        // its own.
        conversion.conversion = text[at++];
        auto kind = conversion.conversion == '\0' ? std::nullopt : kindOf(conversion.conversion);
        if (!kind) return std::nullopt;
        conversion.kind = *kind;
        parsed.conversions.push_back(conversion);
        parsed.literals.emplace_back();
    }
    return parsed;
}

bool argumentsMatch(const ParsedText& parsed, std::initializer_list<VarnTextFormat::Argument> arguments) {
    if (parsed.conversions.size() != arguments.size()) return false;
    size_t i = 0;
    for (const auto& argument : arguments) {
        // Kinds are compared in order, so "%s %d" does not accept an integer followed by a text.
        if (parsed.conversions[i++].kind != argument.kind()) return false;
    }
    return true;
}

template <typename Value>
void appendFormatted(std::string& out, const std::string& directive, Value value) {
    // The first call only measures and the second writes. The buffer has one extra byte for the
    // terminator, which resize then cuts off. An error or an empty result appends nothing.
    int length = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (length <= 0) return;
    std::string piece(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(piece.data(), piece.size(), directive.c_str(), value);
    piece.resize(static_cast<size_t>(length));
    out += piece;
}

void appendConversion(std::string& out, const Conversion& conversion,
                      const VarnTextFormat::Argument& argument) {
    switch (conversion.kind) {
        case Kind::Integer:
            // %c takes an int, so it gets no "ll" and the value is narrowed.
            if (conversion.conversion == 'c') {
                appendFormatted(out, conversion.directive + 'c', static_cast<int>(argument.integer()));
            } else {
                // Every other integer is printed as long long, whatever modifier the text had:
                // "%05d" and "%05ld" both become "%05lld", and 42 gives "00042".
                appendFormatted(out, conversion.directive + "ll" + conversion.conversion, argument.integer());
            }
            break;
        case Kind::Real:
            appendFormatted(out, conversion.directive + conversion.conversion, argument.real());
            break;
        case Kind::Text:
            appendFormatted(out, conversion.directive + 's', argument.text().c_str());
            break;
    }
}

}  // namespace

// Runs the same checks as format without printing, so a text accepted here is not returned
// unformatted there.
bool VarnTextFormat::matches(const std::string& text, std::initializer_list<Argument> arguments) {
    auto parsed = parse(text);
    return parsed && argumentsMatch(*parsed, arguments);
}

std::string VarnTextFormat::format(const std::string& text, std::initializer_list<Argument> arguments) {
    auto parsed = parse(text);
    if (!parsed || !argumentsMatch(*parsed, arguments)) {
        engine::log("VarnTextFormat: \"%s\" does not fit its %zu argument(s), shown unformatted",
                    text.c_str(), arguments.size());
        return text;
    }
    // The first literal exists even for an empty text, and the check above keeps both indexes in
    // range. For "%s: %d" with "HP" and 7 the pieces join as "", "HP", ": ", "7" and "".
    std::string out = parsed->literals[0];
    size_t i = 0;
    for (const auto& argument : arguments) {
        appendConversion(out, parsed->conversions[i], argument);
        out += parsed->literals[++i];
    }
    return out;
}

#include "tools/varn/QuotedText.h"

#include <cstdio>
#include <utility>

namespace varn::runner {
namespace {

// The length of the UTF-8 sequence at the start of the text when it is a whole, valid one that is
// not a control character (C1, U+0080 to U+009F); 0 otherwise.
size_t printableSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    unsigned value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates, beyond U+10FFFF and the C1 controls.
    constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF ||
        value <= 0x9F) {
        return 0;
    }
    return length;
}

struct NamedEscape {
    char byte;
    const char* text;
};
constexpr NamedEscape kNamedEscapes[] = {
    {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}, {'"', "\\\""}, {'\\', "\\\\"},
};

void appendByte(std::string& out, unsigned char byte) {
    for (const auto& named : kNamedEscapes) {
        if (static_cast<char>(byte) == named.byte) {
            out += named.text;
            return;
        }
    }
    if (byte >= 0x20 && byte < 0x7F) {
        out += static_cast<char>(byte);
        return;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

// The escaped prefix, and whether the text went on beyond it.
std::pair<std::string, bool> escapedPrefix(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size() && i < kMaxQuotedBytes) {
        const size_t sequence = printableSequence(text.substr(i));
        // A letter is shown whole or not at all.
        if (sequence > 0 && i + sequence > kMaxQuotedBytes) break;
        if (sequence > 0) {
            out.append(text.substr(i, sequence));
            i += sequence;
        } else {
            appendByte(out, static_cast<unsigned char>(text[i]));
            ++i;
        }
    }
    return {std::move(out), i < text.size()};
}

std::string cutNote(std::string_view text) { return "... (" + std::to_string(text.size()) + " bytes)"; }

}  // namespace

std::string escapedText(std::string_view text) {
    auto [prefix, cut] = escapedPrefix(text);
    return cut ? prefix + cutNote(text) : prefix;
}

std::string quotedText(std::string_view text) {
    auto [prefix, cut] = escapedPrefix(text);
    // The note of a cut stands after the closing quote: the quotes hold script text only.
    return "\"" + prefix + "\"" + (cut ? cutNote(text) : std::string());
}

}  // namespace varn::runner

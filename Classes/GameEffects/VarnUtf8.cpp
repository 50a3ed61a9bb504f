/*
 * Steps through text in whole characters: characterLength decides the step, and copying, counting
 * and finding the last character build on it. It returns at least 1 for a non-empty text, which is
 * what ends the loops even on malformed bytes.
 */
#include "Classes/GameEffects/VarnUtf8.h"

#include "engine/render/Utf8.h"

namespace {

size_t lengthFromFirstByte(unsigned char first) {
    if (first < 0x80) return 1;
    if (first < 0xC0) return 1;  // a continuation byte where a character should start
    if (first < 0xE0) return 2;
    if (first < 0xF0) return 3;
    return 4;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t VarnUtf8::characterLength(std::string_view text) {
    if (text.empty()) return 0;
    size_t length = lengthFromFirstByte(static_cast<unsigned char>(text[0]));
    // For E2 82 without a third byte, 3 is more than the 2 bytes there, so the result is 1.
    if (length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 1;
    }
    return length;
}

size_t VarnUtf8::copyWord(std::string& out, std::string_view in) {
    size_t length = characterLength(in);
    out.append(in.data(), length);
    return length;
}

size_t VarnUtf8::characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += characterLength(text.substr(at))) ++count;
    return count;
}

size_t VarnUtf8::lastCharacterStart(std::string_view text) {
    size_t last = text.size();
    // For 61 C3 A9 the starts are 0 and 1, so 1 is returned and cutting there removes the two-byte
    // letter whole.
    for (size_t at = 0; at < text.size(); at += characterLength(text.substr(at))) last = at;
    return last;
}

std::string VarnUtf8::encode(long codePoint) {
    std::string out;
    if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
        codePoint > 0x10FFFF) {
        return out;
    }
    engine::appendUtf8(out, static_cast<char32_t>(codePoint));
    return out;
}

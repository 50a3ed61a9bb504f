// Whole UTF-8 characters for the typewriters and the keyboard. A character's length comes from its
// first byte (below 0x80 one byte, 0xC0-0xDF two, 0xE0-0xEF three, 0xF0-0xFF four); a stray
// continuation byte, or a first byte whose character is cut short by the end of the text or by a
// byte that does not continue it, counts as a character of one byte. Nothing reads past the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class VarnUtf8 {
public:
    // Bytes of the character at the start of text; 0 for an empty text.
    static size_t characterLength(std::string_view text);
    // Appends the character at the start of in to out and returns its length.
    static size_t copyWord(std::string& out, std::string_view in);
    // Number of characters in the text.
    static size_t characterCount(std::string_view text);
    // Byte offset of the last character; the text's size when it is empty.
    static size_t lastCharacterStart(std::string_view text);
    // The character's bytes; empty for a control character, a surrogate or a number beyond Unicode.
    static std::string encode(long codePoint);
};

// UTF-8 to code points for text measuring. A malformed or cut sequence yields one U+FFFD per bad
// byte and never reads past the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view text);
// Appends the code point's UTF-8 bytes; the caller passes a valid code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace engine

// UTF-8 to code points for text measuring. A malformed or cut sequence yields one U+FFFD per bad
// byte and never reads past the end.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace engine

// Script text as a message quotes it: between double quotes, cut to a short prefix (a script line
// may be megabytes long) and with every control byte, quote and backslash written as an escape, so
// that nothing a script holds reaches the terminal raw. Valid UTF-8 letters stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varn::runner {

// The most bytes of the text a message shows; a longer text is cut there and says how long it was.
inline constexpr size_t kMaxQuotedBytes = 80;

// "text" as above.
std::string quotedText(std::string_view text);
// The text escaped and cut the same way, without the quotes: for what a library says about it.
std::string escapedText(std::string_view text);

}  // namespace varn::runner

/*
 * Finds the blank line that ends an HTTP head within a size limit, then walks the header lines to
 * learn how long the body is. An incomplete frame asks for another call with more bytes, a
 * complete one carries both sizes, and a rejected one carries a status. Nothing is kept between
 * calls, so each call scans the buffer from its start.
 */
#include "tools/services/RequestFramer.h"

#include <charconv>
#include <optional>

namespace services {

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kHeadTooLarge = 431;

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<uint64_t> decimal(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be digits that fit 64 bits: "12a" stops early, and "+5" does not parse
    // at all.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

RequestFrame rejected(int status) {
    RequestFrame frame;
    frame.state = RequestFrame::State::kRejected;
    frame.status = status;
    return frame;
}

}  // namespace

RequestFrame frameRequest(std::string_view bytes, size_t maxHeadBytes) {
    // The terminator must lie wholly within the limit. With a limit of 100, one that starts at 96
    // is found; one that starts at 97 is not, and gives 431 as soon as 100 bytes are there.
    size_t end = bytes.substr(0, maxHeadBytes).find(kHeadEnd);
    if (end == std::string_view::npos) {
        return bytes.size() >= maxHeadBytes ? rejected(kHeadTooLarge) : RequestFrame{};
    }
    RequestFrame frame;
    frame.state = RequestFrame::State::kComplete;
    frame.headBytes = end + kHeadEnd.size();

    std::optional<uint64_t> length;
    // The request line first, then one header a line.
    std::string_view head = bytes.substr(0, end + kLineEnd.size());
    // The slice keeps the CRLF of its last line, so this find and those in the loop succeed and
    // remove_prefix stays in range.
    size_t lineEnd = head.find(kLineEnd);
    head.remove_prefix(lineEnd + kLineEnd.size());
    while (!head.empty()) {
        lineEnd = head.find(kLineEnd);
        std::string_view line = head.substr(0, lineEnd);
        head.remove_prefix(lineEnd + kLineEnd.size());
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view name = line.substr(0, colon);
        std::string_view value = trimmed(line.substr(colon + 1));
        if (sameName(name, "Transfer-Encoding")) return rejected(kLengthRequired);
        if (!sameName(name, "Content-Length")) continue;
        // The same number sent twice passes, but a list such as "5, 5" is no decimal and is
        // rejected.
        auto declared = decimal(value);
        // Two lengths that differ leave the body's end in doubt.
        if (!declared || (length && *length != *declared)) return rejected(kBadRequest);
        length = declared;
    }
    frame.bodyBytes = length.value_or(0);
    return frame;
}

}  // namespace services

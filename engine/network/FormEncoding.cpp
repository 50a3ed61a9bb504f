/*
 * Percent-encodes a value through libcurl, so "a b&c" becomes "a%20b%26c"; empty, oversized or
 * failed input gives an empty string.
 */
#include "engine/network/FormEncoding.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

namespace engine {

std::string formEncode(std::string_view value) {
    // For a length of 0 curl_easy_escape would call strlen, and a string_view need not be
    // null-terminated.
    if (value.empty()) return {};
    if (value.size() > static_cast<size_t>(INT_MAX)) return {};
    // curl_easy_escape needs no handle for plain escaping.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

}  // namespace engine

/*
 * Looks up a request's fields, first among httplib's parameters and then among its multipart
 * parts, and tests or parses the text of such values. A part without a file name counts as a field
 * and one with a file name as a file, so no part is both. ServiceForm keeps only a reference to
 * the request and must not outlive it; the free functions depend on nothing but their argument.
 */
#include "tools/services/ServiceForm.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>

namespace services {

namespace {

// Any 18 digits fit a signed 64-bit integer, whose largest value has 19, so text that passes
// isInteger can go to std::stoll without overflow.
constexpr size_t kMaxIntegerDigits = 18;
constexpr size_t kUserHashLength = 40;
constexpr size_t kMaxNameLength = 64;

}  // namespace

std::optional<std::string> ServiceForm::field(const std::string& name) const {
    if (request_.has_param(name)) return request_.get_param_value(name);
    if (request_.has_file(name)) {
        auto part = request_.get_file_value(name);
        if (part.filename.empty()) return part.content;
    }
    return std::nullopt;
}

// The fallback stands in only for an absent field; a field sent empty comes back empty.
std::string ServiceForm::fieldOr(const std::string& name, const std::string& fallback) const {
    auto value = field(name);
    return value ? *value : fallback;
}

const httplib::MultipartFormData* ServiceForm::file(const std::string& name) const {
    auto found = request_.files.find(name);
    if (found == request_.files.end() || found->second.filename.empty()) return nullptr;
    return &found->second;
}

std::string ServiceForm::firstMissing(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        if (!field(name)) return name;
    }
    return {};
}

std::string ServiceForm::firstNotInteger(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        // An absent field reads as empty text, which is no integer, so its name is returned too.
        if (!isInteger(fieldOr(name))) return name;
    }
    return {};
}

std::string ServiceForm::remoteAddress() const { return request_.remote_addr; }

bool isInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > kMaxIntegerDigits) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<int64_t> parseInt32(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing into 32 bits lets from_chars report the overflow: 2147483647 passes and 2147483648
    // does not.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t colon = text.find(':', start);
        // There is one item more than there are colons: "a::b" gives "a", "" and "b", and "a:"
        // ends with an empty item.
        items.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return items;
}

bool isPlainName(std::string_view text) {
    if (text.empty() || text.size() > kMaxNameLength) return false;
    for (char c : text) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

bool isUserHash(std::string_view text) {
    if (text.size() != kUserHashLength) return false;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        bool letter = c >= 'a' && c <= 'f';
        if (!digit && !letter) return false;
    }
    return true;
}

bool isPrintableUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) return false;
            ++i;
            continue;
        }
        // The sequence length, the smallest code point it may carry (no overlong forms).
        size_t length = 0;
        uint32_t point = 0;
        uint32_t smallest = 0;
        // Lead bytes c0 and c1 could only begin overlong forms, and f5 and up would pass U+10FFFF,
        // so they end in the last branch along with stray continuation bytes.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            point = lead & 0x1f;
            smallest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            point = lead & 0x0f;
            smallest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            point = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: e2 82 ac goes from 2 to 0x82 to 0x20ac.
            point = (point << 6) | (next & 0x3f);
        }
        bool surrogate = point >= 0xd800 && point <= 0xdfff;
        bool control = point >= 0x80 && point <= 0x9f;
        // The lead byte alone cannot rule these out: e0 80 80 folds to 0, below the three-byte
        // minimum, and f4 90 80 80 folds to 0x110000.
        if (point < smallest || point > 0x10ffff || surrogate || control) return false;
        i += length;
    }
    return true;
}

}  // namespace services

// The fields of one service request, whether they came form-encoded, in the query or as the text
// parts of a multipart body, plus the checks every handler applies to them before anything is
// read or stored.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct MultipartFormData;
}  // namespace httplib

namespace services {

class ServiceForm {
public:
    explicit ServiceForm(const httplib::Request& request) : request_(request) {}

    // The field's value; a multipart text part counts as a field.
    std::optional<std::string> field(const std::string& name) const;
    std::string fieldOr(const std::string& name, const std::string& fallback = {}) const;
    // A multipart part that carries a file name; it lives as long as the request.
    const httplib::MultipartFormData* file(const std::string& name) const;

    // The first of the names that has no value, or empty when all are there.
    std::string firstMissing(std::initializer_list<const char*> names) const;
    // The first of the names whose value is not a decimal integer, or empty.
    std::string firstNotInteger(std::initializer_list<const char*> names) const;
    // The address the request came from.
    std::string remoteAddress() const;

private:
    const httplib::Request& request_;
};

// An optional minus sign and 1 to 18 decimal digits.
bool isInteger(std::string_view text);
// A decimal integer that fits the game's 32 bits.
std::optional<int64_t> parseInt32(std::string_view text);
// The items of a ':'-joined list; "" is one empty item.
std::vector<std::string> splitList(const std::string& text);
// 1 to 64 letters, digits and '_': card, card back, emote and reward names.
bool isPlainName(std::string_view text);
// 40 lowercase hexadecimal digits: the only form a user hash takes.
bool isUserHash(std::string_view text);
// Well-formed UTF-8 (no overlong forms, no surrogates) without control characters (C0, DEL, C1).
bool isPrintableUtf8(std::string_view text);

}  // namespace services

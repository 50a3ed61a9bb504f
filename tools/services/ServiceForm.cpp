#include "tools/services/ServiceForm.h"

#include <httplib.h>

namespace services {

namespace {

constexpr size_t kMaxIntegerDigits = 18;
constexpr size_t kUserHashLength = 40;

}  // namespace

std::optional<std::string> ServiceForm::field(const std::string& name) const {
    if (request_.has_param(name)) return request_.get_param_value(name);
    if (request_.has_file(name)) {
        auto part = request_.get_file_value(name);
        if (part.filename.empty()) return part.content;
    }
    return std::nullopt;
}

std::string ServiceForm::fieldOr(const std::string& name, const std::string& fallback) const {
    auto value = field(name);
    return value ? *value : fallback;
}

std::optional<httplib::MultipartFormData> ServiceForm::file(const std::string& name) const {
    if (!request_.has_file(name)) return std::nullopt;
    auto part = request_.get_file_value(name);
    if (part.filename.empty()) return std::nullopt;
    return part;
}

std::string ServiceForm::firstMissing(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        if (!field(name)) return name;
    }
    return {};
}

std::string ServiceForm::firstNotInteger(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        if (!isInteger(fieldOr(name))) return name;
    }
    return {};
}

bool isInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > kMaxIntegerDigits) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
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

}  // namespace services

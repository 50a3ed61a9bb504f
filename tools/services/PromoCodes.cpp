/*
 * Loads the promotional codes from a JSON array and checks them entry by entry. One bad or
 * repeated entry refuses the whole file, with its index logged, so a list is never taken in part.
 * An empty array is a valid, empty list.
 */
#include "tools/services/PromoCodes.h"

#include <rapidjson/document.h>

#include <set>

#include "tools/services/DurableFile.h"
#include "tools/services/ServiceForm.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

struct IntegerMember {
    const char* name;
    int64_t PromoCode::*field;
};

constexpr IntegerMember kIntegers[] = {
    {"minGameVersion", &PromoCode::minGameVersion},
    {"activeFrom", &PromoCode::activeFrom},
    {"activeUntil", &PromoCode::activeUntil},
};

std::optional<PromoCode> readEntry(const rapidjson::Value& entry) {
    if (!entry.IsObject()) return std::nullopt;
    auto code = entry.FindMember("code");
    auto reward = entry.FindMember("reward");
    // The iterators are compared with the end first, as reading the value of a missing member is
    // not allowed.
    if (code == entry.MemberEnd() || reward == entry.MemberEnd() || !code->value.IsString() ||
        !reward->value.IsString()) {
        return std::nullopt;
    }
    PromoCode promo;
    // Copied with its length, since a JSON string may hold an escaped zero byte in the middle.
    promo.code.assign(code->value.GetString(), code->value.GetStringLength());
    promo.reward.assign(reward->value.GetString(), reward->value.GetStringLength());
    // The length counts bytes, so a character outside ASCII uses up two to four of the 20.
    if (promo.code.empty() || promo.code.size() > kMaxPromoCodeLength || !isPrintableUtf8(promo.code) ||
        !isPlainName(promo.reward)) {
        return std::nullopt;
    }
    for (const auto& integer : kIntegers) {
        auto member = entry.FindMember(integer.name);
        // An absent bound stays 0.
        if (member == entry.MemberEnd()) continue;
        // IsInt64 turns away fractions, strings and numbers too large for the field.
        if (!member->value.IsInt64() || member->value.GetInt64() < 0) return std::nullopt;
        promo.*integer.field = member->value.GetInt64();
    }
    return promo;
}

}  // namespace

std::string foldedCase(std::string_view code) {
    std::string folded(code);
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

std::optional<std::vector<PromoCode>> readPromoCodes(const std::string& path) {
    auto text = readFileNoFollow(path);
    if (!text) {
        log("services: cannot read the codes file %s", path.c_str());
        return std::nullopt;
    }
    rapidjson::Document doc;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
    if (doc.HasParseError() || !doc.IsArray()) {
        log("services: %s is not a list of codes", path.c_str());
        return std::nullopt;
    }
    std::vector<PromoCode> codes;
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        auto promo = readEntry(doc[i]);
        // insert reports false for a code already seen: "Gift" after "GIFT" folds to the same
        // "gift".
        if (!promo || !seen.insert(foldedCase(promo->code)).second) {
            log("services: %s: entry %u is not a code of its own", path.c_str(), static_cast<unsigned>(i));
            return std::nullopt;
        }
        codes.push_back(std::move(*promo));
    }
    return codes;
}

}  // namespace services

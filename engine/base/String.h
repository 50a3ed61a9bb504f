// A reference-counted text, for the places where the game passes text as an engine object
// (digests, dictionary values). Numeric readings of text that is not a number give 0.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
public:
    static String* create(const std::string& text);  // autoreleased
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    size_t length() const { return text_.size(); }
    int compare(const char* text) const { return text_.compare(text ? text : ""); }
    bool isEqual(const String* other) const { return other && other->text_ == text_; }

    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

private:
    std::string text_;
};

}  // namespace engine

// Localised texts that carry a number or a name ("Heal %d") are formats written by translators, so a
// text is checked against what the caller passes before it is formatted: its conversions must match
// the arguments one for one (integers for d i u o x X c, reals for f F e E g G, texts for s; "%%" is
// a percent sign). A text that does not match is logged and returned as it stands, never formatted.
#pragma once

#include <initializer_list>
#include <string>

class VarnTextFormat {
public:
    class Argument {
    public:
        enum class Kind { Integer, Real, Text };

        Argument(int value) : kind_(Kind::Integer), integer_(value) {}        // NOLINT: implicit by design
        Argument(long value) : kind_(Kind::Integer), integer_(value) {}       // NOLINT
        Argument(long long value) : kind_(Kind::Integer), integer_(value) {}  // NOLINT
        Argument(unsigned value) : kind_(Kind::Integer), integer_(value) {}   // NOLINT
        Argument(double value) : kind_(Kind::Real), real_(value) {}           // NOLINT
        Argument(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}  // NOLINT
        Argument(const std::string& value) : kind_(Kind::Text), text_(value) {}        // NOLINT

        Kind kind() const { return kind_; }
        long long integer() const { return integer_; }
        double real() const { return real_; }
        const std::string& text() const { return text_; }

    private:
        Kind kind_;
        long long integer_ = 0;
        double real_ = 0;
        std::string text_;
    };

    // The formatted text, or the text unchanged (logged) when its conversions do not match.
    static std::string format(const std::string& text, std::initializer_list<Argument> arguments);
    // Whether the text's conversions match the arguments' kinds.
    static bool matches(const std::string& text, std::initializer_list<Argument> arguments);
};

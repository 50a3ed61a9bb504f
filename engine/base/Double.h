// A reference-counted number, for dictionary values read from data (every number as a double).
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Double : public Ref {
public:
    static Double* create(double value);  // autoreleased

    explicit Double(double value) : value_(value) {}
    double getValue() const { return value_; }

private:
    double value_;
};

}  // namespace engine

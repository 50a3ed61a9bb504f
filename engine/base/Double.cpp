/*
 * The pool owns the new number's first reference; callers that keep it must retain it.
 */
#include "engine/base/Double.h"

#include <new>

namespace engine {

Double* Double::create(double value) {
    auto* number = new (std::nothrow) Double(value);
    if (number) number->autorelease();
    return number;
}

}  // namespace engine

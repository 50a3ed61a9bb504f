#include "engine/base/FrameSums.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::frame_sums {
namespace {

constexpr int kMantissaBits = 53;

// The exponent of the lowest bit set in x (x finite and above 0).
int lowestBit(double x) {
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);
    const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, kMantissaBits));
    return exponent - kMantissaBits + std::countr_zero(bits);
}

// Whether every sum start + k * step up to `frames` is exact in a double (and so is the product).
bool exact(double start, double step, long frames) {
    if (!(start >= 0) || !(step > 0) || !std::isfinite(start) || !std::isfinite(step)) return false;
    int grid = lowestBit(step);
    if (start > 0) grid = std::min(grid, lowestBit(start));
    const double most = start + static_cast<double>(frames) * step;
    // A bit to spare for the rounding of `most` itself.
    return std::isfinite(most) && std::ilogb(most) < grid + kMantissaBits - 2;
}

double walk(double start, float step, long frames) {
    for (long frame = 0; frame < frames; ++frame) start += step;
    return start;
}

}  // namespace

double add(double start, float step, long frames) {
    if (frames <= 0) return start;
    if (!exact(start, step, frames)) return walk(start, step, frames);
    return start + static_cast<double>(frames) * static_cast<double>(step);
}

long before(double start, float step, double boundary, double epsilon, long limit) {
    if (limit <= 0) return 0;
    const double d = step;
    if (!exact(start, d, limit)) {
        double sum = start;
        for (long frame = 0; frame < limit; ++frame) {
            sum += step;
            if (sum + epsilon >= boundary) return frame;
        }
        return limit;
    }
    // Frame f's sum is start + (f + 1) * step, exactly; the reach test is made on it as the walk makes it.
    auto reaches = [&](long frame) {
        return start + static_cast<double>(frame + 1) * d + epsilon >= boundary;
    };
    const double estimate = std::ceil((boundary - epsilon - start) / d) - 1;
    long frame = estimate <= 0                            ? 0
                 : estimate >= static_cast<double>(limit) ? limit
                                                          : static_cast<long>(estimate);
    while (frame > 0 && reaches(frame - 1)) --frame;
    while (frame < limit && !reaches(frame)) ++frame;
    return frame;
}

}  // namespace engine::frame_sums

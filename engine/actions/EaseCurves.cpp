/*
 * Maps progress t to eased progress with stateless formulas, each result depending on the
 * arguments alone. The out and in-out forms mostly mirror the in forms, and the bounce is pieced
 * together from parabolas listed in a table.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kExponent = 10;

// The bounce: a fall over the first 1/2.75 of the time, then three smaller hops.
constexpr float kBounceSpan = 2.75f;
constexpr float kBounceGravity = 7.5625f;
// One parabola of the bounce, touching 1 at its end. The table must stay in ascending order of
// end, as bounceOut takes the first match.
struct Hop {
    float end;     // hop ends at this time (fraction of the span)
    float middle;  // its peak
    float floor;   // how far from 1 its peak stays
};
constexpr Hop kHops[] = {
    {2.0f / kBounceSpan, 1.5f / kBounceSpan, 0.25f},
    {2.5f / kBounceSpan, 2.25f / kBounceSpan, 0.0625f},
    {1.0f, 2.625f / kBounceSpan, 0.015625f},
};

}  // namespace

float rateIn(float t, float rate) { return std::pow(t, rate); }

float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }

// The second half is the first turned about (0.5, 0.5): with rate 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
float rateInOut(float t, float rate) {
    const float doubled = t * 2;
    if (doubled < 1) return 0.5f * std::pow(doubled, rate);
    return 1 - 0.5f * std::pow(2 - doubled, rate);
}

float sineIn(float t) { return 1 - std::cos(t * kHalfPi); }

float sineOut(float t) { return std::sin(t * kHalfPi); }

float sineInOut(float t) { return 0.5f * (1 - std::cos(t * kPi)); }

// Without the test, t = 0 would give 2^-10, about 0.001, instead of 0.
float exponentialIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, kExponent * (t - 1)); }

float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -kExponent * t); }

float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// Equals 1 - backIn(1 - t), so it passes 1 before settling.
float backOut(float t) {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float elasticIn(float t, float period) {
    // The ends are pinned because the decayed sine is not exactly 0 at the far end. The period
    // must not be 0, as it divides below.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float shift = period / 4;
    const float u = t - 1;
    return -std::pow(2.0f, kExponent * u) * std::sin((u - shift) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float shift = period / 4;
    return std::pow(2.0f, -kExponent * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

float bounceOut(float t) {
    if (t < 1 / kBounceSpan) return kBounceGravity * t * t;
    for (const Hop& hop : kHops) {
        // The last hop takes everything after the others.
        if (t < hop.end || hop.end >= 1) {
            // For t = 0.5 the first hop applies: u is about -0.045 and the result about 0.766.
            const float u = t - hop.middle;
            return kBounceGravity * u * u + 1 - hop.floor;
        }
    }
    return 1;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

}  // namespace engine::easing

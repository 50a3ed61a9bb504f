// The easing curves as plain functions of progress t in 0..1. Every curve starts at 0 and ends at 1;
// back and elastic curves overshoot in between.
#pragma once

namespace engine::easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);

}  // namespace engine::easing

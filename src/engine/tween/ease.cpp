/*
 * Maps elapsed time to an eased fraction. Each family has a formula only for its ease-in form; the
 * out form is that curve turned about its middle, and the in-out form joins a half-size copy of
 * each. Bounce is the exception in that its ease-in is itself derived from an ease-out.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace pinloop {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    const auto hop = [t](float centre, float low) { return kSteepness * (t - centre) * (t - centre) + low; };
    // The hops meet at height 1: at t = 1 / 2.75 the first gives 1, and the second gives 0.25 +
    // 0.75.
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5f / kSpan, 0.75f);
    if (t < 2.5f / kSpan) return hop(2.25f / kSpan, 0.9375f);
    return hop(2.625f / kSpan, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1, the asin would be undefined. The phase makes the curve end at exactly 1 for t = 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * kPi / period - phase);
}

// `period` is a fraction of the whole.
float EaseIn(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, period);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float EaseCurve::Evaluate(float time, float duration) const {
    // Tested first, so a duration of 0 gives 1 and is never divided by.
    if (time >= duration) return 1;
    if (time <= 0) return 0;
    const float t = time / duration;
    if (ease == Ease::Linear) return t;

    // Family and Direction must keep the order of Ease. OutCubic has index 7: 7 / 3 is 2, Cubic,
    // and 7 % 3 is 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float part) {
        return EaseIn(static_cast<Family>(index / 3), part, overshoot, period > 0 ? period / duration : 0.3f);
    };
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return in(t);
        case Direction::Out: return 1 - in(1 - t);
        case Direction::InOut: break;
    }
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace pinloop

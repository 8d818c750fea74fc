/*
 * Evaluate limits the progress to 0..1, then picks a curve by its enum value. Most families are
 * written once as an "in" curve, from which Out and InOut make the other two forms by mirroring.
 * Bounce starts from its "out" form instead, and its "in" form is the mirrored one. The formulas
 * rely on the limited input.
 */
#include "platform/ui/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tindrel::ui {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at height 1. The first ends at t = 1/2.75, where
// 7.5625 / 2.75² = 1; the added constants are the low points of the later arcs, 0.75, 0.9375 and
// 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic "in" curve; the others are derived from it by mirroring.
float InElastic(float t, float amplitude, float period) {
    // The formula alone does not start at 0: with amplitude 1 and period 0.3 it gives about
    // -0.0005 at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = period > 0.0f ? period : 0.3f;
    // asin accepts at most 1, so the amplitude may not fall below 1. The shift s makes the wave
    // arrive at exactly full height at the end; for a = 1 it is a quarter period.
    const float a = std::max(amplitude, 1.0f);
    const float s = p / (2.0f * Pi) * std::asin(1.0f / a);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * Pi) / p));
}

// Negative while t is below s / (s + 1), about 0.63 for s = 1.70158, which is the pull back before
// the move; at t = 1 it gives 1 for any finite s.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// Mirrors an "in" curve into its "out" and "in-out" forms.
template <class In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}
// The first half plays the curve at double speed and half height, the second half its mirror
// image. For the quadratic curve 0.25 gives 0.125 and 0.75 gives 0.875.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

}  // namespace

std::string_view ToString(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // A negative value turns into a huge index in the cast, so it also ends as "Unknown".
    return index < EaseNames.size() ? EaseNames[index] : std::string_view("Unknown");
}

float Evaluate(Ease ease, float t, float overshoot, float amplitude, float period) {
    // clamp would let NaN through, so it is caught first and counts as the start.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const auto sine = [](float x) { return 1.0f - std::cos(x * Pi * 0.5f); };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    const auto quart = [](float x) { return x * x * x * x; };
    const auto quint = [](float x) { return x * x * x * x * x; };
    // The power is still about 0.001 at x = 0, hence the forced 0.
    const auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    const auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
    const auto elastic = [=](float x) { return InElastic(x, amplitude, period); };
    const auto back = [=](float x) { return InBack(x, overshoot); };
    const auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(sine, t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return quad(t);
        case Ease::Unset:
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(cubic, t);
        case Ease::InOutCubic: return InOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(quart, t);
        case Ease::InOutQuart: return InOut(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : Out(expo, t);
        case Ease::InOutExpo: return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: return InOut(back, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    // Reached for a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace tindrel::ui

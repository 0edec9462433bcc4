/*
 * Turns the time fraction of a tween into an eased fraction, and stored numbers into eases. One
 * switch picks the curve; the power and bounce families go through small helpers and the others
 * are written out in their case. An Out curve is its In curve turned around, 1 - In(1 - t), and an
 * InOut curve joins two halves that meet at 0.5. No state is kept, so calls may come in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One swing takes 3 units of t * 10, so 0.3 of the tween; kElasticInOut gives 4.5 units of 20 * t,
// or 0.225.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

float Pow(float base, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= base;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5, which
// is where the second half starts with 1 - 1 / 2.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}
// Four parabolas of equal steepness that reach 1 where they meet. Each subtraction centres t on
// its arc, and the added constant is that arc's lowest value: at t = 2 / d the second gives n *
// (0.5 / d)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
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
}  // namespace

float EvaluateEase(Ease ease, float t) {
    using std::cos;
    using std::pow;
    using std::sin;
    using std::sqrt;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Unset: return EvaluateEase(kDefaultEase, t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - cos(t * pi / 2);
        case Ease::OutSine: return sin(t * pi / 2);
        case Ease::InOutSine: return -(cos(pi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return t <= 0 ? 0 : pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
        // The clamp keeps rounding, or a t past 1, from handing sqrt a negative number and
        // returning NaN.
        case Ease::InCirc: return 1 - sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::OutCirc: return sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - sqrt(std::fmax(0.0f, 1 - 4 * t * t))) / 2
                            : (sqrt(std::fmax(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
            return ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

Ease EaseFromNumber(int number) {
    if (number == 0) return kDefaultEase;
    // InOutBounce must stay the highest number: an ease added above 31 would be refused here until
    // this bound moves.
    if (number < 0 || number > static_cast<int>(Ease::InOutBounce)) {
        LogWarning("tween: unknown ease number " + std::to_string(number) + ", using the default ease");
        return kDefaultEase;
    }
    return static_cast<Ease>(number);
}

}  // namespace engine

#pragma once
// The easing curves of tweens. The numbers are the ones screen templates store, so they never change.
namespace engine {

enum class Ease : int {
    Unset = 0,  // stands for the default ease
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// The ease of a tween that names none (a sequence runs its own time linearly unless told).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for t in [0, 1]; 0 maps to 0 and 1 to 1, Back and Elastic overshoot between.
// Unset evaluates as the default ease.
float EvaluateEase(Ease ease, float t);

// An ease from its stored number; 0 is the default ease, unknown numbers log and give the default.
Ease EaseFromNumber(int number);

}  // namespace engine

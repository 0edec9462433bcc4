#pragma once
// One timed time-scale ramp. Its value grows with the elapsed unscaled seconds (not with the
// elapsed fraction of its duration).
namespace game {

struct TimeValue {
    TimeValue(float sv, float ev, float time) : startValue(sv), endValue(ev), totolTime(time), delta(time) {}
    float GetValue() const { return startValue + (endValue - startValue) * (totolTime - delta); }

    float startValue;
    float endValue;
    float totolTime;  // unscaled seconds
    float delta;      // unscaled seconds left
};

}  // namespace game

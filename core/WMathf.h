#pragma once
// Motion formulas beyond the engine's maths.
namespace game {

struct WMathf {
    // The initial speed that covers distance s in time t under constant acceleration g. A time of
    // 0 has no such speed; it answers 0 rather than infinity.
    static float GetV0BySTG(float s, float t, float g) {
        if (t == 0) return 0;
        return (s - g * t * t / 2) / t;
    }
};

}  // namespace game

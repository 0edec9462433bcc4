#pragma once
// A curve through keys (time, value), linear between keys and flat beyond the first and last.
// An empty curve reads 0, like an unset curve of a scene.
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : m_keys(keys) { Sort(); }

    static AnimationCurve Constant(float value) { return AnimationCurve{{0, value}}; }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return AnimationCurve{{t0, v0}, {t1, v1}}; }

    void AddKey(float time, float value) {
        m_keys.push_back({time, value});
        Sort();
    }
    const std::vector<Key>& keys() const { return m_keys; }

    float Evaluate(float t) const {
        if (m_keys.empty()) return 0;
        if (t <= m_keys.front().time) return m_keys.front().value;
        if (t >= m_keys.back().time) return m_keys.back().value;
        auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float x, const Key& k) { return x < k.time; });
        auto lo = hi - 1;
        float span = hi->time - lo->time;
        if (span <= 0) return hi->value;
        return lo->value + (hi->value - lo->value) * ((t - lo->time) / span);
    }

private:
    void Sort() {
        std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }
    std::vector<Key> m_keys;
};

}  // namespace engine

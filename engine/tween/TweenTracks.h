/*
 * Turns an eased fraction into a written value. The node calls Capture when the tween first
 * reaches the end of its delay, which fixes the start and end, and then Apply with the eased
 * fraction each time it is moved, including back to the start on a rewind. Most tracks write Mix
 * of the two ends, so the result depends on the fraction alone and not on earlier frames;
 * BlendTrack instead keeps a running offset between calls. Tracks on scene objects resolve their
 * Ref whenever they touch the object, and skip the read or write when it gives null.
 */
#pragma once
// Internal to engine/tween: the tracks that write values, one per kind of tween.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween_detail {

// Unclamped interpolation and offsets per value type, so overshooting eases overshoot.
inline float Mix(float a, float b, float k) { return a + (b - a) * k; }
inline int Mix(int a, int b, float k) {
    // Rounds instead of truncating, so 0 to 10 at k = 0.26 gives 3 and the end value is reached at
    // k = 1. The subtraction is done in int, so b - a must fit.
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * k);
}
inline Vector2 Mix(Vector2 a, Vector2 b, float k) { return a + (b - a) * k; }
inline Vector3 Mix(Vector3 a, Vector3 b, float k) { return a + (b - a) * k; }
inline Color Mix(Color a, Color b, float k) {
    return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}
// Along the shortest arc, also for k outside [0, 1].
inline Quaternion Mix(Quaternion a, Quaternion b, float k) {
    float c = Quaternion::Dot(a, b);
    // A quaternion and its negation are the same rotation; a negative dot product means b is the
    // farther of the two, so it is flipped.
    if (c < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    // Nearly equal rotations make sin(th) tiny, and the division below would lose precision. A
    // straight mix, normalized again, is close enough at such angles.
    if (c > 0.9995f)
        return Quaternion{Mix(a.x, b.x, k), Mix(a.y, b.y, k), Mix(a.z, b.z, k), Mix(a.w, b.w, k)}.normalized();
    float th = std::acos(std::fmin(c, 1.0f));
    float s = std::sin(th);
    // The weights are 1 and 0 at k = 0, and 0 and 1 at k = 1. With th at 90 degrees, k = 1.1 gives
    // about -0.16 and 0.99, which carries the rotation past b.
    float wa = std::sin((1 - k) * th) / s, wb = std::sin(k * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

template <class T>
T Offset(T start, T by) {
    return start + by;
}
template <>
inline Color Offset(Color start, Color by) {
    return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}
template <>
inline Quaternion Offset(Quaternion start, Quaternion by) {
    // Operand order matters, since quaternion products do not commute. Normalizing keeps the unit
    // length that the acos in Mix depends on.
    return (start * by).normalized();
}

// A value read through a getter at the start (or given) and written through a setter.
template <class T>
class ValueTrack final : public Track {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_to(end) {}
    // With no getter, Capture leaves the given start value in place; a relative end is still added
    // to it.
    ValueTrack(T from, std::function<void(T)> setter, T end)
        : m_setter(std::move(setter)), m_from(from), m_end(end), m_to(end) {}

    void Capture(bool relative) override {
        if (m_getter) m_from = m_getter();
        // The result goes into m_to and m_end stays as given, so capturing again would not add the
        // offset twice. Start 2 with end 3 runs to 5 when relative, to 3 otherwise.
        m_to = relative ? Offset(m_from, m_end) : m_end;
    }
    void Apply(float k) override {
        // Calling an empty std::function throws, hence the test.
        if (m_setter) m_setter(Mix(m_from, m_to, k));
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_from{};
    T m_end;
    T m_to;
};

// The alpha of a colour; the other channels are read back every frame.
class FadeTrack final : public Track {
public:
    FadeTrack(std::function<Color()> getter, std::function<void(Color)> setter, float alpha)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(alpha) {}
    void Capture(bool relative) override {
        m_from = m_getter ? m_getter().a : 0.0f;
        m_to = relative ? m_from + m_end : m_end;
    }
    void Apply(float k) override {
        // Both functions are needed, because the setter takes a whole colour and the other
        // channels come from the getter.
        if (!m_getter || !m_setter) return;
        Color c = m_getter();
        c.a = Mix(m_from, m_to, k);
        m_setter(c);
    }

private:
    std::function<Color()> m_getter;
    std::function<void(Color)> m_setter;
    float m_end;
    float m_from = 0, m_to = 0;
};

// One of a transform's own values, reached through its scene object.
enum class TransformValue { Position, LocalPosition, Rotation, LocalRotation, Euler, LocalEuler, LocalScale };

// Left undefined on purpose of the lookup: a TransformValue without its own specialization fails
// to compile when a track uses it.
template <TransformValue V>
struct TransformAccess;
template <>
struct TransformAccess<TransformValue::Position> {
    using Type = Vector3;
    static Vector3 Get(Transform& t) { return t.position(); }
    static void Set(Transform& t, Vector3 v) { t.SetPosition(v); }
};
template <>
struct TransformAccess<TransformValue::LocalPosition> {
    using Type = Vector3;
    static Vector3 Get(Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
};
template <>
struct TransformAccess<TransformValue::Rotation> {
    using Type = Quaternion;
    static Quaternion Get(Transform& t) { return t.rotation(); }
    static void Set(Transform& t, Quaternion v) { t.SetRotation(v); }
};
template <>
struct TransformAccess<TransformValue::LocalRotation> {
    using Type = Quaternion;
    static Quaternion Get(Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, Quaternion v) { t.SetLocalRotation(v); }
};
// Angles are mixed as plain numbers, not along the shortest arc: 350 to 10 passes through 180,
// while 350 to 370 turns 20 degrees forward.
template <>
struct TransformAccess<TransformValue::Euler> {
    using Type = Vector3;
    static Vector3 Get(Transform& t) { return t.eulerAngles(); }
    static void Set(Transform& t, Vector3 v) { t.SetEulerAngles(v); }
};
template <>
struct TransformAccess<TransformValue::LocalEuler> {
    using Type = Vector3;
    static Vector3 Get(Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }
};
template <>
struct TransformAccess<TransformValue::LocalScale> {
    using Type = Vector3;
    static Vector3 Get(Transform& t) { return t.localScale(); }
    static void Set(Transform& t, Vector3 v) { t.SetLocalScale(v); }
};

template <TransformValue V>
class TransformTrack final : public Track {
    using Access = TransformAccess<V>;
    using T = typename Access::Type;

public:
    TransformTrack(Ref<SceneObject> obj, T end) : m_obj(obj), m_end(end), m_to(end) {}
    void Capture(bool relative) override {
        if (SceneObject* o = m_obj.Get()) m_from = Access::Get(o->transform());
        // Relative means added for every kind of vector, scale included: a scale of 2 with an end
        // of 0.5 goes to 2.5, not 1.
        m_to = relative ? Offset(m_from, m_end) : m_end;
    }
    void Apply(float k) override {
        if (SceneObject* o = m_obj.Get()) Access::Set(o->transform(), Mix(m_from, m_to, k));
    }

private:
    Ref<SceneObject> m_obj;
    T m_from{};
    T m_end;
    T m_to;
};

// Hops along the straight line from the start to the end point: each hop a parabola that peaks
// jumpHeight above the line at its middle.
class JumpTrack final : public Track {
public:
    // At least one hop, since a count of 0 would keep the phase at 0 and flatten the arc.
    JumpTrack(Ref<SceneObject> obj, Vector3 end, float height, int count)
        : m_obj(obj), m_end(end), m_height(height), m_count(count < 1 ? 1 : count) {}
    void Capture(bool relative) override {
        if (SceneObject* o = m_obj.Get()) m_from = o->transform().position();
        m_to = relative ? m_from + m_end : m_end;
    }
    void Apply(float k) override {
        SceneObject* o = m_obj.Get();
        if (!o) return;
        float phase = k * static_cast<float>(m_count);
        // The position inside the current hop. Floor keeps it from going negative when an ease
        // dips below 0.
        float f = phase - std::floor(phase);
        // A parabola that is 0 at both ends of a hop and 1 at its middle. With two hops, k = 0.25
        // gives f = 0.5 and the full height; k = 0.5 and k = 1 give f = 0, back on the line.
        float arc = 4 * f * (1 - f);
        o->transform().SetPosition(Mix(m_from, m_to, k) + Vector3::up() * (m_height * arc));
    }

private:
    Ref<SceneObject> m_obj;
    Vector3 m_end;
    float m_height;
    int m_count;
    Vector3 m_from, m_to;
};

// Adds the change of its own offset since the last frame, so it stacks with other moves.
class BlendTrack final : public Track {
public:
    BlendTrack(Ref<SceneObject> obj, Vector3 by, bool local) : m_obj(obj), m_by(by), m_local(local) {}
    // The relative flag is ignored because this track only ever adds; no start value is read.
    void Capture(bool) override { m_applied = {}; }
    void Apply(float k) override {
        SceneObject* o = m_obj.Get();
        if (!o) return;
        Vector3 offset = m_by * k;
        // Only the difference is added. With 10 along x, k = 0.2 and then 0.5 adds 2 and then 3; a
        // rewind to 0 adds -5, taking back this track's share and leaving other moves alone.
        Vector3 delta = offset - m_applied;
        m_applied = offset;
        Transform& t = o->transform();
        if (m_local)
            t.SetLocalPosition(t.localPosition() + delta);
        else
            t.SetPosition(t.position() + delta);
    }

private:
    Ref<SceneObject> m_obj;
    Vector3 m_by;
    bool m_local;
    Vector3 m_applied;
};

}  // namespace engine::tween_detail

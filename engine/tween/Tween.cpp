/*
 * Makes tweens and steers them through weak handles. The factories wrap the change to make in a
 * track and hand it to Make, which puts it on a node created by the TweenManager and returns the
 * slot and generation that name that node. Later calls find the node through that pair, and do
 * nothing when it is gone. Settings write straight to the node, while the control calls first
 * refuse a tween that belongs to a sequence, and the calls by target walk the manager's running
 * list.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenTracks.h"

namespace engine {
using tween_detail::Node;
using tween_detail::TransformValue;

namespace {
// A bad length does not stop the tween from being made; it gets 0 instead. NaN, infinity and
// negative numbers count as bad, and SetDelay uses the same rule.
float CheckedSeconds(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    LogWarning("tween: bad duration " + std::to_string(seconds) + ", using 0");
    return 0;
}
}  // namespace

Tween Tween::Make(TweenTarget target, std::unique_ptr<tween_detail::Track> track, float seconds) {
    TweenManager& m = TweenManager::Get();
    Node& n = m.Create(false, target);
    // The node owns the track from here on; the handle returned below owns nothing.
    n.track = std::move(track);
    n.duration = CheckedSeconds(seconds);
    return m.HandleOf(n);
}

namespace {
// T follows from the end value, Vector3 or Quaternion, while V names the property. The track holds
// a Ref to the scene object and not the Transform reference, which could dangle if the object dies
// before the tween.
template <TransformValue V, class T>
std::unique_ptr<tween_detail::Track> TrackOf(Transform& t, T to) {
    return std::make_unique<tween_detail::TransformTrack<V>>(Ref<SceneObject>(t.gameObject()), to);
}
}  // namespace

Tween Tween::Move(Transform& t, Vector3 to, float seconds) {
    return Make(t, TrackOf<TransformValue::Position>(t, to), seconds);
}
Tween Tween::LocalMove(Transform& t, Vector3 to, float seconds) {
    return Make(t, TrackOf<TransformValue::LocalPosition>(t, to), seconds);
}
Tween Tween::Jump(Transform& t, Vector3 to, float jumpHeight, int jumpCount, float seconds) {
    Ref<SceneObject> obj(t.gameObject());
    return Make(t, std::make_unique<tween_detail::JumpTrack>(obj, to, jumpHeight, jumpCount), seconds);
}
Tween Tween::Rotate(Transform& t, Vector3 eulerTo, float seconds, RotateMode mode) {
    // The angles must stay numbers here: as a quaternion, (0, 360, 0) is the same rotation as no
    // turn at all, so the object would not spin.
    if (mode == RotateMode::Beyond360) return Make(t, TrackOf<TransformValue::Euler>(t, eulerTo), seconds);
    return Make(t, TrackOf<TransformValue::Rotation>(t, Quaternion::Euler(eulerTo)), seconds);
}
Tween Tween::Rotate(Transform& t, Quaternion to, float seconds) {
    return Make(t, TrackOf<TransformValue::Rotation>(t, to), seconds);
}
Tween Tween::LocalRotate(Transform& t, Vector3 eulerTo, float seconds, RotateMode mode) {
    if (mode == RotateMode::Beyond360) return Make(t, TrackOf<TransformValue::LocalEuler>(t, eulerTo), seconds);
    return Make(t, TrackOf<TransformValue::LocalRotation>(t, Quaternion::Euler(eulerTo)), seconds);
}
Tween Tween::LocalRotate(Transform& t, Quaternion to, float seconds) {
    return Make(t, TrackOf<TransformValue::LocalRotation>(t, to), seconds);
}
Tween Tween::Scale(Transform& t, Vector3 to, float seconds) {
    return Make(t, TrackOf<TransformValue::LocalScale>(t, to), seconds);
}
Tween Tween::Scale(Transform& t, float to, float seconds) { return Scale(t, Vector3{to, to, to}, seconds); }
Tween Tween::BlendableMoveBy(Transform& t, Vector3 by, float seconds) {
    Ref<SceneObject> obj(t.gameObject());
    return Make(t, std::make_unique<tween_detail::BlendTrack>(obj, by, false), seconds);
}
Tween Tween::BlendableLocalMoveBy(Transform& t, Vector3 by, float seconds) {
    Ref<SceneObject> obj(t.gameObject());
    return Make(t, std::make_unique<tween_detail::BlendTrack>(obj, by, true), seconds);
}

// T is deduced from the end value alone, since type_identity_t keeps the functions out of
// deduction, so lambdas can be passed directly. The literal decides the type: 5 makes an int tween
// that rounds, 5.0f a float one.
template <class T>
Tween Tween::To(TweenTarget target, TweenGetter<std::type_identity_t<T>> getter,
                TweenSetter<std::type_identity_t<T>> setter, T to, float seconds) {
    return Make(target, std::make_unique<tween_detail::ValueTrack<T>>(std::move(getter), std::move(setter), to),
                seconds);
}
// Both from and to take part in deduction, so they must have the same type unless T is named: 0
// with 1.5f does not compile.
template <class T>
Tween Tween::Value(TweenTarget target, T from, T to, float seconds, TweenSetter<std::type_identity_t<T>> setter) {
    return Make(target, std::make_unique<tween_detail::ValueTrack<T>>(from, std::move(setter), to), seconds);
}

// The templates are defined here, so other source files can link only against the types
// instantiated below; a new value type needs its own line.
#define ENGINE_TWEEN_VALUE_TYPE(T)                                                                               \
    template Tween Tween::To<T>(TweenTarget, TweenGetter<T>, TweenSetter<T>, T, float);                         \
    template Tween Tween::Value<T>(TweenTarget, T, T, float, TweenSetter<T>);
ENGINE_TWEEN_VALUE_TYPE(float)
ENGINE_TWEEN_VALUE_TYPE(int)
ENGINE_TWEEN_VALUE_TYPE(Vector2)
ENGINE_TWEEN_VALUE_TYPE(Vector3)
ENGINE_TWEEN_VALUE_TYPE(Color)
ENGINE_TWEEN_VALUE_TYPE(Quaternion)
#undef ENGINE_TWEEN_VALUE_TYPE

Tween Tween::Fade(TweenTarget target, TweenGetter<Color> getter, TweenSetter<Color> setter, float alpha,
                  float seconds) {
    return Make(target, std::make_unique<tween_detail::FadeTrack>(std::move(getter), std::move(setter), alpha),
                seconds);
}

// --- Settings ---

Tween& Tween::SetEase(Ease ease) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) n->ease = ease == Ease::Unset ? kDefaultEase : ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) {
        if (n->started)
            LogWarning("tween: SetDelay after the tween started is ignored");
        else
            n->delay = CheckedSeconds(seconds);
    }
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) {
        // -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
        n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) n->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) {
        if (n->started)
            LogWarning("tween: SetRelative after the tween started is ignored");
        else
            n->relative = relative;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    // There is one slot for each kind of callback: a second call replaces the first function, and
    // an empty one clears it.
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) n->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) n->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (Node* n = TweenManager::Get().Find(m_slot, m_generation)) n->onKill = std::move(fn);
    return *this;
}

// --- Control ---

namespace {
// Tweens run by a sequence are controlled through the sequence.
Node* TopLevel(Node* n, const char* what) {
    // A dead handle passes as null without a log line. Only control calls come through here;
    // settings still reach a tween inside a sequence.
    if (n && n->parent) {
        LogWarning(std::string("tween: ") + what + " on a tween inside a sequence is ignored");
        return nullptr;
    }
    return n;
}
}  // namespace

void Tween::Complete() {
    TweenManager& m = TweenManager::Get();
    if (Node* n = TopLevel(m.Find(m_slot, m_generation), "Complete")) m.Complete(*n);
}
void Tween::Kill(bool complete) {
    TweenManager& m = TweenManager::Get();
    Node* n = TopLevel(m.Find(m_slot, m_generation), "Kill");
    if (!n) return;
    if (complete)
        m.Complete(*n);
    else
        m.Kill(*n, true);
}
void Tween::Pause() {
    if (Node* n = TopLevel(TweenManager::Get().Find(m_slot, m_generation), "Pause")) n->playing = false;
}
void Tween::Play() {
    if (Node* n = TopLevel(TweenManager::Get().Find(m_slot, m_generation), "Play")) n->playing = true;
}
bool Tween::IsActive() const { return TweenManager::Get().Find(m_slot, m_generation) != nullptr; }
bool Tween::IsPlaying() const {
    Node* n = TweenManager::Get().Find(m_slot, m_generation);
    if (!n) return false;
    // A tween in a sequence stands still when any sequence above it is paused, so the whole chain
    // must be playing.
    for (Node* p = n; p; p = p->parent)
        if (!p->playing) return false;
    return !n->completed;
}


int Tween::KillAll(TweenTarget target, bool complete) {
    TweenManager& m = TweenManager::Get();
    int count = 0;
    // Callbacks may add tweens while this runs; those are not looked at.
    for (size_t i = 0, n = m.m_running.size(); i < n; ++i) {
        // Read by index each round, because a callback that adds tweens may move the vector's
        // storage.
        Node* node = m.m_running[i];
        // A callback of an earlier tween may have killed this one already; it is then neither
        // counted nor ended again.
        if (node->killed || node->parent || node->target != target) continue;
        ++count;
        if (complete)
            m.Complete(*node);
        else
            m.Kill(*node, true);
    }
    m.Compact();
    return count;
}

int Tween::CompleteAll(TweenTarget target) { return KillAll(target, true); }

}  // namespace engine

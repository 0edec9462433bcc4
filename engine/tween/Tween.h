#pragma once
// Tweens: values moved over time with an ease, on transforms or through getter and setter
// functions. Factories return a Tween, a weak handle: copy it freely; once the tween completes or
// is killed the handle is inert (every call on it does nothing). The tween itself is owned by the
// TweenManager and advanced once per frame in the tween phase.
//
// Each tween is bound to a target (the transform's scene object, or the object or component
// given); when the target is destroyed the tween is killed without calling its setter again.
// Setters may therefore capture the target itself; anything else they touch should be held by Ref.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Transform;
namespace tween_detail {
class Track;
}

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every second loop runs backwards
};

enum class RotateMode {
    Shortest,   // along the shortest arc to the end rotation
    Beyond360,  // Euler angles interpolated as numbers, so (0, 360, 0) is a full turn
};

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

class Tween {
public:
    Tween() = default;  // inert

    // --- Transform tweens (bound to the transform's scene object) ---
    static Tween Move(Transform& t, Vector3 to, float seconds);
    static Tween LocalMove(Transform& t, Vector3 to, float seconds);
    // Arc to a world point: jumpCount hops of jumpHeight above the straight line.
    static Tween Jump(Transform& t, Vector3 to, float jumpHeight, int jumpCount, float seconds);
    static Tween Rotate(Transform& t, Vector3 eulerTo, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform& t, Quaternion to, float seconds);
    static Tween LocalRotate(Transform& t, Vector3 eulerTo, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, Quaternion to, float seconds);
    static Tween Scale(Transform& t, Vector3 to, float seconds);
    static Tween Scale(Transform& t, float to, float seconds);
    // Additive moves: each frame adds its own change to the position, so several can run on one
    // transform together with other moves.
    static Tween BlendableMoveBy(Transform& t, Vector3 by, float seconds);
    static Tween BlendableLocalMoveBy(Transform& t, Vector3 by, float seconds);

    // --- Values through getter and setter (colours, fills, anchored positions, materials) ---
    // T is float, int, Vector2, Vector3, Color or Quaternion. The start is read from the getter
    // when the tween starts (after its delay). Ints are rounded, ties to even.
    template <class T>
    static Tween To(TweenTarget target, TweenGetter<std::type_identity_t<T>> getter,
                    TweenSetter<std::type_identity_t<T>> setter, T to, float seconds);
    // From a fixed start value, with only a setter (counters).
    template <class T>
    static Tween Value(TweenTarget target, T from, T to, float seconds, TweenSetter<std::type_identity_t<T>> setter);
    // The alpha of a colour; the other channels are read back each frame and left as they are.
    static Tween Fade(TweenTarget target, TweenGetter<Color> getter, TweenSetter<Color> setter, float alpha,
                      float seconds);

    // --- Settings (chainable; set them before the first frame) ---
    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; counted once, not per loop.
    Tween& SetDelay(float seconds);
    // count -1 loops forever; 0 is taken as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens count unscaled frame time and so run while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value is an offset from the start value (a rotation multiplies the start).
    Tween& SetRelative(bool relative = true);
    // Called when the tween reaches its end (also through Complete), before it is killed.
    Tween& OnComplete(std::function<void()> fn);
    // Called after every frame's new value is set.
    Tween& OnUpdate(std::function<void()> fn);
    // Called once when the tween dies: completed, killed, or its target destroyed.
    Tween& OnKill(std::function<void()> fn);

    // --- Control ---
    // Jumps to the end value, fires OnComplete, then kills. An endless tween ends its current loop.
    void Complete();
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // The tween has neither completed nor been killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    // --- By target (tweens directly under the manager, not those inside sequences) ---
    // Returns how many tweens were killed.
    static int KillAll(TweenTarget target, bool complete = false);
    static int CompleteAll(TweenTarget target);

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}
    static Tween Make(TweenTarget target, std::unique_ptr<tween_detail::Track> track, float seconds);
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine

#pragma once
// A timeline of tweens and callbacks that plays as one tween. Build it before its first frame:
// a tween added to a sequence is run by it (its own delay and loops included, its update mode
// ignored) and cannot be controlled on its own any more. Callbacks fire on forward passes only.
// Killing a sequence discards its tweens without their OnKill; a tween whose own target dies
// leaves the sequence (its OnKill fires) and the rest plays on.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;  // inert
    // An empty sequence; with a target it dies with that object.
    static Sequence Create(TweenTarget target = {});

    // At the current end of the timeline.
    Sequence& Append(Tween tween);
    // At the start time of the item added last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    // Length of one loop in seconds (0 for an inert handle).
    float Duration() const;

private:
    Sequence(uint32_t slot, uint32_t generation) : Tween(slot, generation) {}
};

}  // namespace engine

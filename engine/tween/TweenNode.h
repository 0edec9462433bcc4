#pragma once
// Internal to engine/tween: the state of one tween or sequence and the timeline walk that sets
// its values. A node's position is its own elapsed time (delay included); Goto moves it there,
// applying values and firing the callbacks crossed on the way.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine::tween_detail {

// Reads start values and writes the value at an eased fraction (0 start, 1 end, beyond 1 for
// overshooting eases).
class Track {
public:
    virtual ~Track() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float k) = 0;
};

struct Node;

struct SequenceItem {
    float start = 0;
    Node* child = nullptr;          // a tween or nested sequence, owned by the manager's slots
    std::function<void()> callback; // set when child is null
    bool fired = false;             // callback already fired in the current loop
};

struct Node {
    uint32_t slot = 0;
    bool isSequence = false;
    TweenTarget target;
    std::unique_ptr<Track> track;  // tweens only

    // Settings.
    float duration = 0;  // one loop
    float delay = 0;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool relative = false;
    std::function<void()> onComplete, onUpdate, onKill;

    // State.
    float elapsed = 0;
    bool started = false;    // start values captured (tweens) or first pass begun (sequences)
    bool completed = false;  // at its end
    bool playing = true;
    bool killed = false;
    bool busy = false;             // inside its own walk: Complete is deferred until it returns
    bool pendingComplete = false;
    Node* parent = nullptr;        // the sequence that runs it

    // Sequences.
    std::vector<SequenceItem> items;
    float lastStart = 0;  // start of the item added last (Join)
    bool locked = false;  // the timeline has begun; no more items

    bool Endless() const { return loops < 0; }
    float Span() const {
        return Endless() ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
    }
};

// Moves the node to elapsed time t. fire: callbacks and OnComplete may fire (false while rewinding).
void Goto(Node& node, float t, bool fire);
// The same for a node the caller has just found alive, with a live target.
void GotoLive(Node& node, float t, bool fire);
// Fixes the timeline of a sequence (sorted by start, final length) before its first pass.
void Lock(Node& node);
// Kills the node and its children without callbacks; returns false when already dead.
bool MarkKilled(Node& node);

}  // namespace engine::tween_detail

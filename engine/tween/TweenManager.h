#pragma once
// Owns every tween and sequence and advances them once per frame. It hooks itself into the frame
// driver's tween phase on first use, with the frame's scaled and unscaled seconds. Tweens are
// advanced in the order they were created (a later tween on the same value wins); tweens created
// during the walk start in the next frame. Callbacks may create, complete and kill tweens at any
// point: killed tweens are only marked during the walk and freed after it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {
struct Node;
}

class TweenManager {
public:
    static TweenManager& Get();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float scaledSeconds, float unscaledSeconds);
    // Drops every tween without calling back (tests, shutdown).
    void Clear();
    // Tweens and sequences run directly by the manager that are still active.
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    TweenManager();
    struct Slot {
        std::unique_ptr<tween_detail::Node> node;
        uint32_t generation = 1;
    };
    tween_detail::Node& Create(bool sequence, TweenTarget target);
    Tween HandleOf(const tween_detail::Node& node) const;
    tween_detail::Node* Find(uint32_t slot, uint32_t generation) const;
    // Marks the node dead (its handle inert at once) and fires OnKill when asked.
    void Kill(tween_detail::Node& node, bool callBack);
    void Complete(tween_detail::Node& node);
    void Advance(tween_detail::Node& node, float seconds);
    void Compact();
    void Free(tween_detail::Node& node);

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<tween_detail::Node*> m_running;  // top-level, in creation order
    int m_walkDepth = 0;
    int m_hookId = 0;
};

}  // namespace engine

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/tween/TweenNode.h"

namespace engine {
using tween_detail::Node;

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() : m_slots(1) {
    m_hookId = FrameDriver::Get().AddHook(FramePhase::Tweens, [] {
        TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    });
}

TweenManager::~TweenManager() = default;

Node& TweenManager::Create(bool sequence, TweenTarget target) {
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    auto node = std::make_unique<Node>();
    node->slot = slot;
    node->isSequence = sequence;
    node->target = target;
    Node& ref = *node;
    m_slots[slot].node = std::move(node);
    m_running.push_back(&ref);
    return ref;
}

Tween TweenManager::HandleOf(const Node& node) const { return Tween(node.slot, m_slots[node.slot].generation); }

Node* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[slot];
    if (s.generation != generation || !s.node || s.node->killed) return nullptr;
    return s.node.get();
}

void TweenManager::Kill(Node& node, bool callBack) {
    if (!tween_detail::MarkKilled(node)) return;
    if (!callBack) return;
    if (auto fn = std::move(node.onKill)) {
        ++m_walkDepth;  // nothing is freed while a callback runs
        fn();
        --m_walkDepth;
    }
}

void TweenManager::Complete(Node& node) {
    if (node.killed) return;
    if (node.busy) {
        // Called from one of its own callbacks: finish once the walk has returned.
        node.pendingComplete = true;
        return;
    }
    if (node.Endless()) {
        // The loop under way becomes the last one.
        float local = std::max(node.elapsed - node.delay, 0.0f);
        node.loops = node.duration > 0 ? static_cast<int>(std::floor(local / node.duration)) + 1 : 1;
    }
    ++m_walkDepth;
    node.busy = true;
    tween_detail::Goto(node, node.Span(), true);
    node.busy = false;
    Kill(node, true);
    --m_walkDepth;
}

void TweenManager::Advance(Node& node, float seconds) {
    if (!node.target.Alive()) {
        Kill(node, true);
        return;
    }
    if (!node.playing || seconds <= 0) return;
    node.busy = true;
    tween_detail::GotoLive(node, node.elapsed + seconds, true);  // alive: checked above
    node.busy = false;
    if (node.killed) return;
    if (node.pendingComplete) {
        Complete(node);
        return;
    }
    if (node.completed) {
        Kill(node, true);
        return;
    }
    if (node.Endless() && node.duration > 0) {
        // Keep the clock small for endless loops; an even number of loops keeps yo-yo parity.
        float period = 2 * node.duration;
        float local = node.elapsed - node.delay;
        if (local >= period) node.elapsed -= period * std::floor(local / period);
    }
}

void TweenManager::Update(float scaledSeconds, float unscaledSeconds) {
    if (m_walkDepth > 0) return;  // a callback asked for a nested update
    ++m_walkDepth;
    size_t count = m_running.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = m_running[i];
        if (n->killed || n->parent) continue;
        Advance(*n, n->unscaled ? unscaledSeconds : scaledSeconds);
    }
    --m_walkDepth;
    Compact();
}

void TweenManager::Compact() {
    if (m_walkDepth > 0) return;
    // Collect first, free after: freeing a sequence frees its children, which may still be
    // listed further on (until now they were only marked as run by the sequence).
    std::vector<Node*> dead;
    size_t out = 0;
    for (Node* n : m_running) {
        if (n->parent) continue;  // run (and freed) by its sequence
        if (n->killed) {
            dead.push_back(n);
            continue;
        }
        m_running[out++] = n;
    }
    m_running.resize(out);
    for (Node* n : dead) Free(*n);
}

void TweenManager::Free(Node& node) {
    for (tween_detail::SequenceItem& it : node.items)
        if (it.child) Free(*it.child);
    Slot& s = m_slots[node.slot];
    ++s.generation;
    m_freeSlots.push_back(node.slot);
    s.node.reset();
}

void TweenManager::Clear() {
    for (Node* n : m_running) tween_detail::MarkKilled(*n);
    Compact();
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const Node* n : m_running)
        if (!n->killed && !n->parent) ++count;
    return count;
}

}  // namespace engine

/*
 * Builds a timeline by editing the node that a handle's slot and generation lead to. Each building
 * call looks the node up again, gives up quietly if it is gone, and otherwise checks the lock, the
 * time and the tween before it stores an item. Two values on the node steer placement: duration is
 * the current end, where Append and AppendCallback go, and lastStart is where Join goes. A refused
 * call changes nothing and still returns the sequence, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {
using tween_detail::Node;
using tween_detail::SequenceItem;

namespace {
// The sequence node when it may still take items, else null (with a log line).
Node* Editable(Node* seq) {
    if (seq && seq->locked) {
        LogWarning("tween: a sequence that already started takes no more items");
        return nullptr;
    }
    return seq;
}

bool CheckedTime(float& seconds, const char* what) {
    // NaN and infinity fail as well as negative numbers; the caller then skips the item instead of
    // placing it at 0.
    if (std::isfinite(seconds) && seconds >= 0) return true;
    LogWarning(std::string("tween: bad time for sequence ") + what + ": " + std::to_string(seconds));
    return false;
}

// A tween that can go into seq: alive, run by the manager itself, not yet advanced, not seq.
Node* Child(Node& seq, Node* child) {
    if (!child) {
        LogWarning("tween: a dead tween cannot go into a sequence");
        return nullptr;
    }
    if (child == &seq || child->parent || child->started || child->elapsed > 0) {
        LogWarning("tween: only a fresh tween outside any sequence can go into a sequence");
        return nullptr;
    }
    // The child has no parent here, so it can only be the top of this chain: with B inside A,
    // appending A to B walks from B up to A and is refused.
    for (Node* p = seq.parent; p; p = p->parent)
        if (p == child) {
            LogWarning("tween: a sequence cannot contain itself");
            return nullptr;
        }
    return child;
}

void Place(Node& seq, Node& child, float at) {
    child.parent = &seq;
    SequenceItem item;
    item.start = at;
    item.child = &child;
    seq.items.push_back(std::move(item));
    seq.lastStart = at;
    // An item may end before the current end: with duration 5, a span of 2 placed at 1 leaves it
    // at 5.
    seq.duration = std::max(seq.duration, at + child.Span());
}
}  // namespace

Sequence Sequence::Create(TweenTarget target) {
    TweenManager& m = TweenManager::Get();
    Node& n = m.Create(true, target);
    n.ease = Ease::Linear;
    Tween h = m.HandleOf(n);
    return Sequence(h.m_slot, h.m_generation);
}

Sequence& Sequence::Append(Tween tween) {
    TweenManager& m = TweenManager::Get();
    Node* seq = Editable(m.Find(m_slot, m_generation));
    if (!seq) return *this;
    if (Node* c = Child(*seq, m.Find(tween.m_slot, tween.m_generation))) Place(*seq, *c, seq->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager& m = TweenManager::Get();
    Node* seq = Editable(m.Find(m_slot, m_generation));
    if (!seq) return *this;
    if (Node* c = Child(*seq, m.Find(tween.m_slot, tween.m_generation))) Place(*seq, *c, seq->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    TweenManager& m = TweenManager::Get();
    Node* seq = Editable(m.Find(m_slot, m_generation));
    if (!seq || !CheckedTime(atSeconds, "Insert")) return *this;
    if (Node* c = Child(*seq, m.Find(tween.m_slot, tween.m_generation))) Place(*seq, *c, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Node* seq = Editable(TweenManager::Get().Find(m_slot, m_generation));
    if (!seq || !CheckedTime(seconds, "AppendInterval")) return *this;
    // Set before duration grows, so a Join that follows starts together with the pause: at an end
    // of 2, AppendInterval(1) leaves lastStart 2 and duration 3.
    seq->lastStart = seq->duration;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    Node* seq = Editable(TweenManager::Get().Find(m_slot, m_generation));
    if (!seq) return *this;
    return InsertCallback(seq->duration, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    Node* seq = Editable(TweenManager::Get().Find(m_slot, m_generation));
    if (!seq || !CheckedTime(atSeconds, "InsertCallback")) return *this;
    SequenceItem item;
    item.start = atSeconds;
    item.callback = std::move(fn);
    seq->items.push_back(std::move(item));
    seq->lastStart = atSeconds;
    seq->duration = std::max(seq->duration, atSeconds);
    return *this;
}

float Sequence::Duration() const {
    Node* seq = TweenManager::Get().Find(m_slot, m_generation);
    if (!seq) return 0;
    if (seq->locked) return seq->duration;
    // Until the lock, a tween's own settings may still change after it was added, so its span is
    // measured again. Endless ones are left out of this pass.
    float end = seq->duration;
    for (const SequenceItem& it : seq->items)
        if (it.child && !it.child->Endless()) end = std::max(end, it.start + it.child->Span());
    return end;
}

}  // namespace engine

#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine::tween_detail {
namespace {

// Kills a node whose target is gone; its setter is not called again.
void Die(Node& n) {
    if (!MarkKilled(n)) return;
    if (auto fn = std::move(n.onKill)) fn();
}

// Loop index and the fraction inside that loop for a local time (delay removed), with yo-yo
// loops mirrored. The last loop of a finite tween ends at fraction 1.
struct LoopPoint {
    int loop = 0;
    float fraction = 0;
};
LoopPoint PointAt(const Node& n, float local) {
    LoopPoint p;
    if (n.duration <= 0) {
        p.loop = n.Endless() ? 0 : n.loops - 1;
        p.fraction = 1;
    } else if (!n.Endless() && local >= n.duration * static_cast<float>(n.loops)) {
        p.loop = n.loops - 1;
        p.fraction = 1;
    } else {
        p.loop = static_cast<int>(std::floor(local / n.duration));
        p.fraction = std::clamp(local / n.duration - static_cast<float>(p.loop), 0.0f, 1.0f);
    }
    if (n.loopType == LoopType::Yoyo && p.loop % 2 == 1) p.fraction = 1 - p.fraction;
    return p;
}

// Fires OnUpdate and settles the completed flag; false when a callback killed the node.
bool Finish(Node& n, bool done, bool fire) {
    if (n.onUpdate) {
        n.onUpdate();
        if (n.killed) return false;
    }
    if (!done) {
        n.completed = false;
        return true;
    }
    if (!n.completed) {
        n.completed = true;
        if (fire && n.onComplete) {
            n.onComplete();
            if (n.killed) return false;
        }
    }
    return true;
}

bool ReachedEnd(const Node& n, float t) { return !n.Endless() && t >= n.Span(); }

void GotoTween(Node& n, float t) {
    n.elapsed = t;
    if (t < n.delay) {
        // Only a parent rewinding its timeline comes back before the start.
        if (n.started) {
            n.track->Apply(EvaluateEase(n.ease, 0));
            n.completed = false;
        }
        return;
    }
    if (!n.started) {
        n.started = true;
        n.track->Capture(n.relative);
    }
    LoopPoint p = PointAt(n, t - n.delay);
    n.track->Apply(EvaluateEase(n.ease, p.fraction));
}

// One forward pass: every item that has begun by `to` is set to that time, in start order.
void Pass(Node& seq, float from, float to, bool fire) {
    auto& items = seq.items;
    for (size_t i = 0; i < items.size(); ++i) {
        SequenceItem& it = items[i];
        if (it.start > to) break;
        if (!it.child) {
            if (fire && !it.fired) {
                it.fired = true;
                if (it.callback) it.callback();
                if (seq.killed) return;
            }
            continue;
        }
        if (it.child->killed) continue;
        // Children that ended before this step keep their end value untouched.
        if (it.child->completed && it.start + it.child->Span() < from) continue;
        Goto(*it.child, to - it.start, fire);
        if (seq.killed) return;
    }
}

// Walks the sequence's timeline between two positions inside one loop (0..duration).
void Render(Node& seq, float from, float to, bool fire) {
    auto& items = seq.items;
    if (to < from) {
        // Backwards: items that now lie in the future go back to their start (latest first, so
        // the earliest start value wins), then the ones still under way are set in order.
        for (size_t i = items.size(); i-- > 0;) {
            SequenceItem& it = items[i];
            if (it.start <= to) continue;
            if (!it.child) {
                if (!fire) it.fired = false;
            } else if (it.child->started && !it.child->killed) {
                Goto(*it.child, 0, false);
                if (seq.killed) return;
            }
        }
        for (size_t i = 0; i < items.size(); ++i) {
            SequenceItem& it = items[i];
            if (it.start > to) break;
            if (!it.child || it.child->killed) continue;
            if (it.start + it.child->Span() <= to && it.child->completed) continue;
            Goto(*it.child, to - it.start, false);
            if (seq.killed) return;
        }
        return;
    }
    // Forward. The step is cut at every item end and callback inside it, so a large step (or
    // Complete) fires everything in timeline order, exactly as small frames would.
    while (fire) {
        float cut = to;
        for (const SequenceItem& it : items) {
            float at = it.child ? it.start + it.child->Span() : it.start;
            if (at > from && at < cut) cut = at;
        }
        if (cut >= to) break;
        Pass(seq, from, cut, fire);
        if (seq.killed) return;
        from = cut;
    }
    Pass(seq, from, to, fire);
}

void ResetCallbacks(Node& seq) {
    for (SequenceItem& it : seq.items) it.fired = false;
}

float PositionIn(const Node& seq, float local) {
    LoopPoint p = PointAt(seq, local);
    return EvaluateEase(seq.ease, p.fraction) * seq.duration;
}

void GotoSequence(Node& n, float t, bool fire) {
    float prev = n.elapsed;
    n.elapsed = t;
    if (t < n.delay && !n.started) return;
    n.started = true;
    float prevLocal = std::max(prev - n.delay, 0.0f);
    float local = std::max(t - n.delay, 0.0f);
    if (n.duration <= 0) {
        // Only callbacks at 0 (or nothing): a single pass.
        if (local >= prevLocal) Render(n, 0, 0, fire);
        return;
    }
    if (local < prevLocal) {
        // Rewound by a parent: straight back, no callbacks.
        Render(n, PositionIn(n, prevLocal), PositionIn(n, local), false);
        return;
    }
    int first = PointAt(n, prevLocal).loop;
    int last = PointAt(n, local).loop;
    bool mirror = n.loopType == LoopType::Yoyo;
    for (int loop = first; loop <= last; ++loop) {
        float loopStart = n.duration * static_cast<float>(loop);
        float a = loop == first ? prevLocal - loopStart : 0.0f;
        float b = loop == last ? local - loopStart : n.duration;
        if (loop > first) {
            ResetCallbacks(n);
            if (!mirror) {
                // A restart puts every started item back to its start value.
                Render(n, n.duration, 0, false);
                if (n.killed) return;
            }
        }
        float ea = EvaluateEase(n.ease, std::clamp(a / n.duration, 0.0f, 1.0f)) * n.duration;
        float eb = EvaluateEase(n.ease, std::clamp(b / n.duration, 0.0f, 1.0f)) * n.duration;
        if (mirror && loop % 2 == 1)
            Render(n, n.duration - ea, n.duration - eb, fire);
        else
            Render(n, ea, eb, fire);
        if (n.killed) return;
    }
}

}  // namespace

void Lock(Node& n) {
    if (n.locked) return;
    n.locked = true;
    std::stable_sort(n.items.begin(), n.items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    float end = n.duration;  // intervals count too
    for (SequenceItem& it : n.items) {
        if (!it.child) continue;
        if (it.child->Endless()) {
            LogWarning("tween: an endless tween inside a sequence plays one loop");
            it.child->loops = 1;
        }
        if (it.child->isSequence) Lock(*it.child);
        end = std::max(end, it.start + it.child->Span());
    }
    n.duration = end;
    if (n.duration <= 0 && n.Endless()) n.loops = 1;
}

bool MarkKilled(Node& n) {
    if (n.killed) return false;
    n.killed = true;
    for (SequenceItem& it : n.items)
        if (it.child) MarkKilled(*it.child);
    return true;
}

void Goto(Node& n, float t, bool fire) {
    if (n.killed) return;
    if (!n.target.Alive()) {
        Die(n);
        return;
    }
    GotoLive(n, t, fire);
}

void GotoLive(Node& n, float t, bool fire) {
    if (n.isSequence)
        Lock(n);
    else if (n.duration <= 0 && n.Endless())
        n.loops = 1;  // an endless loop of nothing would never end
    t = std::max(t, 0.0f);
    if (!n.Endless()) t = std::min(t, n.Span());
    if (n.isSequence)
        GotoSequence(n, t, fire);
    else
        GotoTween(n, t);
    if (n.killed) return;
    if (t < n.delay && !n.started) return;
    Finish(n, ReachedEnd(n, t), fire);
}

}  // namespace engine::tween_detail

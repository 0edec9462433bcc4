#include "autoplay/AutoSteer.h"

#include <cmath>

namespace game {
namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.z}; }

engine::Vector2 Unit(engine::Vector2 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m > 1e-4f ? engine::Vector2{v.x / m, v.y / m} : engine::Vector2{};
}

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

engine::Vector2 Turn(engine::Vector2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The nearest point of a list, by ground distance; nothing for an empty list.
std::optional<engine::Vector2> Nearest(engine::Vector3 from, const std::vector<engine::Vector3>& points) {
    std::optional<engine::Vector2> best;
    for (const engine::Vector3& p : points) {
        const engine::Vector2 d = Flat(p - from);
        if (!best || Length(d) < Length(*best)) best = d;
    }
    return best;
}

// Towards a point, by the route when there is one; zero once there.
engine::Vector2 Towards(engine::Vector3 from, engine::Vector3 to, const AutoSteer::Route& route) {
    if (Length(Flat(to - from)) <= AutoSteer::kArrived) return {};
    return Unit(Flat((route ? route(from, to) : to) - from));
}

constexpr bool kRouted = true;
constexpr engine::Vector2 kAnyWayOut{0, -1};

// Away from every point nearer than radius, the nearest weighing most; zero when none is that near.
engine::Vector2 Away(engine::Vector3 from, const std::vector<engine::Vector3>& points, float radius) {
    engine::Vector2 away;
    for (const engine::Vector3& p : points) {
        const engine::Vector2 off = Flat(p - from);
        const float l = Length(off);
        if (l >= radius) continue;
        const float w = l < 1e-3f ? 1e3f : 1 / (l * l);
        away.x -= off.x * w;
        away.y -= off.y * w;
    }
    return Unit(away);
}

}  // namespace

// Which monsters are in sight: their flags, or the situation's sight lines, each drawn once.
class AutoSteer::Seen {
public:
    explicit Seen(const Situation& s) : m_s(s), m_known(s.sight ? s.monsters.size() : 0, kUnknown) {}
    bool operator()(const Monster& m) {
        if (!m_s.sight) return m.inSight;
        signed char& known = m_known[static_cast<size_t>(&m - m_s.monsters.data())];
        if (known == kUnknown) known = m_s.sight(m.position) ? 1 : 0;
        return known == 1;
    }
    // The nearest monster (the first of equals), among those in sight when asked; sight is looked
    // at only for a monster nearer than the best so far.
    const Monster* Nearest(bool onlyInSight) {
        const Monster* best = nullptr;
        for (const Monster& m : m_s.monsters)
            if ((!best || Length(Flat(m.position - m_s.hero)) < Length(Flat(best->position - m_s.hero))) &&
                (!onlyInSight || (*this)(m)))
                best = &m;
        return best;
    }

private:
    static constexpr signed char kUnknown = -1;
    const Situation& m_s;
    std::vector<signed char> m_known;
};

engine::Vector2 AutoSteer::Choose(const Situation& s, const Walkable& walkable, const Route& route) {
    const Step step = Wanted(s, route);
    if (!walkable || step.routed || Length(step.dir) == 0) return step.dir;
    return Free(s.hero, step.dir, walkable);
}

AutoSteer::Step AutoSteer::Wanted(const Situation& s, const Route& route) {
    const engine::Vector2 flee = Away(s.hero, s.hazards, kHazardRadius);
    if (Length(flee) > 0) return {flee};
    if (s.endPoint) return {Towards(s.hero, *s.endPoint, route), kRouted};
    if (!s.monsters.empty()) return Fight(s, route);
    if (std::optional<engine::Vector2> loot = Nearest(s.hero, s.loot))
        return {Towards(s.hero, s.hero + engine::Vector3{loot->x, 0, loot->y}, route), kRouted};
    return {};
}

AutoSteer::Step AutoSteer::Fight(const Situation& s, const Route& route) {
    // Backing off counts the monsters in sight and any within arm's length: one behind a wall
    // cannot reach the hero, and backing off from it would undo every walk round that wall. Only
    // threats nearer than the backing-off distance can start it or weigh in it, so only they are
    // listed (and only their sight looked at).
    Seen seen(s);
    const float tooNear = s.aimRange * kTooNear;
    std::vector<engine::Vector3> threats;
    for (const Monster& m : s.monsters)
        if (const float l = Length(Flat(m.position - s.hero)); l < tooNear && (l < kArmsLength || seen(m)))
            threats.push_back(m.position);
    if (std::optional<engine::Vector2> nearest = Nearest(s.hero, threats)) {
        const engine::Vector2 away = Away(s.hero, threats, tooNear);
        const engine::Vector2 back = Length(away) > 0 ? away : Unit({-nearest->x, -nearest->y});
        // A monster on the very spot the hero stands (a leap landed there) points no way away;
        // any way out does, and the gun cannot hit it there.
        return {Length(back) > 0 ? back : kAnyWayOut};
    }
    // The monster the gun aims at is the one to fight (else the nearest in sight, else the
    // nearest); the hero closes in while it is out of reach, and walks round to it while scenery
    // is in the way (its sight line is drawn only when it is in reach, where the line decides).
    const Monster* focus = nullptr;
    for (const Monster& m : s.monsters)
        if (m.targeted) focus = &m;
    if (!focus) focus = seen.Nearest(true);
    if (!focus) focus = seen.Nearest(false);
    const engine::Vector2 target = Flat(focus->position - s.hero);
    if (Length(target) > s.aimRange * kTooFar || !seen(*focus)) return {Towards(s.hero, focus->position, route), kRouted};
    // The gun fires only while the hero stands, so it mostly stands and now and then steps aside,
    // one way and then the other, out of the line of slow shots.
    const long cycle = static_cast<long>(std::floor(s.seconds / kCycleSeconds));
    if (s.seconds - static_cast<float>(cycle) * kCycleSeconds >= kSideStepSeconds) return {};
    return {Unit(Turn(target, cycle % 2 == 0 ? 90.0f : -90.0f))};
}

engine::Vector2 AutoSteer::Free(engine::Vector3 from, engine::Vector2 dir, const Walkable& walkable) {
    static constexpr float kTurns[] = {0, 45, -45, 90, -90, 135, -135, 180};
    for (float turn : kTurns) {
        const engine::Vector2 d = Turn(dir, turn);
        if (walkable(from, from + engine::Vector3{d.x * kProbe, 0, d.y * kProbe})) return d;
    }
    return {};
}

}  // namespace game

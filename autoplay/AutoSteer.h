#pragma once
// Where the automatic player walks: a pure choice from what it sees, so it can be tested without
// a running game. It walks to the end point once a map is clear; among monsters it keeps the one
// its gun aims at in sight and within reach, everything out of arm's length, standing to shoot and
// stepping aside now and then so that slow shots miss, and it steps out of the way of monster shots close by; between fights it picks up dropped loot. Directions are world
// (x, z) on the ground; a zero vector means stand.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class AutoSteer {
public:
    struct Monster {
        engine::Vector3 position;
        bool inSight = true;   // nothing stands between it and the hero's gun
        bool targeted = false; // the gun aims at it
    };
    struct Situation {
        engine::Vector3 hero;
        std::vector<Monster> monsters;  // living monsters that can be shot
        std::vector<engine::Vector3> loot;      // items lying on the ground
        std::vector<engine::Vector3> hazards;   // monster shots in flight or burning on the floor
        std::optional<engine::Vector3> endPoint;
        float aimRange = 8;   // how far the gun picks targets
        float seconds = 0;    // simulated time of the run, for the side steps
        // When given, whether nothing stands between the hero's gun and a monster's place, asked
        // instead of the monsters' inSight, only about those whose sight decides the choice and
        // at most once each (a sight line costs a physics query).
        std::function<bool(engine::Vector3 monster)> sight;
    };
    // Whether a step from one ground point to another stays on walkable ground.
    using Walkable = std::function<bool(engine::Vector3 from, engine::Vector3 to)>;
    // The next point to head for on the way from one ground point to another, round what stands
    // between them.
    using Route = std::function<engine::Vector3(engine::Vector3 from, engine::Vector3 to)>;

    // Shares of the aim range: nearer than the first the hero backs off, farther than the second it
    // closes in.
    static constexpr float kTooNear = 0.45f;
    static constexpr float kTooFar = 0.8f;
    static constexpr float kCycleSeconds = 2.5f;     // between two side steps
    static constexpr float kSideStepSeconds = 0.5f;  // how long a side step lasts
    static constexpr float kArrived = 0.5f;      // distance that counts as being there
    static constexpr float kProbe = 1.5f;        // how far ahead walkability is checked
    static constexpr float kHazardRadius = 1.4f; // monster shots nearer than this are fled
    static constexpr float kArmsLength = 2.5f;   // monsters this near are backed off from, seen or not

    // The direction to walk in, unit length or zero. Walks to a goal go by route when one is
    // given (else straight). Other moves (backing off, side steps, fleeing shots) are checked
    // with walkable when it is given: a blocked direction is turned in steps of 45 degrees,
    // nearest turn first, until a free one is found.
    static engine::Vector2 Choose(const Situation& s, const Walkable& walkable = {}, const Route& route = {});

private:
    struct Step {
        engine::Vector2 dir;
        bool routed = false;  // towards a goal by the route, already round what is in the way
    };
    class Seen;
    static Step Wanted(const Situation& s, const Route& route);
    static Step Fight(const Situation& s, const Route& route);
    static engine::Vector2 Free(engine::Vector3 from, engine::Vector2 dir, const Walkable& walkable);
};

}  // namespace game

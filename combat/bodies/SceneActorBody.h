#pragma once
// A body for actors of scenes built for testing, until actors get their physics body: a static
// box collider on the actor's own object, on its faction's body layer ("PlayerActor" for the
// player group, "Monster" otherwise), linked to its life so that strikes, sweeps and blasts find
// it; and, when the actor has no anchor component, every anchor at the actor's own object.
#include "engine/math/Vector3.h"

namespace game {

class GameEntity;

class SceneActorBody {
public:
    static void Give(GameEntity& actor, engine::Vector3 size = engine::Vector3::one());
    // Only the anchors (for an actor whose skills need them as they start).
    static void GiveAnchors(GameEntity& actor);
};

}  // namespace game

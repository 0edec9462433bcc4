#pragma once
// What the lobbed volleys, sky strikes and summons share: random points on a ring, the aim points
// of a volley, the lobbed shot and the warning circle.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class GameEntity;
class IAiTarget;

class VolleyAim {
public:
    // count aim points around a reference at refPos facing refForward. Random (0): each point
    // random within the arc degree around the forward turned by startDegree. Any other type: one
    // random distance for the whole volley and the points evenly on an arc, degree apart,
    // centred on the flat forward turned by startDegree.
    static std::vector<engine::Vector3> Points(engine::Vector3 refPos, engine::Vector3 refForward, int randomType,
                                               float minRadius, float maxRadius, int degree, int startDegree, int count);
    // Lobs the ballistic bullet bulletID from the anchor so that it lands on q at the average
    // speed shootSpeed; with showWarning the caster's warning circle rangeIndex marks q for the
    // flight time. A bullet that is not ballistic, or a flight time that is not positive and
    // finite (zero speed, zero distance), is not shot.
    static void LobShot(GameEntity& caster, const engine::Transform& anchor, int bulletID, float shootSpeed, engine::Vector3 q,
                        bool showWarning, int rangeIndex);
    // Places the caster's effect rangeIndex at q, unrotated, scaled by range, for seconds.
    static void ShowWarning(GameEntity& caster, int rangeIndex, float range, engine::Vector3 q, float seconds);
    // The caster's AI as a target source, or null.
    static IAiTarget* Ai(GameEntity& caster);
    // The entity a volley is aimed around: the caster's AI target when aimAtTarget, else the
    // caster itself. Null when the AI has no target.
    static GameEntity* Reference(GameEntity& caster, bool aimAtTarget);

    static constexpr float kWarningMinRange = 0.1f;
    static constexpr float kLobExtraLife = 0.1f;
};

}  // namespace game

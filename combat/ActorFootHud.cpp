/*
 * Sizes and tints the aim ring in one call, keeping both inputs for the getters.
 */
#include "combat/ActorFootHud.h"

#include "engine/object/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ActorFootHud::SetAnimRound(float radius, bool hasTarget) {
    m_radius = radius;
    m_hasTarget = hasTarget;
    // The ring is authored one unit across.
    transform().SetLocalScale({radius * 2, 1, radius * 2});
    // Without a mesh renderer below this object, only the tint is skipped.
    if (auto* r = gameObject().GetComponentInChildren<engine::MeshRenderer>())
        r->material()->SetColor(hasTarget ? engine::Color{1, 0.3f, 0.2f, 0.6f} : engine::Color{1, 1, 1, 0.35f});
}

}  // namespace game

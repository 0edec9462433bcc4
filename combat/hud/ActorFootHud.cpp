#include "combat/hud/ActorFootHud.h"

#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr engine::Color kHasTarget{1, 0, 0, 1};
constexpr engine::Color kNoTarget{0, 1, 0, 1};
}  // namespace

void ActorFootHud::Awake() {
    if (!amingRound) amingRound = &gameObject();
    if (!amingRoundRender)
        if (engine::SceneObject* ring = amingRound.Get()) amingRoundRender = ring->GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::MeshRenderer* r = amingRoundRender.Get()) m_aminMat = r->material();
    if (m_aminMat) m_alpha = m_aminMat->color().a;
}

void ActorFootHud::SetAnimRound(float radius, bool hasTarget) {
    if (engine::SceneObject* ring = amingRound.Get()) ring->transform().SetLocalScale({radius, radius, radius});
    if (!m_aminMat) return;
    const engine::Color tint = hasTarget ? kHasTarget : kNoTarget;
    m_aminMat->SetColor("_TintColor", tint);
    // The built-in shader draws "_Color"; mirror the tint so the ring shows it there too, with the
    // ring's own opacity, so a see-through ring stays blended over the floor.
    m_aminMat->SetColor({tint.r, tint.g, tint.b, m_alpha});
}

}  // namespace game

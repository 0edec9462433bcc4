/*
 * Turns one record into at most one kept effect instance. UpdateEffect spawns on the window's
 * first frame and clears on its end frame, and the action's end runs the same DestroyKept. The
 * template and the anchor both come from the actor or both from its current weapon, and nothing is
 * spawned unless both are found.
 */
#include "combat/presentation/PlayEffect.h"

#include "PlayEffectData.pb.h"
#include "PrefabData.pb.h"
#include "combat/actors/StateBase.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/FrameState.h"
#include "combat/presentation/EffectLifetime.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {

void PlayEffect::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::playEffectData);
    m_entity = state.GetGameEntity();
    m_effectobj = nullptr;
}

void PlayEffect::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs == 0)
        Spawn();
    else if (fs == 2)
        DestroyKept();
}

void PlayEffect::Spawn() {
    GameEntity* e = m_entity.Get();
    if (!e) return;
    const auto anchorType = static_cast<ActorAnchorType>(m_data->actoranchortype());
    engine::Transform* anchor = nullptr;
    std::shared_ptr<const rec::PrefabData> tpl;
    if (m_data->playeffecttype() == rec::PlayEffectData::Actor) {
        anchor = AttackLayerMask::GetAttackTrans(e, anchorType);
        const ActorAnchor* anchors = e->GetCom<ActorAnchor>();
        tpl = anchors ? anchors->GetEffect(m_data->actoreffectindex()) : nullptr;
    } else {
        const ActorWeapon* weapons = e->GetCom<ActorWeapon>();
        const Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
        if (!weapon) return;
        anchor = weapon->GetWeaponAnchor(m_data->weaponindex(), anchorType);
        tpl = weapon->GetWeaponEffect(m_data->weaponeffecttype());
    }
    if (!anchor || !tpl) return;
    // Only one instance can be kept, so an earlier one goes before its reference is overwritten.
    // This stands after the checks: a failed lookup leaves the earlier instance alone.
    DestroyKept();
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, anchor->position(), anchor->rotation(),
                                                                       m_data->isanchortoanchor() ? anchor : nullptr);
    if (!obj) return;
    // This is local scale, so a parented instance still takes on its anchor's scale.
    obj->transform().SetLocalScale(engine::Vector3::one());
    const float seconds = EffectLifetimeSeconds(m_data->effectremovetype());
    // A timed instance is not stored in m_effectobj, so neither the end frame nor StopEffect can
    // cut it short. A lifetime of 0 means it is kept.
    if (seconds > 0)
        engine::Destroy(obj, seconds);
    else
        m_effectobj = obj;
}

void PlayEffect::DestroyKept() {
    if (engine::SceneObject* obj = m_effectobj.Get()) engine::Destroy(obj);
    m_effectobj = nullptr;
}

}  // namespace game

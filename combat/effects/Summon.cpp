/*
 * Creates one batch of monsters per firing. Attack, Hp, faction and rotation are read from the
 * caster once, so the whole batch shares them, while the centre is looked up again for each
 * monster. A caster without attributes or a group summons nothing.
 */
#include "combat/effects/Summon.h"

#include "SummonData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/MonsterFactory.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/VolleyAim.h"
#include "combat/trails/Trail.h"
#include "core/GameEntity.h"

namespace game {

void Summon::Fire() {
    GameEntity* caster = m_entity.Get();
    const ActorAttribute* att = caster ? caster->GetCom<ActorAttribute>() : nullptr;
    const EntityGroup* own = caster ? caster->GetCom<EntityGroup>() : nullptr;
    if (!att || !own) return;
    const float attack = att->GetAttribute(AttType::Attack) * m_data->attackpct();
    const float hp = att->GetAttribute(AttType::Hp) * m_data->hppct();
    const EntityGroupType group = own->Group;
    const int mask = own->GroupMask;
    const engine::Quaternion rot = caster->transform().rotation();
    for (int i = 0; i < m_data->number(); ++i) {
        if (!caster->IsAlive()) return;
        engine::Vector3 centre = caster->transform().position();
        // The centre stays on the caster when it has no AI or the AI holds no target.
        if (m_data->summonpostype() == rec::SummonData::Target)
            if (IAiTarget* ai = VolleyAim::Ai(*caster))
                if (GameEntity* target = ai->GetTarget().Get()) centre = target->transform().position();
        // The offset has length para and is turned by a random whole number of degrees, so two
        // monsters can get the same spot.
        const engine::Vector3 pos =
            centre + Trail::Turn({0, 0, m_data->para()}, static_cast<float>(CombatRandom::RangeInt(0, 360)));
        MonsterFactory::CreatMonster(m_data->summonname(), MonsterPower::Summon, group, mask, attack, hp, pos, rot);
    }
}

}  // namespace game

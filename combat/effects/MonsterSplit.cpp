/*
 * Replaces a caster by several smaller monsters in one pass of Split. The order matters: the death
 * data is copied out first, then the components are stripped and the body hidden, and only then
 * are the pieces placed, created and joined to the caster's group. The caster's own group
 * component stays throughout, because it links the pieces and can still run the death outcome.
 */
#include "combat/effects/MonsterSplit.h"

#include "DeadMachineData.pb.h"
#include "MonsterSplitData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/EntityGroup.h"
#include "combat/base/FrameState.h"
#include "combat/actors/MonsterFactory.h"
#include "combat/actors/StateBase.h"
#include "combat/trails/Trail.h"
#include "core/GameEntity.h"
#include "core/WVector3.h"
#include "engine/nav/NavMesh.h"

namespace game {

void MonsterSplit::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::monsterSplitData);
    m_entity = state.GetGameEntity();
}

void MonsterSplit::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) == 0) Split();
}

void MonsterSplit::Split() {
    GameEntity* caster = m_entity.Get();
    if (!caster) return;
    // How the caster's own death would have ended, for the case that no piece is made.
    const EntityGroup* own = caster->GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    EntityGroupType killer = static_cast<EntityGroupType>(AttackLayerMask::GetGroupMask(group));
    float deathEnergy = 0;
    engine::Vector3 deathDir;
    // This has to be read before the strip below, which does not keep DeadMachine. Without one,
    // the killer stays the value derived from the caster's group, with zero energy and direction.
    if (const DeadMachine* death = caster->GetCom<DeadMachine>()) {
        killer = static_cast<EntityGroupType>(death->DeadMachineData().attackgroup());
        deathEnergy = death->DeadMachineData().deadenergy();
        deathDir = ToVector3(death->DeadMachineData().deadvp());
    }
    // The two kept components are both needed later: the attributes give the pieces their attack
    // and hp, and the group takes them as children or runs DeadLoot.
    caster->RemoveComWithout({GameComType::EntityGroup, GameComType::ActorAttribute});
    caster->gameObject().SetActive(false);

    const engine::Transform& t = caster->transform();
    engine::Vector3 n = t.forward();
    // Flattened so that the ring lies level even when the caster is tilted.
    n.y = 0;
    const engine::Vector3 radial = n.normalized() * m_data->splitraido();
    const ActorAttribute* att = caster->GetCom<ActorAttribute>();
    EntityGroup* parent = caster->GetCom<EntityGroup>();
    const float attack = att ? att->GetAttribute(AttType::Attack) * m_data->attackpercent() : 0.0f;
    // Each piece gets the full share, not divided by the count: Hp 200 with hpPercent 0.3 gives
    // every piece 60.
    const float hp = att ? att->GetAttribute(AttType::Hp) * m_data->hppercent() : 0.0f;
    const int count = m_data->splitcount();
    int made = 0;
    for (int k = 0; k < count && parent; ++k) {
        // The step is a whole number of degrees: 3 pieces stand at 0, 120 and 240, while 7 use a
        // step of 51 and leave 54 between the last and the first. A count of 0 never reaches this
        // division, as the loop does not start.
        const engine::Vector3 p = t.position() + Trail::Turn(radial, static_cast<float>(k * (360 / count)));
        // The search reaches as far as the ring's radius plus a little, so a spot inside a wall
        // can still settle on ground near the caster.
        auto spot = engine::NavMesh::SamplePosition(p, m_data->splitraido() + kNavSlack);
        if (!spot) continue;
        GameEntity* child = MonsterFactory::CreatMonster(m_data->monstername(), MonsterPower::Summon, group, parent->GroupMask,
                                                         attack, hp, *spot, t.rotation());
        EntityGroup* childGroup = child ? child->GetCom<EntityGroup>() : nullptr;
        // Only a piece with a group counts as made, since only such a piece can be tied to the
        // caster's group.
        if (!childGroup) continue;
        parent->AddChildGroup(*childGroup);
        ++made;
    }
    if (made > 0) return;
    if (count <= 0)
        CombatLog::WarnOnce("MonsterSplit of " + m_data->monstername() + " has splitCount " + std::to_string(count) +
                            "; the caster dies at once");
    if (parent) parent->DeadLoot(killer, deathEnergy, t.position(), deathDir);
}

}  // namespace game

/*
 * Builds a monster in a fixed sequence: entity from the pack, faction component, look, then attack
 * and life. The short overload only supplies the monster pack and forwards to the long one.
 * Failure to create the entity ends the work with null, while later failures still hand back the
 * entity.
 */
#include "combat/actors/MonsterFactory.h"

#include "ComData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorLook.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"

namespace game {

GameEntity* MonsterFactory::CreatMonster(const std::string& monstername, MonsterPower monsterpower, EntityGroupType group,
                                         int groupmask, float attack, float hp, engine::Vector3 loadPos, engine::Quaternion qua) {
    return CreatMonster(ResLoader::MonsterPack, monstername, monsterpower, group, groupmask, attack, hp, loadPos, qua);
}

GameEntity* MonsterFactory::CreatMonster(const std::string& pack, const std::string& monstername, MonsterPower monsterpower,
                                         EntityGroupType group, int groupmask, float attack, float hp, engine::Vector3 loadPos,
                                         engine::Quaternion qua) {
    GameEntity* e = GameEntity::CreatEntity(pack, monstername, monstername, loadPos, qua);
    if (!e) return nullptr;
    rec::ComData empty;
    // Touching the submessage marks it present although no field is set, so the record counts as
    // carrying group data.
    empty.mutable_entitygroupdata();
    if (auto* g = dynamic_cast<EntityGroup*>(GameEntity::CreatGameCom(*e, GameComType::EntityGroup, &empty))) {
        g->Group = group;
        g->MonsterPower = monsterpower;
        g->GroupMask = groupmask;
    }
    // Uses the arguments, not the component, so the look is applied even when the cast above gave
    // null.
    ActorLook::Apply(e->gameObject(), group, monsterpower);
    ActorAttribute* att = e->GetCom<ActorAttribute>();
    LifeAttribute* life = e->GetCom<LifeAttribute>();
    if (!att || !life) {
        CombatLog::ErrorOnce("monster template " + monstername + " lacks ActorAttribute or LifeAttribute");
        return e;
    }
    att->ChangeBaseAtt(AttType::Attack, attack);
    // Hp is written before the life share, because life is measured against Hp.
    att->ChangeBaseAtt(AttType::Hp, hp);
    life->SetBeginLifePercent(hp, 1);
    return e;
}

}  // namespace game

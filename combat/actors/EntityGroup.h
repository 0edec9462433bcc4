#pragma once
// An actor's faction, the factions it attacks, its monster rank, the parent and pieces of a split
// monster, the auto-aim target search, and the outcome of its death.
#include <vector>

#include "combat/base/MonsterPower.h"
#include "core/EntityGroupType.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {

class EntityGroup : public GameCom {
public:
    EntityGroup() : GameCom(GameComType::EntityGroup) {}

    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Drops destroyed children.
    void FixUpdate(float dt) override;

    // The ground-plane vector to the auto-aim target within range (kept while no candidate is
    // switchDistance nearer), or zero when there is none.
    engine::Vector3 GetAnimDirByGroup(float range, float switchDistance);
    engine::Ref<GameEntity> Target() const { return m_target; }

    void AddChildGroup(EntityGroup& child);
    // Removes the child; when it was the last, this group's own death outcome runs.
    void RemoveChileGroup(EntityGroup& child, EntityGroupType killer, float deathEnergy, engine::Vector3 pos,
                          engine::Vector3 deathDir);
    size_t ChildCount() const { return m_childGroup.size(); }

    // The outcome of a death: a piece reports to its parent; the hero revives by its Revive
    // attribute, then is offered one revive, then fails; a monster drops its loot, potions and
    // energy and counts as a kill. Then every component goes and the entity's object is destroyed.
    void DeadLoot(EntityGroupType killer, float deathEnergy, engine::Vector3 pos, engine::Vector3 deathDir);
    void LoadLoot(EntityGroupType killer, engine::Vector3 pos);
    void LoadConsume(EntityGroupType killer, engine::Vector3 pos);
    void LootEnergy();
    static float GetLootRound(game::MonsterPower power);

    EntityGroupType Group = EntityGroupType::Null;
    game::MonsterPower MonsterPower = game::MonsterPower::Monster1;
    int GroupMask = 0;
    engine::Ref<EntityGroup> ParetGroup;

private:
    void HeroDeath(float deathEnergy);

    std::vector<engine::Ref<EntityGroup>> m_childGroup;
    engine::Ref<GameEntity> m_target;
};

}  // namespace game

/*
 * Decides whom an actor aims at and settles its death. The aim search walks the EntityGroup
 * system's component list and remembers its choice in m_target for the next call. A death enters
 * through DeadLoot: a piece of a split monster reports to its parent, whose own DeadLoot runs once
 * no piece is left; a hero goes to HeroDeath; anything else pays out through CombatRun. Each of
 * these paths then returns to the same teardown at the end of DeadLoot.
 */
#include "combat/actors/EntityGroup.h"

#include <algorithm>

#include "AttDataConfig.pb.h"
#include "ComData.pb.h"
#include "PrefabData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatRun.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/hud/MonsterDeadEffect.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "core/SystemTemplate.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace game {
namespace {
constexpr float kReviveEffectSeconds = 2;
// How hard the death blast throws a model with a death effect.
constexpr float kDeathForce = 15;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

void EntityGroup::Init(GameEntity&, const rec::ComData* cd) {
    if (cd && cd->has_entitygroupdata()) {
        Group = static_cast<EntityGroupType>(cd->entitygroupdata().defaultgrouptype());
        GroupMask = cd->entitygroupdata().defaultmask();
    } else {
        // With mask 0 this group is skipped by GetAnimDirByGroup, so no actor auto-aims at it.
        Group = EntityGroupType::Null;
        GroupMask = 0;
    }
    m_childGroup.clear();
    m_target.Reset();
}

void EntityGroup::FixUpdate(float) {
    // This only prunes. An emptied list does not start the death outcome; that takes a call to
    // RemoveChileGroup.
    std::erase_if(m_childGroup, [](const engine::Ref<EntityGroup>& c) { return !c; });
}

engine::Vector3 EntityGroup::GetAnimDirByGroup(float range, float switchDistance) {
    const engine::Vector3 me = transform().position();
    const float r2 = range * range;
    GameEntity* target = m_target.Get();
    // The remembered target is dropped when it can no longer be aimed at or has left the range, so
    // it cannot win the comparison with the nearest one below.
    if (target && (!AttackLayerMask::CanAminCheck(target) || (target->transform().position() - me).sqrMagnitude() > r2)) target = nullptr;

    GameEntity* nearest = nullptr;
    float nearestFlat = 0;
    if (SystemTemplate* groups = GameMain::GetIns().GetSystem(GameComType::EntityGroup)) {
        for (engine::ObjectId id : groups->GetComList()) {
            auto* other = SystemTemplate::ResolveAs<EntityGroup>(id);
            // The mask tested is the candidate's own: it qualifies when it attacks this actor's
            // faction.
            if (!other || !(other->GroupMask & static_cast<int>(Group))) continue;
            GameEntity* e = other->GetGameEntity().Get();
            if (!AttackLayerMask::CanAminCheck(e)) continue;
            engine::Vector3 d = e->transform().position() - me;
            if (d.sqrMagnitude() >= r2) continue;
            // Range is measured with height, but candidates are ranked by ground distance, since
            // the returned direction is flat as well.
            float flat = Flat(d).sqrMagnitude();
            if (!nearest || flat < nearestFlat) {
                nearest = e;
                nearestFlat = flat;
            }
        }
    }
    if (!nearest) {
        m_target.Reset();
        return {};
    }
    if (target) {
        float keptDistance = Flat(target->transform().position() - me).magnitude();
        // The margin stops the aim from flickering between two targets at similar distances. With
        // a kept target at 6 and a switchDistance of 2, a candidate at 5 changes nothing (6 - 5 <
        // 2), while one at 3 takes over.
        if (keptDistance - std::sqrt(nearestFlat) < switchDistance) {
            m_target = target;
            return Flat(target->transform().position() - me);
        }
    }
    m_target = nearest;
    return Flat(nearest->transform().position() - me);
}

void EntityGroup::AddChildGroup(EntityGroup& child) {
    // Both links are needed: the parent waits for the entries in its list, and ParetGroup is what
    // makes the child's DeadLoot report upwards.
    child.ParetGroup = this;
    m_childGroup.emplace_back(&child);
}

void EntityGroup::RemoveChileGroup(EntityGroup& child, EntityGroupType killer, float deathEnergy, engine::Vector3 pos,
                                   engine::Vector3 deathDir) {
    auto it = std::find(m_childGroup.begin(), m_childGroup.end(), engine::Ref<EntityGroup>(&child));
    if (it != m_childGroup.end()) m_childGroup.erase(it);
    // A destroyed piece no longer counts.
    std::erase_if(m_childGroup, [](const engine::Ref<EntityGroup>& c) { return !c; });
    // Of three pieces, the first two deaths only shorten the list; the third empties it, and the
    // parent dies with that last piece's killer, position and direction.
    if (m_childGroup.empty()) DeadLoot(killer, deathEnergy, pos, deathDir);
}

void EntityGroup::DeadLoot(EntityGroupType killer, float deathEnergy, engine::Vector3 pos, engine::Vector3 deathDir) {
    if (EntityGroup* parent = ParetGroup.Get()) {
        // The piece itself gives no loot and no kill, so a split monster pays once, through its
        // parent. The piece is still torn down below.
        parent->RemoveChileGroup(*this, killer, deathEnergy, pos, deathDir);
    } else if (Group == EntityGroupType::Player) {
        engine::Log("the hero died: " + gameObject().name());
        HeroDeath(deathEnergy);
    } else {
        engine::Log("a monster died: " + gameObject().name());
        LoadLoot(killer, pos);
        LoadConsume(killer, pos);
        LootEnergy();
        CombatRun::Get().AddKillAnyMonster();
    }
    // This component goes too; whoever called it keeps running on memory freed at the frame end.
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    // The object is fetched while the entity is still there, because the model and the object are
    // handled after the entity is destroyed.
    engine::SceneObject& obj = entity->gameObject();
    entity->RemoveAllGameCom();
    engine::Destroy(entity);
    // A model with a death effect leaves the entity and removes itself after its fade.
    MonsterDeadEffect* death = obj.activeInHierarchy() ? obj.GetComponentInChildren<MonsterDeadEffect>() : nullptr;
    if (death) death->DeadEffect(deathDir, kDeathForce);
    // When the effect sits on the entity's own object, destroying that object would cut the fade
    // short, so it is left to the effect.
    if (!death || &death->gameObject() != &obj) engine::Destroy(&obj);
}

void EntityGroup::HeroDeath(float deathEnergy) {
    CombatRun& run = CombatRun::Get();
    GameEntity* entity = GetGameEntity().Get();
    ActorAttribute* att = entity ? entity->GetCom<ActorAttribute>() : nullptr;
    const int revives = att ? att->GetRoundIntAttribute(AttType::Revive) : 0;
    const engine::Vector3 here = transform().position();
    // The Revive attribute is used up before the player is asked. With Revive at 2, the first two
    // deaths revive here, the third opens the revive screen if none was offered yet, and a later
    // one opens the failure screen.
    if (run.PassiveReviveCount() < revives) {
        auto config = AttDataConfig::GetIns();
        if (config && !config->reviveeffect().empty())
            if (auto tpl = ResLoader::GetObject(ResLoader::EffectPack, ResLoader::MapPack, config->reviveeffect()))
                if (engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, here, engine::Quaternion::identity()))
                    engine::Destroy(eff, kReviveEffectSeconds);
        // The run is updated before LoadActor, so whatever loading reads from it already counts
        // this revive and shows no lost life.
        run.SetPassiveReviveCount(run.PassiveReviveCount() + 1);
        run.SetLifeLost(0);
        GameMain& root = GameMain::GetIns();
        root.LoadActor(here);
        // Player is read after LoadActor to reach the new hero. It gets the energy the old one had
        // at death, which LifeAttribute::StartDeath recorded before the EnergyAttribute was
        // removed.
        if (GameEntity* hero = root.Player.Get())
            if (EnergyAttribute* energy = hero->GetCom<EnergyAttribute>()) energy->SetEnergyPercent(deathEnergy);
        return;
    }
    if (run.ReviveCount() <= 0) {
        run.SetReviveCount(run.ReviveCount() + 1);
        // Place and energy are passed along because DeadLoot destroys this hero as soon as the
        // call returns.
        run.OpenReviveScreen(here, deathEnergy);
        return;
    }
    run.OpenFailureScreen();
}

void EntityGroup::LoadLoot(EntityGroupType killer, engine::Vector3 pos) {
    CombatRun::Get().LoadLoot(MonsterPower, killer, pos, GetLootRound(MonsterPower));
}

void EntityGroup::LoadConsume(EntityGroupType killer, engine::Vector3 pos) { CombatRun::Get().LoadConsume(MonsterPower, killer, pos); }

void EntityGroup::LootEnergy() {
    std::optional<float> points = CombatRun::Get().MonsterDeadEnergy(MonsterPower);
    if (!points) return;
    // The points go to the current hero whoever made the kill, and AddEnergy drops them while the
    // energy skill is in use.
    if (GameEntity* hero = GameMain::GetIns().Player.Get())
        if (EnergyAttribute* energy = hero->GetCom<EnergyAttribute>()) energy->AddEnergy(*points);
}

float EntityGroup::GetLootRound(game::MonsterPower power) {
    switch (power) {
        case MonsterPower::Monster2: return 1.5f;
        case MonsterPower::Elite: return 2.0f;
        case MonsterPower::Boss: return 3.5f;
        case MonsterPower::BigBoss: return 4.5f;
        // Ranks without a case of their own, Monster1 among them, get the base value.
        default: return 1.0f;
    }
}

}  // namespace game

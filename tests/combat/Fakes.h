/*
 * Small components and states that a test attaches or passes in where combat code expects an
 * interface. Answers come from public fields that the test sets beforehand, and incoming calls are
 * kept in public fields for it to check afterwards. AddFake puts a component fake on an existing
 * entity, while the state fakes are constructed directly.
 */
#pragma once
// Stand-ins for the components that other parts of combat will supply (AI, weapon, aim, passive
// effects, a map state), each recording what it is asked.
#include <string>
#include <vector>

#include "combat/actors/IAiTarget.h"
#include "combat/actors/IAimReceiver.h"
#include "combat/actors/IMapState.h"
#include "combat/actors/IPassiveEffect.h"
#include "combat/actors/IWeaponClip.h"
#include "combat/actors/StateBase.h"
#include "core/GameCom.h"
#include "core/GameEntity.h"
#include "engine/object/SceneObject.h"

namespace game::test {

class FakeAi : public GameCom, public IAiTarget {
public:
    FakeAi() : GameCom(GameComType::ActorAi) {}
    engine::Ref<GameEntity> GetTarget() override { return target; }
    float AttackRange() const override { return attackRange; }
    float WarningRange() const override { return warningRange; }
    float AttackDelay() const override { return attackDelay; }
    // A Ref turns false once its entity is released, so a test can also let the target vanish.
    engine::Ref<GameEntity> target;
    float attackRange = 2, warningRange = 5, attackDelay = 1;
};

class FakeWeapon : public GameCom, public IWeaponClip {
public:
    FakeWeapon() : GameCom(GameComType::ActorWeapon) {}
    // The clip is written even when carried is false, so the return value alone says whether it
    // counts.
    bool GetCurrectClip(int& c) const override {
        c = clip;
        return carried;
    }
    bool carried = true;
    int clip = 0;
};

class FakeAim : public GameCom, public IAimReceiver {
public:
    FakeAim() : GameCom(GameComType::ActorAming) {}
    void SetDir(engine::Vector3 d) override { dir = d; }
    engine::Vector3 dir;
};

class FakePassive : public GameCom, public IPassiveEffect {
public:
    FakePassive() : GameCom(GameComType::PassiveEffect) {}
    struct Buff {
        int id;
        AttType type;
        float value;
        int maxStacks;
        float seconds;
    };
    // Every call appends an entry, also for a repeated id, and maxStacks is only recorded, so the
    // size of buffs is the number of calls. The text argument is dropped.
    void AddTimedAttBuff(int id, AttType type, float value, int maxStacks, float seconds, const std::string&) override {
        buffs.push_back({id, type, value, maxStacks, seconds});
    }
    void ResetPassiveEffect() override { ++resets; }
    std::vector<Buff> buffs;
    int resets = 0;
};

// The entity is set by hand because the fake is not built from a component record, and
// GameComStart is not called here.
template <class T>
T* AddFake(GameEntity& e) {
    T* c = e.gameObject().AddComponent<T>();
    c->SetGameEntity(&e);
    return c;
}

// A bare state of an entity (for triggers that only need the entity).
class PlainState : public StateBase {
public:
    explicit PlainState(GameEntity* e) : StateBase(e, nullptr) {}
};

class FakeMapState : public StateBase, public IMapState {
public:
    // With no entity behind it, this state can only serve code that asks for the two map answers.
    FakeMapState() : StateBase(nullptr, nullptr) {}
    bool IsMonsterClear() const override { return clear; }
    int GetTrapCount() const override { return traps; }
    bool clear = false;
    int traps = 1;
};

}  // namespace game::test

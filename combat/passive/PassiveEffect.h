#pragma once
// The gameplay component that runs an actor's periodic passives (made from its talent
// attributes at every attribute rebuild) and its timed effects (keyed by id: a second effect of
// a running id refreshes and stacks the first). Owns both; everything counts logic-step time.
#include <memory>
#include <utility>
#include <vector>

#include "PassiveEffectData.pb.h"
#include "combat/actors/IPassiveEffect.h"
#include "combat/passive/DynamicEffectBase.h"
#include "combat/passive/PassiveEffectBase.h"
#include "core/GameCom.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;

class PassiveEffect : public GameCom, public IPassiveEffect {
public:
    PassiveEffect() : GameCom(GameComType::PassiveEffect) {}

    // Empty passives and timed effects.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Takes the entity's ActorAttribute.
    void GameComStart() override;
    // Every passive in rebuild order, then every timed effect in arrival order; one that is over
    // leaves the list at once and the walk goes on with the next.
    void FixUpdate(float dt) override;

    // Rebuilds the passives in the fixed order AutoAddEnergy, Shield30Second,
    // TrackingMissile5Second, RestoreHp5: a type read above 0 keeps its running passive (and
    // timer) or gets a new one, with the new reading as its value; the others are dropped.
    void ResetPassiveEffect() override;
    // A running effect of that id gets the newcomer through Overlap and the newcomer is dropped;
    // otherwise the newcomer starts and joins the list.
    void AddDynamicEffectBase(int id, std::unique_ptr<DynamicEffectBase> effect);
    void AddTimedAttBuff(int id, AttType type, float value, int maxStacks, float seconds, const std::string& effect) override;

    // --- Readings ---
    // The running passive of the type, or null.
    PassiveEffectBase* GetPassive(AttType type) const;
    size_t PassiveCount() const { return m_passiveEffectBases.size(); }
    // The running timed effect of the id, or null.
    DynamicEffectBase* GetDynamicEffect(int id) const;
    size_t DynamicEffectCount() const { return m_dynamicEffectBases.size(); }

private:
    ActorAttribute* Attributes();

    rec::PassiveEffectData m_data;
    engine::Ref<ActorAttribute> m_att;
    // Shared so that a passive or effect dropped while its own update runs lives until it returns.
    std::vector<std::pair<AttType, std::shared_ptr<PassiveEffectBase>>> m_passiveEffectBases;
    std::vector<std::shared_ptr<DynamicEffectBase>> m_dynamicEffectBases;
};

}  // namespace game

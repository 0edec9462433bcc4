/*
 * Runs two sets of effects on an actor: lasting passives derived from its attributes, and timed
 * effects keyed by id. ResetPassiveEffect rebuilds the first set from the current attribute
 * values, while AddDynamicEffectBase starts or refreshes members of the second. FixUpdate steps
 * the passives first and the timed effects after them. Effects may change either list, or end the
 * actor's life, while they are being stepped, and the loops are built around that.
 */
#include "combat/passive/PassiveEffect.h"

#include <algorithm>

#include "ComData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/passive/DynamicAddAtt.h"
#include "core/GameEntity.h"

namespace game {
namespace {
// The order here is the order in which the passives are built and stepped. A type left out is not
// created by ResetPassiveEffect, whatever its attribute value.
constexpr AttType kPassiveOrder[] = {AttType::AutoAddEnergy, AttType::Shield30Second, AttType::TrackingMissile5Second,
                                     AttType::RestoreHp5};
}

void PassiveEffect::Init(GameEntity&, const rec::ComData* cd) {
    m_data = cd && cd->has_passiveeffectdata() ? cd->passiveeffectdata() : rec::PassiveEffectData();
    m_passiveEffectBases.clear();
    m_dynamicEffectBases.clear();
}

void PassiveEffect::GameComStart() {
    if (GameEntity* e = GetGameEntity().Get()) m_att = e->GetCom<ActorAttribute>();
}

ActorAttribute* PassiveEffect::Attributes() {
    // Looked up again while empty, so calls made before GameComStart still find the attributes.
    if (!m_att)
        if (GameEntity* e = GetGameEntity().Get()) m_att = e->GetCom<ActorAttribute>();
    return m_att.Get();
}

void PassiveEffect::FixUpdate(float dt) {
    // A passive's action may rebuild the passives; walk a snapshot so the rebuilt map is used
    // from the next step on.
    const auto passives = m_passiveEffectBases;
    for (const auto& [type, passive] : passives) {
        passive->Update(dt);
        // The step may have ended the actor's life; the remaining passives and the timed effects
        // are then skipped.
        if (!IsAlive()) return;
    }
    for (size_t i = 0; i < m_dynamicEffectBases.size();) {
        // This copy of the pointer keeps the effect alive through its own Update, even if the list
        // drops it meanwhile.
        std::shared_ptr<DynamicEffectBase> effect = m_dynamicEffectBases[i];
        const bool alive = effect->Update(dt);
        if (!IsAlive()) return;
        // The list may have changed under the call; find the effect again.
        auto it = std::find(m_dynamicEffectBases.begin(), m_dynamicEffectBases.end(), effect);
        // The effect was removed during its step, so i stays put and the loop looks at whatever
        // now sits in that slot.
        if (it == m_dynamicEffectBases.end()) continue;
        i = static_cast<size_t>(it - m_dynamicEffectBases.begin());
        if (alive) {
            ++i;
        } else {
            // Erasing moves the next effect into slot i, so the index must not advance or that
            // effect would miss this step.
            m_dynamicEffectBases.erase(it);
        }
    }
}

void PassiveEffect::ResetPassiveEffect() {
    ActorAttribute* att = Attributes();
    GameEntity* entity = GetGameEntity().Get();
    std::vector<std::pair<AttType, std::shared_ptr<PassiveEffectBase>>> rebuilt;
    if (att && entity) {
        for (AttType type : kPassiveOrder) {
            const float v = att->GetAttribute(type);
            if (!(v > 0)) continue;
            std::shared_ptr<PassiveEffectBase> passive;
            // A running passive is reused and only its value is refreshed, so progress such as the
            // part second banked by AutoAddEnergy survives the rebuild.
            for (const auto& [t, running] : m_passiveEffectBases)
                if (t == type) passive = running;
            if (!passive) passive = PassiveEffectBase::Creat(type, *entity);
            if (!passive) continue;
            passive->value = v;
            rebuilt.emplace_back(type, std::move(passive));
        }
    }
    // Passives whose attribute is no longer above zero are missing from the new list and end here.
    m_passiveEffectBases = std::move(rebuilt);
}

void PassiveEffect::AddDynamicEffectBase(int id, std::unique_ptr<DynamicEffectBase> effect) {
    if (!effect) return;
    for (const auto& running : m_dynamicEffectBases)
        if (running->ID == id) {
            // The running effect keeps its place in the list, and the newer one is destroyed on
            // return without being started.
            running->Overlap(*effect);
            return;
        }
    std::shared_ptr<DynamicEffectBase> added = std::move(effect);
    // Started before it is listed, so GetDynamicEffect does not find it during its own
    // EffectStart.
    added->EffectStart();
    m_dynamicEffectBases.push_back(std::move(added));
}

void PassiveEffect::AddTimedAttBuff(int id, AttType type, float value, int maxStacks, float seconds, const std::string& effect) {
    ActorAttribute* att = Attributes();
    if (!att) return;
    AddDynamicEffectBase(id, DynamicAddAtt::Creat(id, *att, type, value, maxStacks, seconds, effect));
}

PassiveEffectBase* PassiveEffect::GetPassive(AttType type) const {
    // The list keeps ownership; a rebuild can release the passive, so callers should not hold the
    // returned pointer across steps.
    for (const auto& [t, passive] : m_passiveEffectBases)
        if (t == type) return passive.get();
    return nullptr;
}

DynamicEffectBase* PassiveEffect::GetDynamicEffect(int id) const {
    for (const auto& effect : m_dynamicEffectBases)
        if (effect->ID == id) return effect.get();
    return nullptr;
}

}  // namespace game

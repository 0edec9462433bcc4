/*
 * Counts logic frames and, at each full interval, passes the stored damage pair to a process-wide
 * runner for each listed effect id. The looping effect is separate from this: LoadEffect and Clear
 * manage it, and Step neither starts nor ends it.
 */
#include "combat/base/ContinueAttack.h"

#include "PrefabData.pb.h"
#include "combat/base/CombatLog.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {
namespace {
ContinueAttack::TickRunner& runner() {
    static ContinueAttack::TickRunner r;
    return r;
}
}  // namespace

// damageCount is declared before m_params, so it is read from params before the move empties it;
// m_damageMul comes later and must read m_params instead.
ContinueAttack::ContinueAttack(Params params, DamagePair pair, float mul)
    : damageCount(params.damageCount), m_params(std::move(params)), m_pair(std::move(pair)), m_damageMul(m_params.damagePercent), m_mul(mul) {
    if (m_params.damageFrame < 1) {
        CombatLog::WarnOnce("damage over time " + std::to_string(m_params.id) + " has damageFrame " +
                            std::to_string(m_params.damageFrame) + "; it ticks every logic frame");
        m_params.damageFrame = 1;
    }
}

ContinueAttack::~ContinueAttack() = default;

void ContinueAttack::SetTickRunner(TickRunner r) { runner() = std::move(r); }

void ContinueAttack::LoadEffect(engine::SceneObject& victim) {
    // Runs before the early returns, so an old effect goes even when no new one can be shown.
    Clear();
    if (m_params.continueeff.empty()) return;
    auto tpl = ResLoader::GetObject(ResLoader::BulletPack, ResLoader::HitEffectGroup, m_params.continueeff);
    if (!tpl) return;
    engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), &victim.transform());
    if (!eff) return;
    eff->transform().SetLocalPosition({});
    eff->transform().SetLocalRotation(engine::Quaternion::identity());
    eff->transform().SetLocalScale(engine::Vector3::one());
    m_holdeff = eff;
}

void ContinueAttack::Clear() {
    if (engine::SceneObject* eff = m_holdeff.Get()) engine::Destroy(eff);
    m_holdeff.Reset();
}

void ContinueAttack::Step() {
    // With damageFrame 3 and damageCount 2, the runner is called on steps 3 and 6, and the count
    // goes 2, 1, 0.
    if (++currectframe < m_params.damageFrame) return;
    currectframe -= m_params.damageFrame;
    if (damageCount > 0 && runner())
        for (int id : m_params.damagelist) runner()(id, m_pair, m_damageMul * m_mul);
    // A tick is used up even when no runner is installed.
    --damageCount;
}

}  // namespace game

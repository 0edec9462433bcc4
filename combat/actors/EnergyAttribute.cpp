/*
 * Runs the charge, ready and spend cycle of the energy gauge and mirrors it to the world gauge and
 * the run's skill bar. AddEnergy charges until a full bar makes the skill ready, StartUseEnergy
 * fixes the level where the skill will end, and UseEnergy spends down to it and lets
 * SetEnergyPercent settle the next state. The functions here change EnergyPercent through
 * SetEnergyValue, which clamps it to the current bar count.
 */
#include "combat/actors/EnergyAttribute.h"

#include <algorithm>

#include "ComData.pb.h"
#include "PrefabData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatRun.h"
#include "combat/hud/EnergyBar.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {

void EnergyAttribute::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    m_energyState = 0;
    m_data = cd && cd->has_energyattributedata() ? cd->energyattributedata() : rec::EnergyAttributeData();
    if (!CombatRun::Get().ActorSkillIsUnLock()) {
        // The component has taken itself off the entity, so Init returns before it creates a gauge
        // that nobody would use.
        gameEntity.RemoveGameCom(GameComType::EnergyAttribute);
        return;
    }
    if (auto tpl = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, m_data.energybar()))
        if (engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, transform().position(), transform().rotation(), &transform()))
            m_energyBar = obj->GetComponentInChildren<EnergyBar>();
    if (EnergyBar* gauge = m_energyBar.Get()) gauge->SetEnergy(0);
}

EnergyBar* EnergyAttribute::Gauge() const { return m_energyBar.Get(); }

void EnergyAttribute::GameComStart() {
    if (GameEntity* e = GetGameEntity().Get()) m_att = e->GetCom<ActorAttribute>();
    CombatRun::Get().SkillBarSetSkill(CombatRun::Get().Text(m_data.skillnameid()), Icon(m_data), BarCount());
}

std::shared_ptr<const engine::Image> EnergyAttribute::Icon(const rec::EnergyAttributeData& data) {
    if (data.energyskillicon().empty()) return nullptr;
    return ResLoader::GetSprite(ResLoader::SkillGroup, data.energyskillicon());
}

int EnergyAttribute::BarCount() const {
    const ActorAttribute* att = m_att.Get();
    // m_att is filled in GameComStart; before that the attribute is looked up directly, so
    // Init-time callers get a true count too. An EnergySkillCoolDown of 2 gives 3 bars, and an
    // entity without ActorAttribute gives 1.
    if (!att)
        if (GameEntity* e = GetGameEntity().Get()) att = e->GetCom<ActorAttribute>();
    return (att ? att->GetRoundIntAttribute(AttType::EnergySkillCoolDown) : 0) + 1;
}

void EnergyAttribute::SetEnergyValue(float bars) {
    // std::clamp needs its low bound not above its high one, so a bar count pushed below zero by a
    // negative attribute is raised to 0.
    EnergyPercent = std::clamp(bars, 0.0f, static_cast<float>(std::max(BarCount(), 0)));
}

void EnergyAttribute::SetEnergyValueShow(float value, float lastValue) {
    if (EnergyBar* gauge = m_energyBar.Get()) gauge->SetEnergy(value);
    CombatRun::Get().SkillBarSetEnergy(value, lastValue, BarCount());
}

void EnergyAttribute::DestroyReadyEffect() {
    if (engine::SceneObject* eff = m_eff.Get()) engine::Destroy(eff);
    m_eff.Reset();
}

void EnergyAttribute::BecomeReady() {
    // AddEnergy comes here on each gain that leaves at least one bar, so the old effect must go
    // first or effects would pile up.
    DestroyReadyEffect();
    if (!m_data.energyeffect().empty())
        if (auto tpl = ResLoader::GetObject(ResLoader::EffectPack, ResLoader::MapPack, m_data.energyeffect())) {
            m_eff = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), &transform());
            if (engine::SceneObject* eff = m_eff.Get()) {
                eff->transform().SetLocalPosition({});
                eff->transform().SetLocalRotation(engine::Quaternion::identity());
            }
        }
    m_energyState = 1;
    CombatRun::Get().SkillBarSetPressState(true, true, EnergyPercent, BarCount());
}

void EnergyAttribute::AddEnergy(float points) {
    if (m_energyState == 2) return;
    const float rate = m_att ? m_att->GetAttribute(AttType::EnergyAddRate) : 0.0f;
    // 30 points at a rate of 0.5 on a gauge of 0.6 give (30 + 15 + 60) / 100 = 1.05 bars; a
    // one-bar gauge clamps that to 1.
    SetEnergyValue((points + rate * points + EnergyPercent * 100) / 100);
    SetEnergyValueShow(EnergyPercent, EnergyPercent);
    if (EnergyPercent >= 1) BecomeReady();
}

void EnergyAttribute::BeHitAddEnergy(float share) {
    if (share > 0) AddEnergy(m_data.hitenergyrate() * share);
}

void EnergyAttribute::StartUseEnergy() {
    if (m_energyState != 1) return;
    m_energyState = 2;
    // Starting at 2.4 bars, the skill ends at 1.4.
    SkillToPercent = std::max(EnergyPercent - 1, 0.0f);
    CombatRun::Get().SkillBarSetPressState(false, true, SkillToPercent, BarCount());
    DestroyReadyEffect();
}

void EnergyAttribute::UseEnergy(float points) {
    if (m_energyState != 2) return;
    SetEnergyValue((EnergyPercent * 100 - points) / 100);
    // The display gets what is left of the bar being spent and the level below it: at 2.0 with an
    // end level of 1.4, that is 0.6 and 1.4.
    SetEnergyValueShow(EnergyPercent - SkillToPercent, SkillToPercent);
    if (EnergyPercent <= SkillToPercent) {
        m_energyState = 0;
        // Puts an overshoot back to the exact end level and picks the next state: 1.4 is ready
        // again at once, 0.4 goes back to charging.
        SetEnergyPercent(SkillToPercent);
    }
}

void EnergyAttribute::SetEnergyPercent(float bars) {
    SetEnergyValue(bars);
    SetEnergyValueShow(EnergyPercent, EnergyPercent);
    DestroyReadyEffect();
    if (EnergyPercent >= 1) {
        BecomeReady();
        return;
    }
    m_energyState = 0;
    CombatRun::Get().SkillBarSetPressState(false, false, EnergyPercent, BarCount());
}

void EnergyAttribute::RemoveEnergyBar() {
    if (EnergyBar* gauge = m_energyBar.Get()) {
        // The EnergyBar may sit deep inside its prefab, so climb to the direct child of this
        // entity and destroy the whole copy.
        engine::Transform* root = &gauge->transform();
        while (root->parent() && root->parent() != &transform()) root = root->parent();
        engine::Destroy(&root->gameObject());
    }
    m_energyBar.Reset();
    DestroyReadyEffect();
}

}  // namespace game

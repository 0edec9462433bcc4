#pragma once
// The hero's energy gauge for the energy skill, counted in bars (1.0 is one full bar; additions
// and costs come in points, 100 to a bar). The gauge holds round(EnergySkillCoolDown) + 1 bars.
// States: 0 charging, 1 ready (at least one bar), 2 in use (the skill spends one bar).
#include <memory>

#include "EnergyAttributeData.pb.h"
#include "core/GameCom.h"
#include "engine/object/Ref.h"

namespace engine {
struct Image;
class SceneObject;
}

namespace game {

class EnergyBar;

class ActorAttribute;

class EnergyAttribute : public GameCom {
public:
    EnergyAttribute() : GameCom(GameComType::EnergyAttribute) {}

    // Removes itself from the entity while the energy skill is locked.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    void GameComStart() override;
    void GameComStop() override { RemoveEnergyBar(); }

    // The gauge's bar count, read afresh from the attributes.
    int BarCount() const;
    // Stores the energy clamped into 0..bar count, without display.
    void SetEnergyValue(float bars);
    void SetEnergyValueShow(float value, float lastValue);
    // Sets the energy directly (hero creation, revive, end of the skill).
    void SetEnergyPercent(float bars);
    // Adds points, scaled by EnergyAddRate; lost while the skill is in use.
    void AddEnergy(float points);
    // Energy from a hit that took share h (0..1) of the life.
    void BeHitAddEnergy(float share);
    // Only when ready: the skill starts spending one bar.
    void StartUseEnergy();
    // Only in use: spends points; at the end level the skill is over.
    void UseEnergy(float points);
    void RemoveEnergyBar();

    const rec::EnergyAttributeData& Data() const { return m_data; }
    // The skill's icon sprite; null when the content has none.
    static std::shared_ptr<const engine::Image> Icon(const rec::EnergyAttributeData& data);
    EnergyBar* Gauge() const;
    int EnergyState() const { return m_energyState; }

    float EnergyPercent = 0;
    float SkillToPercent = 0;  // while in use: where the skill ends (start minus one bar, not below 0)

private:
    void BecomeReady();
    void DestroyReadyEffect();

    rec::EnergyAttributeData m_data;
    engine::Ref<engine::SceneObject> m_eff;
    engine::Ref<EnergyBar> m_energyBar;  // the world gauge above the hero
    int m_energyState = 0;
    engine::Ref<ActorAttribute> m_att;
};

}  // namespace game

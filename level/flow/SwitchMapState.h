#pragma once
// What every map transition does when it starts: grants the left map's experience (with the
// account's experience rate), announces the run change, heals the hero for the clear and for
// each run level gained, and removes every bullet. It keeps the map it leaves alive until the
// transition ends that map.
#include <memory>
#include <vector>

#include "combat/actors/StateBase.h"
#include "engine/object/Ref.h"
#include "level/flow/TransSwitchStep.h"

namespace game {

class GameLevel;
class GameModuleMap;
class LootTrigger;

class SwitchMapState : public StateBase {
public:
    // oldmap may be null (the state left was not a map). level owns this state.
    SwitchMapState(engine::Ref<GameEntity> entity, GameLevel& level, std::shared_ptr<GameModuleMap> oldmap);

    void StateStart() override;

    // Every loot still lying flies to the hero: its pick-up range becomes kLootRange.
    void ClearLoot();
    // Queues for removal every live monster-faction entity (the survivors, summons included).
    static void RemoveSummonMonster();

    TransSwitchStep Step() const { return m_step; }
    int ChooseUiCount() const { return m_chooseuiCount; }
    float Delay() const { return m_delay; }
    static constexpr float kLootRange = 100;

protected:
    std::shared_ptr<GameModuleMap> m_oldmap;
    GameLevel& m_gamelevel;
    TransSwitchStep m_step = TransSwitchStep::Null;
    int m_oldlv = 0;
    float m_delay = 0;
    int m_chooseuiCount = 0;
    std::vector<engine::Ref<LootTrigger>> m_loots;

private:
    void Heal(float amount);
};

}  // namespace game

#pragma once
// A monster that splits: at the window's start frame the caster is stripped to its faction and
// attributes and hidden, and splitCount smaller monsters appear on a ring of radius splitRaido
// around it where the navigation mesh allows, each a piece of the caster's faction group: when
// the last piece dies, the caster's death outcome runs. When no piece could be made (splitCount
// not above 0, or no navigation mesh near any spot) the caster's death outcome runs at once, so
// a hidden caster never keeps a wave from clearing.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class MonsterSplitData;
}

namespace game {

class GameEntity;

class MonsterSplit : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    static constexpr float kNavSlack = 0.1f;

private:
    void Split();
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::MonsterSplitData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game

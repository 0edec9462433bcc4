#pragma once
// The reward of one player level gained in a run: item record 20035 with parameter 5. One
// transaction per level gained.
#include "data/transactions/DataAction.h"

namespace game {

class HeroLevelUpAction : public DataAction {
public:
    static constexpr int kRewardItemId = 20035;

    HeroLevelUpAction(int level, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    int m_level;  // the player level being rewarded
};

}  // namespace game

#pragma once
// One authored AI state of a monster: its candidate skills and the rule that picks one each time
// the state is entered.
#include "ActorAiData.pb.h"

namespace game {

class GameEntity;

class AiState {
public:
    explicit AiState(const rec::AiStateData& data) : m_data(data) {}
    // The picked skill id, or -1: List walks the skills in order, Random draws by weight (a draw
    // equal to the total picks nothing), HpPercent takes the first skill whose threshold lies
    // strictly below the entity's life in whole percent, else the last one.
    int GetSkill(const GameEntity& entity);

private:
    int PickList();
    int PickRandom() const;
    int PickHpPercent(const GameEntity& entity) const;

    rec::AiStateData m_data;
    int m_useindex = 0;
};

}  // namespace game

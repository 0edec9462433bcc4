#pragma once
// A component of monster templates that strips its entity when the entity starts: Single removes
// only this component, Split every gameplay component but the attributes and the life (what a
// split-off body keeps). Its step, frame update and stop do nothing.
#include <optional>

#include "MonsterSystemData.pb.h"
#include "core/GameCom.h"

namespace game {

class MonsterSystem : public GameCom {
public:
    MonsterSystem() : GameCom(GameComType::MonsterSystem) {}

    // Keeps a copy of the record; a record of another kind reads as Single.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    void GameComStart() override;

    rec::MonsterSystemData::MonsterSystemType Type() const { return m_data.monstersystemtype(); }

private:
    rec::MonsterSystemData m_data;
};

}  // namespace game

#pragma once
// One pending spawn: waits its delay, shows the warning and transfer effects (or none), then
// creates the monster and hands it to its spawner. Owned by that spawner, which outlives it.
#include <string>

#include "GameModeConfig.pb.h"
#include "engine/math/Vector3.h"
#include "level/waves/MonsterLoadInfor.h"

namespace game {

class MonsterLoader;

class MLoader {
public:
    enum class LoadMonsterStep : int { NoStart = 0, Start = 1, ShowTrans = 2, LoadMonster = 3, End = 4 };

    // Seconds between the warning effect and the transfer effect.
    static constexpr float kTransSeconds = 0.5f;

    MLoader(std::string name, engine::Vector3 pos, MonsterLoadInfor infor, float delaySeconds, MonsterLoader& loader);

    // One logic step of dt seconds.
    void Update(float dt);

    const std::string monsterName;
    const engine::Vector3 loadPos;
    const MonsterLoadInfor monsterLoadInfor;

    LoadMonsterStep Step() const { return m_step; }
    float Delay() const { return m_delay; }

private:
    void StartStep();
    void ShowTransStep(float dt);
    void CreateStep();

    LoadMonsterStep m_step = LoadMonsterStep::NoStart;
    float m_delay;
    MonsterLoader& m_monsterLoader;
};

}  // namespace game

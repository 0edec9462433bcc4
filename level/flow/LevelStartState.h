#pragma once
// The first state of a level: prepares the run's first map, places the hero after a delay and,
// on a fresh run (map index 0), shows the energy-skill introduction when it is due and the start
// buff choice, waiting for each to close; then hands over to the map. A resumed run skips both
// screens. An introduction that cannot open is given up with a log line.
#include "GameModeConfig.pb.h"
#include "combat/actors/StateBase.h"

namespace game {

class GameLevel;

class LevelStartState : public StateBase {
public:
    // level owns this state and outlives it.
    LevelStartState(engine::Ref<GameEntity> entity, rec::LevelStartStateData data, GameLevel& level);

    // Prepares the first map and snaps the camera rig to its hero start.
    void StateStart() override;
    void StateUpdate(float dt) override;
    void StateEnd() override { IsEnd = true; }

    int Step() const { return m_step; }

    rec::LevelStartStateData levelStartStateData;

private:
    void PlaceHero();
    void WaitForScreens();

    GameLevel& m_gamelevel;
    int m_step = 0;
    float m_delay = 0;
    bool m_introAsked = false;  // the energy-skill introduction was pushed once
};

}  // namespace game

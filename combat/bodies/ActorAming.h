#pragma once
// Where the hero aims: one direction, written when a skill is started from outside and refreshed
// from the player's commands whenever a look effect asks, so the hero keeps aiming where the last
// command pointed after the command has ended. It chooses no targets.
#include "combat/actors/IAimReceiver.h"
#include "core/CommandType.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"

namespace game {

class ActorAming : public GameCom, public IAimReceiver {
public:
    ActorAming() : GameCom(GameComType::ActorAming) {}

    void SetDir(engine::Vector3 dir) override { m_dir = dir; }
    // While the player's command of that kind is open or closing, its direction (x, y) becomes
    // the aim (x, 0, y); the aim is returned in every case.
    engine::Vector3 GetAmingDir(CommandType commandType);

private:
    engine::Vector3 m_dir;
};

}  // namespace game

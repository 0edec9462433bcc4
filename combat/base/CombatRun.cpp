#include "combat/base/CombatRun.h"

#include "engine/log/Log.h"

namespace game {
namespace {
std::shared_ptr<CombatRun>& current() {
    static std::shared_ptr<CombatRun> r = std::make_shared<CombatRun>();
    return r;
}
std::string Pos(engine::Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

// The reference does not share ownership: after Install it dangles unless someone else still owns
// the old object, so fetch it anew for each use.
CombatRun& CombatRun::Get() { return *current(); }

void CombatRun::Install(std::shared_ptr<CombatRun> run) { current() = run ? std::move(run) : std::make_shared<CombatRun>(); }

void CombatRun::LoadLoot(MonsterPower power, EntityGroupType killer, engine::Vector3 pos, float round) {
    engine::Log("loot: drop request for monster power " + std::to_string(static_cast<int>(power)) + " at " + Pos(pos) +
                " for group " + std::to_string(static_cast<int>(killer)) + ", radius " + std::to_string(round));
}

void CombatRun::LoadConsume(MonsterPower power, EntityGroupType, engine::Vector3 pos) {
    engine::Log("loot: potion request for monster power " + std::to_string(static_cast<int>(power)) + " at " + Pos(pos));
}

void CombatRun::OpenReviveScreen(engine::Vector3 pos, float energy) {
    engine::Log("screen: revive offer at " + Pos(pos) + " with energy " + std::to_string(energy));
}

void CombatRun::OpenFailureScreen() { engine::Log("screen: run failed"); }

void CombatRun::SkillBarSetPressState(bool canPress, bool, float energy, int bars) {
    engine::Log(std::string("hud: energy skill ") + (canPress ? "ready" : "not ready") + ", energy " + std::to_string(energy) +
                " of " + std::to_string(bars) + " bars");
}

}  // namespace game

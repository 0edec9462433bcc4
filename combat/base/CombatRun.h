#pragma once
// What combat needs from the run, the loot and the screens, all of which live in layers above it
// (player data, level, screen framework). Those layers install their implementation at start-up.
// This base class is the stand-in used until then: it keeps the run's death counters in memory,
// answers "no loot pool, no death energy", and writes a log line where a screen would open.
#include <memory>
#include <optional>
#include <string>

#include "combat/base/MonsterPower.h"
#include "core/EntityGroupType.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
struct Image;
class Transform;
}

namespace game {

class CombatRun {
public:
    virtual ~CombatRun() = default;

    // The installed implementation, or the stand-in.
    static CombatRun& Get();
    // Installs an implementation; null restores a fresh stand-in.
    static void Install(std::shared_ptr<CombatRun> run);

    // --- The run's death counters ---
    virtual int PassiveReviveCount() const { return m_passiveReviveCount; }
    virtual void SetPassiveReviveCount(int v) { m_passiveReviveCount = v; }
    virtual int ReviveCount() const { return m_reviveCount; }
    virtual void SetReviveCount(int v) { m_reviveCount = v; }
    // The share of the hero's life lost, as the run stores it (0 is full life).
    virtual void SetLifeLost(float share) { m_lifeLost = share; }
    virtual float LifeLost() const { return m_lifeLost; }
    virtual void AddKillAnyMonster() { ++m_kills; }
    virtual int KillAnyMonsterNum() const { return m_kills; }

    // --- Progress ---
    // Whether the energy skill is unlocked (the energy gauge removes itself otherwise). The
    // stand-in answers the value set here (unlocked unless told otherwise).
    virtual bool ActorSkillIsUnLock() const { return m_energySkillUnlocked; }
    void SetActorSkillIsUnLock(bool v) { m_energySkillUnlocked = v; }

    // --- Loot ---
    // A dead monster's drops (the loot pool of its rank, the potions) where it died, picked up by
    // the killer's faction. The stand-in logs the request.
    virtual void LoadLoot(MonsterPower power, EntityGroupType killer, engine::Vector3 pos, float round);
    virtual void LoadConsume(MonsterPower power, EntityGroupType killer, engine::Vector3 pos);
    // Energy points the game mode grants for a monster of this rank; nothing when none.
    virtual std::optional<float> MonsterDeadEnergy(MonsterPower) const { return std::nullopt; }

    // --- Screens ---
    virtual void OpenReviveScreen(engine::Vector3 pos, float energy);
    virtual void OpenFailureScreen();
    virtual void DamageScreen() {}
    // The type of the screen on top of the current scene's stack; nothing when no screen is open.
    virtual std::optional<int> TopUIType() const { return std::nullopt; }
    // The run HUD's energy-skill button; the stand-in logs press-state changes only. A null icon
    // means the content has no picture for the skill.
    virtual void SkillBarSetSkill(const std::string&, std::shared_ptr<const engine::Image>, int) {}
    virtual void SkillBarSetEnergy(float, float, int) {}
    virtual void SkillBarSetPressState(bool canPress, bool lit, float energy, int bars);
    // The run HUD's transform that widgets following the world (the reload bar) live under; the
    // stand-in has no HUD.
    virtual engine::Transform* HudTransform() const { return nullptr; }
    // A world point as a local point of the HUD rectangle parent (through the game and UI
    // cameras); nothing without cameras.
    virtual std::optional<engine::Vector2> WorldToHudPoint(engine::Vector3, const engine::Transform&) const {
        return std::nullopt;
    }
    // Localised text by id; the stand-in answers the id itself.
    virtual std::string Text(int id) const { return std::to_string(id); }

private:
    int m_passiveReviveCount = 0;
    int m_reviveCount = 0;
    float m_lifeLost = 0;
    int m_kills = 0;
    bool m_energySkillUnlocked = true;
};

}  // namespace game

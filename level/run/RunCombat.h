#pragma once
// What combat asks of the run, answered from the run's snapshot, the game mode and the account:
// the death counters live in the run data, the energy skill is unlocked by the progress record,
// dead monsters drop their rank's pool and the potions as loot to pick up, kills grant the mode's
// energy, and texts come from the language table. The red damage flash, the top screen's type
// and the layer for world-anchored HUD items come from the scene's screen manager. The revive,
// failure and skill-button calls keep the base class's behaviour here; the run screens derive
// from this class to answer them (RunScreensCombat).
#include <string>
#include <vector>

#include "combat/base/CombatRun.h"

namespace rec {
class GameModeData;
class Item;
class LootPoor;
}  // namespace rec

namespace game {

class GameData;

class RunCombat : public CombatRun {
public:
    int PassiveReviveCount() const override;
    void SetPassiveReviveCount(int v) override;
    int ReviveCount() const override;
    void SetReviveCount(int v) override;
    void SetLifeLost(float share) override;
    float LifeLost() const override;
    void AddKillAnyMonster() override;
    int KillAnyMonsterNum() const override;
    // The progress record's answer once a sign-in loaded it; before that, the base's value (runs
    // started without a record, such as the test scenes, keep the skill).
    bool ActorSkillIsUnLock() const override;

    // The rank's pool, rolled with the account's loot luck; gold scaled by the chapter and the
    // account's gold rate; each item dropped as loot for the killer's faction.
    void LoadLoot(MonsterPower power, EntityGroupType killer, engine::Vector3 pos, float round) override;
    // The mode's potion pool, rolled with the account's potion rate; no gold scaling.
    void LoadConsume(MonsterPower power, EntityGroupType killer, engine::Vector3 pos) override;
    std::optional<float> MonsterDeadEnergy(MonsterPower power) const override;
    std::string Text(int id) const override;
    // The red flash of the scene's screen manager.
    void DamageScreen() override;
    std::optional<int> TopUIType() const override;
    // The screen manager's layer for world-anchored HUD items.
    engine::Transform* HudTransform() const override;
    // Through the game camera onto the HUD rectangle; nothing behind the camera or without one.
    std::optional<engine::Vector2> WorldToHudPoint(engine::Vector3 world, const engine::Transform& parent) const override;

    // Puts one item into the world as loot at pos (public for the map switch and tests); false
    // when its record has no loot model.
    static bool DropItem(const rec::Item& item, EntityGroupType picker, engine::Vector3 pos, float round,
                         const char* missingLine);

private:
    static GameData* Run();
    static const rec::GameModeData* Mode();
    static void Drop(const std::vector<std::shared_ptr<rec::Item>>& items, EntityGroupType picker, engine::Vector3 pos,
                     float round, const char* missingLine);
};

}  // namespace game

#pragma once
// The run buff table (asset "BuffDataConfig"), loaded on first use and kept for the process; it
// owns its entries, so the entry pointers it hands out stay valid while it lives. It answers which
// entries a run may be offered and draws offers; only the screens that grant a buff change the
// run's taken list (GameData.buffIds).
#include <memory>
#include <vector>

#include "WeaponData.pb.h"
#include "ui/run/BuffData.h"

namespace game {

class GameData;

class BuffDataConfig {
public:
    using BuffList = std::vector<const BuffData*>;
    // The entry the first run's movement tutorial places at offer position 1.
    static constexpr int kTutorialBuffId = 10;

    // Loads the table on the first call; a missing or unreadable table logs one error and is empty.
    static BuffDataConfig& GetIns();

    // The entry with that id, or null.
    const BuffData* GetBuffDataByID(int id) const;
    // The static part of the candidate rule: chapter, offer kind and gun.
    static bool BuffIsAdd(const BuffData& data, int lvgroup, rec::WeaponData::WeaponType wptype,
                          rec::BuffData::BuffRandomType buffRandomType);
    // The entries the run may be offered, in table order (BuffIsAdd plus the take limit).
    BuffList GetCanRandomBuff(const GameData& gamedata, rec::WeaponData::WeaponType weapontype,
                              rec::BuffData::BuffRandomType buffRandomType) const;
    // An offer of at most count candidates in table order, drawn with DataRandom. During the
    // first run before the movement tutorial is done, entry 10 is held out of the draw and put
    // at position 1 instead, when the offer has a position 1 and the table has an entry 10.
    BuffList GetRandomBuff(int count, const GameData& gamedata, rec::WeaponData::WeaponType weapontype,
                           rec::BuffData::BuffRandomType buffRandomType) const;
    // The entries of the current run's taken ids in taking order; unknown ids are left out.
    BuffList GetGameBuffDataList() const;

    size_t Count() const { return m_datas.size(); }

    // The current gun of the game root's player; MachineGun without a player or a gun.
    static rec::WeaponData::WeaponType PlayerWeaponType();

    // --- Tests and tools ---
    static void SetTable(const rec::BuffDataConfig& table);
    static void Reset();

private:
    explicit BuffDataConfig(const rec::BuffDataConfig& table);
    // Whether the movement tutorial is still due for this run (step not done, run level 0).
    static bool TutorialDue(const GameData& gamedata);

    std::vector<std::unique_ptr<BuffData>> m_datas;
};

}  // namespace game

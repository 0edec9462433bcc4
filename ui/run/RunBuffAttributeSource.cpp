/*
 * Turns the current run's list of taken buff ids into attribute pairs by looking each id up in the
 * buff table, and yields an empty list when no run is chosen.
 */
#include "ui/run/RunBuffAttributeSource.h"

#include <algorithm>

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "ui/run/BuffDataConfig.h"

namespace game {

std::vector<std::pair<AttType, float>> RunBuffAttributeSource::RunAttBuffs() const {
    std::vector<std::pair<AttType, float>> out;
    if (!GameMain::Exists() || !GameMain::GetIns().ChooseGameData) return out;
    const BuffDataConfig& table = BuffDataConfig::GetIns();
    for (int id : GameMain::GetIns().ChooseGameData->Data().buffids()) {
        // Ids missing from the table and buffs of other kinds are skipped. An id taken twice adds
        // its pairs twice. With three types and two values, n is 2 and the third type is dropped.
        const BuffData* d = table.GetBuffDataByID(id);
        if (!d || d->Record().bufftype() != rec::BuffData::AttBuff) continue;
        const rec::BuffData& r = d->Record();
        // Types without a value (a short value list) contribute nothing.
        int n = std::min(r.atttypes_size(), r.attvalues_size());
        for (int i = 0; i < n; ++i) out.emplace_back(static_cast<AttType>(r.atttypes(i)), r.attvalues(i));
    }
    return out;
}

void RunBuffAttributeSource::Install() { HeroAttributeSource::Install(std::make_shared<RunBuffAttributeSource>()); }

}  // namespace game

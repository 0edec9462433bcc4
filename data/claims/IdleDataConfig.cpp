/*
 * Loads the idle reward table on first use and picks the row for a cleared level. A missing table
 * is replaced by an empty one and kept, so lookups then give a default row.
 */
#include "data/claims/IdleDataConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<IdleDataConfig>& Slot() {
    static std::unique_ptr<IdleDataConfig> ins;
    return ins;
}

}  // namespace

IdleDataConfig& IdleDataConfig::GetIns() {
    std::unique_ptr<IdleDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::IdleDataConfig> table =
            ResLoader::GetData<rec::IdleDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::IdleConfig);
        if (!table) {
            engine::LogWarning("IdleConfig: the idle reward table is missing; it reads as empty");
            table = std::make_shared<const rec::IdleDataConfig>();
        }
        slot.reset(new IdleDataConfig(std::move(table)));
    }
    return *slot;
}

rec::IdleData IdleDataConfig::GetIdleDataByClearLevel(int level) const {
    rec::IdleData row;
    // Rows must be sorted by rising level, since the search stops at the first higher one. With
    // rows for 1, 5 and 10, level 7 gives the row for 5, and level 0 gives a default row.
    for (const rec::IdleData& d : m_table->idledatas()) {
        if (d.level() > level) break;
        row = d;
    }
    // Returned by value, so the row stays valid after SetTable or Reset.
    return row;
}

void IdleDataConfig::SetTable(rec::IdleDataConfig table) {
    Slot().reset(new IdleDataConfig(std::make_shared<const rec::IdleDataConfig>(std::move(table))));
}

void IdleDataConfig::Reset() { Slot().reset(); }

}  // namespace game

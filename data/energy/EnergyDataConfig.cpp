/*
 * Keeps the one energy table of the process in a function-local slot, which GetIns fills when
 * empty, SetTable overwrites and Reset empties.
 */
#include "data/energy/EnergyDataConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<EnergyDataConfig>& Slot() {
    static std::unique_ptr<EnergyDataConfig> ins;
    return ins;
}

}  // namespace

EnergyDataConfig& EnergyDataConfig::GetIns() {
    std::unique_ptr<EnergyDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::EnergyDataConfig> table =
            ResLoader::GetData<rec::EnergyDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::EnergyConfig);
        if (!table) engine::LogError("EnergyConfig: the energy table is missing; energy cannot be paid or regenerated");
        // The instance is made even without a table, so the load is not tried again before a
        // Reset; energyData then answers null.
        slot.reset(new EnergyDataConfig(std::move(table)));
    }
    return *slot;
}

void EnergyDataConfig::SetTable(rec::EnergyDataConfig table) {
    Slot().reset(new EnergyDataConfig(std::make_shared<const rec::EnergyDataConfig>(std::move(table))));
}

void EnergyDataConfig::Reset() { Slot().reset(); }

}  // namespace game

#pragma once
// The energy table (asset "EnergyConfig"): the regeneration cap, the seconds per regenerated
// point and the price of a level start. Loaded on first use and kept; a table without an energy
// record holds an empty one (all 0).
#include <memory>

#include "EnergyDataConfig.pb.h"

namespace game {

class EnergyDataConfig {
public:
    static EnergyDataConfig& GetIns();

    // Null when the table could not be loaded.
    const rec::EnergyData* energyData() const { return m_table ? &m_table->energydata() : nullptr; }

    // --- Tests and tools ---
    static void SetTable(rec::EnergyDataConfig table);
    static void Reset();

private:
    explicit EnergyDataConfig(std::shared_ptr<const rec::EnergyDataConfig> table) : m_table(std::move(table)) {}
    std::shared_ptr<const rec::EnergyDataConfig> m_table;
};

}  // namespace game

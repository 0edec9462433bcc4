#pragma once
// The global loot tables (configuration record "LootDataConfig"), loaded on first use and kept
// for the process; a drop pool names a table by its position in the list. A missing record logs
// once and reads as no tables, so every draw gives nothing.
#include <memory>

#include "LootDataConfig.pb.h"

namespace game {

class LootDataConfig {
public:
    static LootDataConfig& GetIns();

    int Count() const { return m_table->levelloots_size(); }
    // The table at that position, or null.
    const rec::LootData* GetLootData(int index) const;

    // A position drawn by weight: r uniform in [0, total) (0 when the total is 0), and the first
    // position whose weight is above what is left of r wins; -1 when none does (no item has a
    // positive weight). Only positions present in both lists count; negative weights count as 0.
    static int GetRandomIndex(const rec::LootData& loot);

    // --- Tests and tools ---
    static void SetTable(rec::LootDataConfig table);
    static void Reset();

private:
    explicit LootDataConfig(std::shared_ptr<const rec::LootDataConfig> table) : m_table(std::move(table)) {}
    std::shared_ptr<const rec::LootDataConfig> m_table;
};

}  // namespace game

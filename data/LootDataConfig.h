#pragma once
// The global loot tables (asset "LootDataConfig"), loaded on first use and kept; a drop pool
// names a table by its position. Stand-in of the level layer's loot tables, with their
// interface, until that layer is built: only the weighted draw the chests need is here.
#include <memory>

#include "LootDataConfig.pb.h"

namespace game {

class LootDataConfig {
public:
    static LootDataConfig& GetIns();

    int Count() const { return m_table->levelloots_size(); }
    // The table at that position, or null.
    const rec::LootData* GetLootData(int index) const;

    // A position drawn by weight among the table's items; -1 when no item has a positive weight.
    // Negative weights count as 0.
    static int GetRandomIndex(const rec::LootData& loot);

    // --- Tests and tools ---
    static void SetTable(rec::LootDataConfig table);
    static void Reset();

private:
    explicit LootDataConfig(std::shared_ptr<const rec::LootDataConfig> table) : m_table(std::move(table)) {}
    std::shared_ptr<const rec::LootDataConfig> m_table;
};

}  // namespace game

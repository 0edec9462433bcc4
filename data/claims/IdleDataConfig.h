#pragma once
// The idle reward table (asset "IdleConfig"): rows per cleared-level threshold, in rising order
// of level. Loaded on first use and kept; a missing table reads as no rows. The idle reward
// itself is not defined yet; this holds its table format.
#include <memory>

#include "IdleDataConfig.pb.h"

namespace game {

class IdleDataConfig {
public:
    static IdleDataConfig& GetIns();

    const rec::IdleDataConfig& Config() const { return *m_table; }
    // The last row before the first row whose level exceeds level; an empty row when already
    // the first one does (or there are none).
    rec::IdleData GetIdleDataByClearLevel(int level) const;

    // --- Tests and tools ---
    static void SetTable(rec::IdleDataConfig table);
    static void Reset();

private:
    explicit IdleDataConfig(std::shared_ptr<const rec::IdleDataConfig> table) : m_table(std::move(table)) {}
    std::shared_ptr<const rec::IdleDataConfig> m_table;
};

}  // namespace game

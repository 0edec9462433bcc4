#pragma once
// The dispatch table (asset "DispatchTaskDataConfig"): the configured dispatch tasks in display
// order and the reward scaling and extra bonus per count of cleared normal chapters. Loaded on
// first use and kept for the process; its records are never changed. The first use with a loaded
// progress record also reconciles the record's saved tasks with the configured ones.
#include <memory>

#include "DispatchTask.pb.h"

namespace game {

class PrefileData;

class DispatchTaskDataConfig {
public:
    // Loaded on first use; reconciles the saved tasks once a progress record is loaded.
    static DispatchTaskDataConfig& GetIns();
    // Reconciles the saved tasks again (nothing calls it in the game).
    void Init();

    const rec::DispatchTaskDataConfig& Config() const { return *m_table; }
    int extraBonusVedioScale() const { return m_table->extrabonusvedioscale(); }
    // The first configured task with that id, or null.
    const rec::DispatchTaskData* GetDispatchTaskDataByID(int id) const;
    // The bonus record for a count of cleared normal chapters. A count without its own record
    // uses the record with the highest clearChapter below it (logged); null when there is none.
    const rec::DispatchTaskExtraBonusData* GetDispatchTaskExtraBonusDataByClearLevel(int clearLevel) const;
    // The record for the loaded progress record's cleared normal chapters (0 before a sign-in).
    const rec::DispatchTaskExtraBonusData* GetDispatchTaskExtraBonusDataByClearLevel() const;

    // --- Tests and tools ---
    // Replaces the table; the saved tasks are reconciled at the next GetIns.
    static void SetTable(rec::DispatchTaskDataConfig table);
    static void Reset();

private:
    explicit DispatchTaskDataConfig(std::shared_ptr<const rec::DispatchTaskDataConfig> table)
        : m_table(std::move(table)) {}
    // Drops saved tasks that are no longer configured and appends the configured ones that are
    // missing, in configuration order. Does not save: the next write carries the changes.
    void LoadDispatchTaskDatas(PrefileData& record);

    std::shared_ptr<const rec::DispatchTaskDataConfig> m_table;
    bool m_reconciled = false;
};

}  // namespace game

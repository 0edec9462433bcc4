/*
 * Keeps the dispatch table in one instance made on first use, and brings the player's saved tasks
 * in line with it. GetIns fills the slot if it is empty and, once a record is loaded, has Init
 * reconcile the list: saved tasks without a row are removed, and rows without a saved task get a
 * new entry. The reconciled flag belongs to the instance, so replacing the instance starts this
 * over. The lookups scan the rows in table order.
 */
#include "data/dispatch/DispatchTaskDataConfig.h"

#include <algorithm>

#include "core/ResLoader.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<DispatchTaskDataConfig>& Slot() {
    static std::unique_ptr<DispatchTaskDataConfig> ins;
    return ins;
}

}  // namespace

DispatchTaskDataConfig& DispatchTaskDataConfig::GetIns() {
    std::unique_ptr<DispatchTaskDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::DispatchTaskDataConfig> table = ResLoader::GetData<rec::DispatchTaskDataConfig>(
            ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::DispatchTaskDataConfig);
        if (!table) {
            engine::LogError("DispatchTaskDataConfig: the dispatch table is missing; no dispatch task is offered");
            // An empty table keeps m_table non-null, which the lookups rely on.
            table = std::make_shared<const rec::DispatchTaskDataConfig>();
        }
        slot.reset(new DispatchTaskDataConfig(std::move(table)));
    }
    // A first use before any sign-in must not leave the player's tasks unreconciled for good.
    if (!slot->m_reconciled && PrefileData::IsLoaded()) slot->Init();
    return *slot;
}

void DispatchTaskDataConfig::Init() {
    // Leaves the flag unset, so a later GetIns tries again once a record is there.
    if (!PrefileData::IsLoaded()) return;
    // Set before the load, so a GetIns call made during it does not start Init again.
    m_reconciled = true;
    LoadDispatchTaskDatas(*PrefileData::GetIns());
}

void DispatchTaskDataConfig::LoadDispatchTaskDatas(PrefileData& record) {
    auto* saved = record.Data().mutable_dispatchtasklist();
    // Kept tasks stay in their order and new ones go to the end: saved ids 1, 2, 3 against rows 1,
    // 3, 4 become 1, 3, 4.
    auto gone = std::remove_if(saved->begin(), saved->end(),
                               [this](const rec::DispatchTask& t) { return !GetDispatchTaskDataByID(t.id()); });
    saved->erase(gone, saved->end());
    const DateTime now = DateTime::Now();
    for (const rec::DispatchTaskData& data : m_table->dispatchtaskdatas()) {
        // Also sees the entries added by this loop, so an id repeated in the table gets one saved
        // task.
        bool present = std::any_of(saved->begin(), saved->end(), [&](const rec::DispatchTask& t) { return t.id() == data.id(); });
        if (present) continue;
        rec::DispatchTask* task = saved->Add();
        task->set_id(data.id());
        task->set_state(0);
        task->set_timing(now.AddDays(-1).ToText());  // its cooldown counts as over
        task->set_rewardcount(0);
        // The bonus is due from now; a cooldown task resets the time all of them share.
        if (data.tasktype() == rec::HaveCD)
            record.Data().set_dispatchtaskextratime(now.ToText());
        else
            task->set_extratime(now.ToText());
    }
}

const rec::DispatchTaskData* DispatchTaskDataConfig::GetDispatchTaskDataByID(int id) const {
    for (const rec::DispatchTaskData& d : m_table->dispatchtaskdatas())
        if (d.id() == id) return &d;
    return nullptr;
}

// Falls back to the closest lower record, whatever the row order: with records for 1, 3 and 6,
// five cleared chapters use 3, and none cleared gives null. Only an exact match returns without a
// warning.
const rec::DispatchTaskExtraBonusData* DispatchTaskDataConfig::GetDispatchTaskExtraBonusDataByClearLevel(int clearLevel) const {
    const rec::DispatchTaskExtraBonusData* below = nullptr;
    for (const rec::DispatchTaskExtraBonusData& d : m_table->dispatchtaskextrabonusdatas()) {
        if (d.clearchapter() == clearLevel) return &d;
        if (d.clearchapter() < clearLevel && (!below || d.clearchapter() > below->clearchapter())) below = &d;
    }
    engine::LogWarning("DispatchTaskDataConfig: no extra-bonus record for " + std::to_string(clearLevel) +
                       " cleared chapters; " +
                       (below ? "using the one for " + std::to_string(below->clearchapter()) : std::string("none applies")));
    return below;
}

const rec::DispatchTaskExtraBonusData* DispatchTaskDataConfig::GetDispatchTaskExtraBonusDataByClearLevel() const {
    // Without a loaded record the player counts as having cleared nothing.
    int cleared = PrefileData::IsLoaded() ? PrefileData::GetIns()->GetClearLevel(0) : 0;
    return GetDispatchTaskExtraBonusDataByClearLevel(cleared);
}

// Destroys the previous instance, so references and row pointers taken from it must not be used
// afterwards.
void DispatchTaskDataConfig::SetTable(rec::DispatchTaskDataConfig table) {
    Slot().reset(new DispatchTaskDataConfig(std::make_shared<const rec::DispatchTaskDataConfig>(std::move(table))));
}

// The next GetIns loads the table from the asset again.
void DispatchTaskDataConfig::Reset() { Slot().reset(); }

}  // namespace game

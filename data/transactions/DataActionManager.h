#pragma once
// The transaction runner, one per process: a component on its own object "DataActionManager",
// kept across scene loads, so a transaction started in one scene completes its effects in the
// next. It keeps at most one pending transaction per calling object, runs each accepted one as a
// frame-stepped task, and calls back only while the caller exists.
//
// A transaction's first part runs inside AddAction; its later parts run once per frame in the
// tasks phase. Its callback comes at the earliest in the next frame, never inside AddAction.
// Transactions of different callers run side by side, interleaved frame by frame. Whatever way a
// transaction's routine ends (also by an exception, which is logged), its pending entry goes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/task/Task.h"

namespace game {

class DataActionManager : public engine::Component {
public:
    // Created on first use.
    static DataActionManager& GetIns();

    // Accepts the transaction and runs its first part, or drops it silently when a transaction
    // of the same live calling object is still pending (the dropped one never runs and never
    // calls back). A transaction without a caller always runs and never calls back. True when
    // accepted.
    bool AddAction(std::shared_ptr<DataAction> action);
    // Drops the pending entries whose calling object no longer exists (their routines go on).
    void ClearEmptyAction();
    // Listed transactions whose routine has not ended (entries of gone callers leave the list at
    // the next clean-up).
    size_t PendingCount() const;

private:
    struct Entry {
        std::shared_ptr<DataAction> action;
        uint64_t caller;  // the caller's id at acceptance; 0 for none
    };
    static uint64_t Key(const engine::Ref<engine::SceneObject>& caller);
    engine::Task Run(std::shared_ptr<DataAction> action, uint64_t caller);
    void Finish(DataAction& action, uint64_t caller);
    // The clean-up, at most once per frame: finished entries and entries of gone callers leave.
    void Sweep(bool always);

    std::vector<Entry> m_actions;                 // in order of acceptance
    std::unordered_set<uint64_t> m_pendingCallers;  // callers with a transaction running
    long m_sweptFrame = -1;
};

}  // namespace game

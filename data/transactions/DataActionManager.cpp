/*
 * Runs transactions as tasks and admits one at a time per calling object. AddAction registers the
 * entry and the caller's key, Run awaits the routine and then the callback, and Finish releases
 * both. Two records are kept: m_pendingCallers decides admission, while m_actions is the list that
 * Sweep trims and PendingCount reads.
 */
#include "data/transactions/DataActionManager.h"

#include <exception>

#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

engine::Ref<DataActionManager> g_ins;

}  // namespace

DataActionManager& DataActionManager::GetIns() {
    if (DataActionManager* m = g_ins.Get()) return *m;
    engine::SceneObject* obj = engine::SceneObject::Create("DataActionManager");
    engine::DontDestroyOnLoad(*obj);
    DataActionManager* m = obj->AddComponent<DataActionManager>();
    g_ins = m;
    return *m;
}

uint64_t DataActionManager::Key(const engine::Ref<engine::SceneObject>& caller) {
    if (!caller) return 0;  // no caller, or one already gone: it matches nothing
    engine::ObjectId id = caller.Id();
    // The slot fills the upper half and the generation the lower: slot 3, generation 2 gives
    // 0x300000002.
    return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

bool DataActionManager::AddAction(std::shared_ptr<DataAction> action) {
    if (!action || action->m_pending) return false;  // a transaction runs once at a time
    Sweep(false);
    uint64_t caller = Key(action->callObject);
    if (caller != 0 && m_pendingCallers.count(caller)) return false;
    // Registered before Start, because the first part of the routine runs inside it and may itself
    // call AddAction for the same caller.
    if (caller != 0) m_pendingCallers.insert(caller);
    action->m_pending = true;
    m_actions.push_back(Entry{action, caller});
    engine::TaskHandle run = engine::Tasks::Start(*this, Run(action, caller));
    if (run.Id() == 0) Finish(*action, caller);  // refused: the runner's object is not active
    return true;
}

void DataActionManager::ClearEmptyAction() { Sweep(true); }

size_t DataActionManager::PendingCount() const {
    size_t n = 0;
    for (const Entry& e : m_actions)
        if (e.action->m_pending) ++n;
    return n;
}

// Holding the shared pointer by value keeps the transaction alive to the end of its routine, even
// after Sweep has dropped its entry.
engine::Task DataActionManager::Run(std::shared_ptr<DataAction> action, uint64_t caller) {
    long started = engine::Time::frameCount();
    // Exceptions stop here so that Finish is still reached; otherwise the caller would stay in
    // m_pendingCallers and its later transactions would be dropped.
    try {
        co_await action->DoAction();
    } catch (const std::exception& ex) {
        engine::LogError(std::string("transaction stopped by an error: ") + ex.what());
    } catch (...) {
        engine::LogError("transaction stopped by an unknown error");
    }
    // A routine that ended inside AddAction still calls back only from the next frame on.
    if (engine::Time::frameCount() == started) co_await engine::NextFrame();
    if (action->callObject && action->callback) {
        try {
            // The caller still counts as pending here, so a transaction added for it from inside
            // the callback is dropped.
            action->callback(*action);
        } catch (const std::exception& ex) {
            engine::LogError(std::string("transaction callback failed: ") + ex.what());
        } catch (...) {
            engine::LogError("transaction callback failed");
        }
    }
    Finish(*action, caller);
}

void DataActionManager::Finish(DataAction& action, uint64_t caller) {
    action.m_pending = false;
    // Uses the key taken at acceptance, since Key would return 0 for a caller destroyed in the
    // meantime.
    if (caller != 0) m_pendingCallers.erase(caller);
    Sweep(false);
}

void DataActionManager::Sweep(bool always) {
    long frame = engine::Time::frameCount();
    if (!always && frame == m_sweptFrame) return;
    m_sweptFrame = frame;
    std::erase_if(m_actions, [](const Entry& e) {
        if (!e.action->m_pending) return true;
        // Key 0 marks an entry accepted without a live caller; its callObject is empty from the
        // start, so it has to stay until it finishes.
        return e.caller != 0 && !e.action->callObject;
    });
}

}  // namespace game

/*
 * Credits the energy regenerated since the record's restore time. The constructor copies the
 * table's energy record; DoAction fetches the time, turns the elapsed seconds into points and
 * restarts the clock. reslt tells that the run got through, m_restorScucess that at least one
 * period had passed, even if the balance was already at the cap.
 */
#include "data/energy/RestoreEneryAction.h"

#include <algorithm>

#include "data/record/CurrencyChangeEvent.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

RestoreEneryAction::RestoreEneryAction(engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::RestoreEnery;
    if (const rec::EnergyData* d = EnergyDataConfig::GetIns().energyData()) m_energydata = *d;
}

engine::Task RestoreEneryAction::DoAction() {
    m_restorScucess = false;
    if (!m_energydata || !PrefileData::GetIns()) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await GetDateTime();
    // Fetched again because the record may have been unloaded while the coroutine waited for the
    // time.
    PrefileData* record = PrefileData::GetIns();
    if (GetErrorType() == ErrorType::NetworkError || !record) {
        reslt = true;
        co_return;
    }
    const game::DateTime now = GetDateTimeValue();
    const long long elapsed = now.UnixSeconds() - record->GetEnergyRestoreTime().UnixSeconds();
    const int period = m_energydata->seconds();
    if (elapsed < 0) {
        engine::LogWarning("energy: the regeneration start lies " + std::to_string(-elapsed) +
                           " s after the server time; it starts again now");
        record->ResetEnergyRestoreTime(now);
    } else if (period <= 0) {
        engine::LogError("EnergyConfig: seconds per point must be above 0, not " + std::to_string(period));
    } else if (elapsed >= period) {
        // Whole points only: 750 s at 300 s per point give 2. With a cap of 20, a balance of 18
        // and 5 gained ends at 20, while a balance of 25 stays 25.
        const long long gained = elapsed / period;
        const long long energy = record->Data().energy();
        const long long max = m_energydata->maxenergy();
        // Regeneration fills up to the cap and never takes away what lies above it.
        const long long after = std::max(energy, std::min(energy + gained, max));
        record->Data().set_energy(static_cast<int>(after));
        record->ResetEnergyRestoreTime(now);
        QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Energy));
        m_restorScucess = true;
    }
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game

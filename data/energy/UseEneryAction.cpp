/*
 * Takes the price of a level start from the energy balance. DoAction checks price and balance,
 * deducts, restarts the regeneration clock if the payment crossed the cap, then saves and queues
 * the currency event. Too low a balance still sets reslt, so the caller must read isSuccess to
 * know whether it was paid.
 */
#include "data/energy/UseEneryAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

UseEneryAction::UseEneryAction(engine::Ref<engine::SceneObject> caller, Callback cb) : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::UseEnery;
    if (const rec::EnergyData* d = EnergyDataConfig::GetIns().energyData()) m_energydata = *d;
}

engine::Task UseEneryAction::DoAction() {
    if (m_energydata && m_energydata->usevalue() < 0) {
        engine::LogError("EnergyConfig: refused a negative energy price " + std::to_string(m_energydata->usevalue()));
        // Dropping the copy sends a negative price, which would add energy, out through the same
        // exit as a missing table.
        m_energydata.reset();
    }
    if (!m_energydata || !PrefileData::GetIns()) {
        co_await engine::NextFrame();
        co_return;
    }
    const int price = m_energydata->usevalue();
    const int max = m_energydata->maxenergy();
    const int before = PrefileData::GetIns()->Data().energy();
    if (before < price) {
        reslt = true;
        isSuccess = false;
        co_await engine::NextFrame();
        co_return;
    }
    PrefileData::GetIns()->Data().set_energy(before - price);
    // With a cap of 20 and a price of 5, 20 to 15 starts the clock; 15 to 10 leaves the running
    // clock alone and 30 to 25 needs none.
    if (before >= max && before - price < max) {
        co_await GetDateTime();  // on failure this is the local now
        PrefileData::GetIns()->ResetEnergyRestoreTime(GetDateTimeValue());
    }
    PrefileData* record = PrefileData::GetIns();
    if (record->Data().energy() < 0) record->Data().set_energy(0);
    record->SavePrefile();
    QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Energy));
    reslt = true;
    isSuccess = true;
    co_await engine::NextFrame();
}

}  // namespace game

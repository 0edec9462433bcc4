#pragma once
// Pays the energy of a level start. A payment that takes a full balance below the cap starts
// the regeneration clock at the server time (the local time when the service does not answer).
#include <optional>

#include "EnergyDataConfig.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class UseEneryAction : public DataAction {
public:
    UseEneryAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    bool isSuccess = false;
    std::optional<rec::EnergyData> m_energydata;  // the table's record at construction
};

}  // namespace game

#pragma once
// The video re-roll of a failed compose: after a watched video the compose is rolled once more
// at its first chance, and may still raise the piece by one quality; nothing is consumed or
// refunded again. Refused before any video unless the compose ran and failed, its piece is
// still owned and below its highest quality, and it was not re-rolled before.
#include <memory>

#include "data/transactions/DataAction.h"
#include "data/upgrades/EquipQualityUpAction.h"

namespace game {

class VedioAgainEquipUpQulityAction : public DataAction {
public:
    VedioAgainEquipUpQulityAction(std::shared_ptr<EquipQualityUpAction> compose, engine::Ref<engine::SceneObject> caller,
                                  Callback cb);
    engine::Task DoAction() override;

    std::shared_ptr<EquipQualityUpAction> m_elua;

private:
    // Why the re-roll cannot happen now; empty when it can.
    std::string Refusal() const;
};

}  // namespace game

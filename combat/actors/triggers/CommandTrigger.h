#pragma once
// Fires when a combination of the player's commands holds: Or (one pair present; no pairs never
// fires), And (every pair present; no pairs fires), Nor (no pair present; no pairs fires). The
// commands are always the player group's, whatever the entity.
#include "TriggerBaseData.pb.h"
#include "combat/actors/TriggerBase.h"

namespace game {

class CommandTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

    // Pair i is (types[i], states[i]); a type without a state counts as an absent pair.
    static bool CommandCombination(const google::protobuf::RepeatedField<int32_t>& types,
                                   const google::protobuf::RepeatedField<int32_t>& states,
                                   rec::CommandTriggerData::EqualType equal);

private:
    const rec::CommandTriggerData* m_data = nullptr;
};

}  // namespace game

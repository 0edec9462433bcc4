/*
 * Builds a state's triggers from its switch records and polls them, handing the first hit to the
 * machine.
 */
#include "combat/actors/StateBase.h"

#include "SwitchActionData.pb.h"
#include "combat/actors/IMachine.h"
#include "combat/actors/TriggerCreater.h"

namespace game {

void StateBase::InitSwtichTrigger(const google::protobuf::RepeatedPtrField<rec::SwitchActionData>& switches) {
    std::vector<std::unique_ptr<TriggerBase>> triggers;
    triggers.reserve(static_cast<size_t>(switches.size()));
    for (const rec::SwitchActionData& s : switches) {
        if (!s.has_switchtrigger()) continue;
        if (auto t = TriggerCreater::CreatTriggerByData(s.switchtrigger(), s.actionindex(), *this)) triggers.push_back(std::move(t));
    }
    // The new list is swapped in only once complete; until then the previous triggers stay in
    // place.
    m_switchtriggers = std::move(triggers);
}

bool StateBase::StateSwitchCheck() {
    for (size_t i = 0; i < m_switchtriggers.size(); ++i) {
        if (!m_switchtriggers[i]->IsTrigger()) continue;
        // Copied out while the trigger is sure to exist.
        const int target = m_switchtriggers[i]->SwitchID;
        // The switch may end this state and drop the trigger that fired; nothing here is touched after.
        if (Machine) Machine->ChangeState(*this, target);
        // True means a trigger fired, even if Machine is null and no switch took place.
        return true;
    }
    return false;
}

}  // namespace game

/*
 * Compares the type of the top screen, asked for at each test, with the one stored by Init.
 */
#include "combat/actors/triggers/CloseUITrigger.h"

#include "TriggerBaseData.pb.h"
#include "combat/base/CombatRun.h"

namespace game {

void CloseUITrigger::Init(const rec::TriggerBaseData& tbd, StateBase&) {
    m_uiType = tbd.closeuitriggerdata().checkuitype();
    m_check = tbd.closeuitriggerdata().checktype();
}

bool CloseUITrigger::IsTrigger() {
    const std::optional<int> top = CombatRun::Get().TopUIType();
    // The optional is tested before it is read, so no open screen differs from every m_uiType, 0
    // included.
    const bool same = top && *top == m_uiType;
    switch (m_check) {
        case rec::CloseUITriggerData::Equal: return same;
        case rec::CloseUITriggerData::NotEqual: return !same;
        default: return false;
    }
}

}  // namespace game

/*
 * Turns a switch record into a ready trigger in two steps: Creat picks the class from the kind,
 * then CreatTriggerByData initialises it and sets its target. A kind without a class gives null
 * and a warning, and StateBase then leaves that switch out of its list.
 */
#include "combat/actors/TriggerCreater.h"

#include "TriggerBaseData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/triggers/ActionEndAndCommandTrigger.h"
#include "combat/actors/triggers/ActionEndFrameTrigger.h"
#include "combat/actors/triggers/ClipStateTrigger.h"
#include "combat/actors/triggers/CloseUITrigger.h"
#include "combat/actors/triggers/CommandTrigger.h"
#include "combat/actors/triggers/EnergyEmptyTrigger.h"
#include "combat/actors/triggers/ImmediatelyTrigger.h"
#include "combat/actors/triggers/LevelClearTrapTrigger.h"
#include "combat/actors/triggers/LevelKillAllTrigger.h"
#include "combat/actors/triggers/SkillEndTrigger.h"
#include "combat/actors/triggers/TargetHpTrigger.h"
#include "combat/actors/triggers/TargetStateTrigger.h"
#include "combat/actors/triggers/TimeTrigger.h"
#include "combat/actors/triggers/ToTargetTrigger.h"
#include "combat/actors/triggers/WarningTrigger.h"

namespace game {

// There is no default case, so compilers that check enum switches can point out a member added
// without a case here. Values outside the enum match nothing and reach the final null.
std::unique_ptr<TriggerBase> TriggerCreater::Creat(TriggerType type) {
    switch (type) {
        case TriggerType::ImmediatelyTrigger: return std::make_unique<ImmediatelyTrigger>();
        case TriggerType::ActionEndFrameTrigger: return std::make_unique<ActionEndFrameTrigger>();
        case TriggerType::CommandTrigger: return std::make_unique<CommandTrigger>();
        case TriggerType::ActionEndAndCommandTrigger: return std::make_unique<ActionEndAndCommandTrigger>();
        case TriggerType::ToTargetTrigger: return std::make_unique<ToTargetTrigger>();
        case TriggerType::TimeTrigger: return std::make_unique<TimeTrigger>();
        case TriggerType::TargetStateTrigger: return std::make_unique<TargetStateTrigger>();
        case TriggerType::SkillEndTrigger: return std::make_unique<SkillEndTrigger>();
        case TriggerType::WarningTrigger: return std::make_unique<WarningTrigger>();
        case TriggerType::ClipStateTrigger: return std::make_unique<ClipStateTrigger>();
        case TriggerType::EnergyEmptyTrigger: return std::make_unique<EnergyEmptyTrigger>();
        case TriggerType::CloseUITrigger: return std::make_unique<CloseUITrigger>();
        case TriggerType::LevelKillAllTrigger: return std::make_unique<LevelKillAllTrigger>();
        case TriggerType::LevelClearTrapTrigger: return std::make_unique<LevelClearTrapTrigger>();
        case TriggerType::TargetHpTrigger: return std::make_unique<TargetHpTrigger>();
        case TriggerType::End: break;
    }
    return nullptr;
}

std::unique_ptr<TriggerBase> TriggerCreater::CreatTriggerByData(const rec::TriggerBaseData& tbd, int switchid, StateBase& state) {
    // The enum has a fixed int underlying type, so casting an unknown number is well defined and
    // simply matches no case.
    auto type = static_cast<TriggerType>(tbd.triggertype());
    std::unique_ptr<TriggerBase> t = Creat(type);
    if (!t) {
        // The name is added only when there is one: kind 15 reads "switch trigger kind 15 (End)",
        // while 99 reads "switch trigger kind 99". The text depends on the kind alone, so the same
        // bad kind repeats the same line.
        std::string name(TriggerTypeName(type));
        CombatLog::WarnOnce("switch trigger kind " + std::to_string(tbd.triggertype()) + (name.empty() ? "" : " (" + name + ")") +
                            " has no trigger class; the switch is left out");
        return nullptr;
    }
    // Init runs before the target is assigned, so SwitchID is still 0 inside it.
    t->Init(tbd, state);
    t->SwitchID = switchid;
    return t;
}

}  // namespace game

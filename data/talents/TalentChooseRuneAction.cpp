/*
 * Stores the player's rune choice for a talent and makes it take effect. The talent is mapped to
 * its slot in the talent table, the choice is checked against that slot's level, and the index is
 * then saved, the total attributes are reloaded and listeners are told.
 */
#include "data/talents/TalentChooseRuneAction.h"

#include "combat/actors/TotalAttData.h"
#include "data/record/PrefileData.h"
#include "data/talents/TalentChangeEvent.h"
#include "data/talents/TalentDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

TalentChooseRuneAction::TalentChooseRuneAction(const rec::TalentData* talent, int index,
                                               engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), talentdata(talent), runeindex(index) {
    dataActionType = DataActionType::TalentChooseRune;
}

engine::Task TalentChooseRuneAction::DoAction() {
    PrefileData* record = PrefileData::GetIns();
    if (!record) {
        co_await engine::NextFrame();
        co_return;
    }
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    // A null talent and one absent from the table both give -1, which skips the store step below.
    const int slot = talentdata ? talents.SlotOf(talentdata->talentid()) : -1;
    if (talentdata && slot < 0)
        engine::LogWarning("TalentChooseRuneAction: talent " + std::to_string(talentdata->talentid()) + " is not in the table");
    if (slot >= 0 && !talents.IsRuneUnlocked(slot, runeindex)) {
        engine::LogWarning("TalentChooseRuneAction: rune " + std::to_string(runeindex) + " of talent " +
                           std::to_string(talentdata->talentid()) + " does not exist or is locked");
        co_await engine::NextFrame();
        co_return;
    }
    if (slot >= 0) {
        // The index is in range because fetching the talent table pads this list, and
        // IsRuneUnlocked accepts a slot only when the table has as many talents as the list is
        // padded to. The 1-based rune index is stored as it is, since 0 means no rune.
        record->Data().mutable_talentrunes()->Set(slot, runeindex);
        record->SavePrefile();
        // Must follow the store, because the talent sums read the chosen rune back from the
        // record.
        TotalAttData::GetIns().ReloadTotalAtt();
        reslt = true;
        QueueEvent(std::make_shared<TalentChangeEvent>());
    }
    if (talentdata && runeindex >= 1 && runeindex <= talentdata->runedatas_size())
        Reports().ChooseRuneTalent(TalentDataConfig::RuneNameStr(talentdata->runedatas(runeindex - 1)));
    co_await engine::NextFrame();
}

}  // namespace game

/*
 * Spends gold on one level of a randomly drawn talent. DoAction checks the price, the player level
 * cap and the candidates first; only then does it charge, raise the counters and save, and after
 * that it reloads the total attributes and queues the gold event. A refusal changes no gold, level
 * or counter and leaves reslt false.
 */
#include "data/talents/TalentLevelUpAction.h"

#include "combat/actors/TotalAttData.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/DataRandom.h"
#include "data/record/PrefileData.h"
#include "data/talents/TalentDataConfig.h"
#include "data/record/TutorialRunning.h"
#include "engine/task/Wait.h"

namespace game {

TalentLevelUpAction::TalentLevelUpAction(engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::TalentLevelUp;
}

engine::Task TalentLevelUpAction::DoAction() {
    PrefileData* record = PrefileData::GetIns();
    if (!record) {
        co_await engine::NextFrame();
        co_return;
    }
    PrefileData& prefile = *record;
    rec::PrefileData& d = prefile.Data();
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    // Read before talentlevelupcount rises, because the price depends on it: with initGoldCost
    // 100, addGoldCost 50 and 3 level-ups bought, this one costs 250 and the next 300.
    const long long cost = talents.LevelUpCost();
    // Only the talent lesson is free; any other running tutorial pays as usual.
    const bool free = TutorialRunning::IsTutorial() && prefile.GetTutorialStepState(TutorialStep::TalentLevelUp) == 0;
    const std::vector<int> candidates = talents.LevelUpCandidates();
    if ((!free && d.gold() < cost) || d.talentlevelupcount() >= d.level() || candidates.empty()) {
        co_await engine::NextFrame();
        co_return;
    }

    // The draw picks a position in candidates, not a slot: with candidates 0, 2, 5 a draw of 1
    // raises slot 2.
    randomindex = candidates[static_cast<size_t>(DataRandom::Range(0, static_cast<int>(candidates.size())))];
    randomtalentdata = talents.GetTalent(randomindex);
    if (!free) d.set_gold(static_cast<int>(d.gold() - cost));
    d.mutable_talentlevels()->Set(randomindex, d.talentlevels(randomindex) + 1);
    d.set_talentlevelupcount(d.talentlevelupcount() + 1);
    d.set_talentdaynum(d.talentdaynum() + 1);
    prefile.SavePrefile();
    TotalAttData::GetIns().ReloadTotalAtt();
    QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
    reslt = true;
    isSuccess = true;
    if (!free) Reports().CostGold("talentLevleup", static_cast<int>(cost));
    // Level reads the live record, so the report carries the level after the raise.
    Reports().UpgradeTalent(talents.TalentNameStr(randomindex), talents.Level(randomindex));
    co_await engine::NextFrame();
}

}  // namespace game

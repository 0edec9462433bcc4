/*
 * Decides which dots show. Init fills redPointDataDic with a RedPointRule per supported type,
 * built from an optional gate, an optional cell question and a page question, while AddListener
 * files dots in redPointObjDic. A refresh of one type walks that type's dots, runs Checks over
 * each dot's full type list and passes the result to SetShowState. Checkers that read PrefileData
 * here test IsLoaded first, directly or through their gate.
 */
#include "data/inventory/RedPointManager.h"

#include <algorithm>

#include "data/record/AchievementData.h"
#include "data/dispatch/DispatchTask.h"
#include "data/equipment/Equip.h"
#include "data/inventory/ItemConfig.h"
#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/record/PrefileData.h"
#include "data/inventory/RedPointItem.h"
#include "data/inventory/RedPointRule.h"
#include "data/talents/TalentDataConfig.h"
#include "data/record/TaskDataConfig.h"

namespace game {
namespace {

// An unloaded record counts as a step not done, so gates built on this stay closed until loading
// has finished.
bool StepDone(TutorialStep step) {
    return PrefileData::IsLoaded() && PrefileData::GetIns()->GetTutorialStepState(step) != 0;
}

bool TasksOpen() { return PrefileData::IsLoaded() && PrefileData::GetIns()->TaskIsUnLock() && StepDone(TutorialStep::UnLockTask); }

bool EquipOpen() { return StepDone(TutorialStep::UnLockEquip); }

// With a talent, looks only at that talent's own runes; with null, scans the record's whole rune
// state map. In both cases only state 1 counts as new.
bool AnyRuneNew(const rec::TalentData* talent) {
    if (!PrefileData::IsLoaded()) return false;
    if (talent)
        return std::any_of(talent->runedatas().begin(), talent->runedatas().end(),
                           [](const rec::RuneData& r) { return TalentDataConfig::RuneRedPointState(r) == 1; });
    const auto& states = PrefileData::GetIns()->Data().runeredpointstates();
    return std::any_of(states.begin(), states.end(), [](const rec::IntIntEntry& e) { return e.value() == 1; });
}

template <class Pred>
bool AnyPiece(const ItemConfig::EquipList& list, Pred pred) {
    // Null entries are skipped, and an empty list gives false.
    return std::any_of(list.begin(), list.end(), [&](const rec::Item* p) { return p && pred(*p); });
}

bool Claimable(const rec::AchievementData& a) { return AchievementData::IsComplete(a) && !a.isgetreward(); }

bool PlusReady(const rec::Item& p) { return Equip::IsEquiped(p) && Equip::IsCanPlus(p); }

// Wraps a question about one kind of cell: nullopt when the cell does not show that kind.
template <class Record, class Answer>
RedPointRule::CellAnswer CellOf(const Record* (RedPointCell::*getter)() const, Answer answer) {
    // The optional has three outcomes: nullopt lets the rule try the next cell, while true or
    // false ends the search. A cell whose record answers false therefore never falls through to
    // the page answer.
    return [getter, answer](const RedPointCell& cell) -> std::optional<bool> {
        const Record* r = (cell.*getter)();
        if (!r) return std::nullopt;
        return answer(*r);
    };
}

}  // namespace

RedPointManager& RedPointManager::GetIns() {
    // Kept until the process ends: dots destroyed during shutdown still unregister safely.
    static RedPointManager* ins = new RedPointManager();
    return *ins;
}

void RedPointManager::SetChecker(RedPointType type, std::unique_ptr<RedPointBase> checker) {
    if (checker)
        redPointDataDic[type] = std::move(checker);
    else
        redPointDataDic.erase(type);
}

void RedPointManager::Init() {
    // Clearing first means that a second Init also drops checkers put in through SetChecker.
    // Registered dots are kept, since they live in the other map.
    redPointDataDic.clear();
    // The constructor runs Init, so the lambda goes through this; calling GetIns here would
    // re-enter the static's initialization.
    auto rule = [this](RedPointType type, RedPointRule::Gate gate, RedPointRule::CellAnswer cell,
                       RedPointRule::PageAnswer page) {
        SetChecker(type, std::make_unique<RedPointRule>(std::move(gate), std::move(cell), std::move(page)));
    };
    // Without a cell question the context is ignored, and an open gate leads straight to the page
    // answer.
    rule(RedPointType::TalentLevlUp, [] { return StepDone(TutorialStep::UnLockTalent); }, nullptr,
         [] { return TalentDataConfig::GetIns().IsCanLevelUp(false); });
    rule(RedPointType::LevelReward, nullptr, nullptr, [] {
        return PrefileData::IsLoaded() && LevelRewardConfig::GetIns().IsExitReward();
    });
    rule(RedPointType::TalenItem, nullptr,
         CellOf(&RedPointCell::RedPointTalent, [](const rec::TalentData& t) { return AnyRuneNew(&t); }),
         [] { return AnyRuneNew(nullptr); });
    // The page answer is a plain false, so this type shows only on a context holding a rune cell.
    rule(RedPointType::RuneItem, nullptr,
         CellOf(&RedPointCell::RedPointRune, [](const rec::RuneData& r) { return TalentDataConfig::RuneRedPointState(r) == 1; }),
         [] { return false; });
    rule(RedPointType::DispatchTask, &TasksOpen,
         CellOf(&RedPointCell::RedPointDispatchTask,
                [](const rec::DispatchTask& t) { return DispatchTask::IsShowRedPoint(t, DateTime::Now()); }),
         [] {
             // GetIns needs no loaded test here because the TasksOpen gate, evaluated before this,
             // has already returned false for an unloaded record.
             const auto& list = PrefileData::GetIns()->Data().dispatchtasklist();
             // Taken once, so all tasks in the list are judged against the same moment.
             DateTime now = DateTime::Now();
             return std::any_of(list.begin(), list.end(),
                                [&](const rec::DispatchTask& t) { return DispatchTask::IsShowRedPoint(t, now); });
         });
    rule(RedPointType::AchievementTask, &TasksOpen,
         CellOf(&RedPointCell::RedPointAchievement, [](const rec::AchievementData& a) { return Claimable(a); }),
         [] {
             std::vector<rec::AchievementData*> list = TaskDataConfig::GetIns().GetCurrAchievementDataList();
             return std::any_of(list.begin(), list.end(), [](const rec::AchievementData* a) { return a && Claimable(*a); });
         });
    rule(RedPointType::EquipEquip, &EquipOpen,
         CellOf(&RedPointCell::RedPointEquip, [](const rec::Item& p) { return Equip::IsQualityThanEquip(p); }),
         [] { return AnyPiece(ItemConfig::GetIns().GetUnEquipList(), &Equip::IsQualityThanEquip); });
    // The cell path needs the equipped test inside PlusReady, because a cell may show any piece;
    // the page path starts from the equipped list and passes it through the same test.
    rule(RedPointType::EquipPlus, &EquipOpen, CellOf(&RedPointCell::RedPointEquip, &PlusReady),
         [] { return AnyPiece(ItemConfig::GetIns().GetEquipedList(), &PlusReady); });
    rule(RedPointType::EquipUpQuality, &EquipOpen,
         CellOf(&RedPointCell::RedPointEquip, [](const rec::Item& p) { return Equip::IsCanUpQuality(p); }),
         [] { return AnyPiece(ItemConfig::GetIns().GetUnEquipList(), &Equip::IsCanUpQuality); });
}

void RedPointManager::AddListener(const std::vector<RedPointType>& redpointtypes, RedPointItem& redpointitem) {
    for (RedPointType type : redpointtypes) AddRedPoint(type, redpointitem);
}

void RedPointManager::AddRedPoint(RedPointType redpointtype, RedPointItem& redpointitem) {
    // Creates the type's list on first use. A duplicate registration adds a second entry, so the
    // dot is visited twice per refresh until RemoveListener erases both.
    redPointObjDic[redpointtype].emplace_back(&redpointitem);
}

void RedPointManager::RemoveListener(const RedPointItem& redpointitem) {
    // Matching by id avoids resolving the stored references, which matters because a dot calls
    // this from its own OnDestroy.
    const engine::ObjectId id = redpointitem.GetId();
    for (auto& [type, dots] : redPointObjDic)
        std::erase_if(dots, [id](const engine::Ref<RedPointItem>& d) { return d.Id() == id; });
}

size_t RedPointManager::ListenerCount(RedPointType type) const {
    auto it = redPointObjDic.find(type);
    return it == redPointObjDic.end() ? 0 : it->second.size();
}

bool RedPointManager::Check(RedPointType redpointtype, engine::SceneObject* obj) {
    auto it = redPointDataDic.find(redpointtype);
    return it != redPointDataDic.end() && it->second->ShowRedPoint(obj);
}

bool RedPointManager::Checks(const std::vector<RedPointType>& redpointtypes, engine::SceneObject* obj) {
    return std::any_of(redpointtypes.begin(), redpointtypes.end(), [&](RedPointType t) { return Check(t, obj); });
}

void RedPointManager::RefreshRedPointState(RedPointType redpointtype, engine::SceneObject* obj) {
    // Types 0 to 11 index the 12 counters; a value outside that range goes uncounted but is still
    // refreshed. Counting comes before the lookup, so a type without dots is counted too.
    int i = static_cast<int>(redpointtype);
    if (i >= 0 && i < static_cast<int>(m_refreshes.size())) ++m_refreshes[static_cast<size_t>(i)];
    auto it = redPointObjDic.find(redpointtype);
    if (it == redPointObjDic.end()) return;
    // A copy: a checker or a dot may register or unregister dots while the walk runs.
    const std::vector<engine::Ref<RedPointItem>> dots = it->second;
    for (const engine::Ref<RedPointItem>& ref : dots) {
        RedPointItem* dot = ref.Get();
        if (!dot) continue;
        engine::SceneObject* context = obj ? obj : dot->GetPage().Get();
        // All of the dot's types are asked, not just the refreshed one. For a dot with
        // DispatchTask and AchievementTask, a dispatch refresh that finds no task still leaves the
        // dot on if an achievement is claimable.
        dot->SetShowState(Checks(dot->GetRedPointTypes(), context), false);
    }
}

int RedPointManager::RefreshCount(RedPointType type) const {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(m_refreshes.size()) ? m_refreshes[static_cast<size_t>(i)] : 0;
}

}  // namespace game

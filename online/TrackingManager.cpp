/*
 * Turns a game moment into text parameters, renders them as JSON and passes them to the trackers.
 * Sink serves the generic sink alone; SinkAndUmeng serves both trackers when they take the same
 * name and parameters. Level, currency and payment reports call UmengTrack separately because its
 * events there differ in name or shape. Attribution events look up their token in AdjustTokens
 * under the same key that they send as their name, so the two literals in such a call must stay
 * equal.
 */
#include "online/TrackingManager.h"

#include <nlohmann/json.hpp>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "online/AdjustTokens.h"
#include "online/AdjustTrack.h"
#include "online/TrackHelper.h"
#include "online/UmengTrack.h"

namespace game {
namespace {

engine::Ref<TrackingManager> g_ins;

// Texts may hold localised names; bytes that are no UTF-8 are replaced rather than refused, so
// a report never fails.
std::string Dump(const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

nlohmann::ordered_json JsonObject(const TrackingManager::Params& params) {
    nlohmann::ordered_json obj = nlohmann::ordered_json::object();
    // ordered_json keeps keys in insertion order, where plain json would sort them. A repeated key
    // keeps its first position and takes the last value.
    for (const auto& [key, value] : params) obj[key] = value;
    return obj;
}

std::string S(int v) { return std::to_string(v); }

}  // namespace

TrackingManager& TrackingManager::GetIns() {
    // The object is built on the first call, and again if the reference no longer yields a
    // component.
    if (TrackingManager* t = g_ins.Get()) return *t;
    engine::SceneObject* obj = engine::SceneObject::Create("TrackingManager");
    engine::DontDestroyOnLoad(*obj);
    TrackingManager* t = obj->AddComponent<TrackingManager>();
    g_ins = t;
    return *t;
}

std::string TrackingManager::ChapterName(int groupindex) { return "chapter_" + S(groupindex); }

// Builds on the one-argument form, so group 3 with mode 1 gives "chapter_3_1".
std::string TrackingManager::ChapterName(int groupindex, int mode) { return ChapterName(groupindex) + "_" + S(mode); }

std::string TrackingManager::ParamsJson(const Params& params) { return Dump(JsonObject(params)); }

// The name "gt_guide_step" with the pair guide_type and "a" becomes
// ["gt_guide_step",{"guide_type":"a"}], without spaces because Dump writes the compact form.
std::string TrackingManager::SinkJson(const std::string& name, const Params& params) {
    nlohmann::ordered_json event = nlohmann::ordered_json::array();
    event.push_back(name);
    event.push_back(JsonObject(params));
    return Dump(event);
}

void TrackingManager::Sink(const std::string& name, const Params& params) { TrackHelper::EventTrack(SinkJson(name, params)); }

// The sink needs the name inside its text, while UmengTrack takes the name as a separate argument
// and gets the parameter object alone.
void TrackingManager::SinkAndUmeng(const std::string& name, const Params& params) {
    Sink(name, params);
    UmengTrack::EventTrack(name, ParamsJson(params));
}

// The same text fills all three fields, so callers tell advertisement placements apart by this one
// value.
TrackingManager::Params TrackingManager::AdParams(const std::string& vidiotype) {
    return {{"ad_type", vidiotype}, {"ad_position_type", vidiotype}, {"ad_position", vidiotype}};
}

// An event has room for one coin_type and one coin_left, so the two balances go out as two events
// of the same name, gold first.
void TrackingManager::GameInit(int playerlevel, int gold, int gem) {
    Sink(game_init, {{"lev", S(playerlevel)}, {"coin_type", "Gold"}, {"coin_left", S(gold)}});
    Sink(game_init, {{"lev", S(playerlevel)}, {"coin_type", "Gem"}, {"coin_left", S(gem)}});
    AdjustTrack::EventTrack("firstopen", AdjustTokens::Get("firstopen"));
}

void TrackingManager::FinishTutorial(const std::string& tutorialname) {
    SinkAndUmeng(game_tutorial, {{"guide_type", tutorialname}});
}

void TrackingManager::StartTutorialLevel() { AdjustTrack::EventTrack("startguide", AdjustTokens::Get("startguide")); }

void TrackingManager::FinishTutorialLevel() { AdjustTrack::EventTrack("completeguide", AdjustTokens::Get("completeguide")); }

// The chapter text here must be built as in Level, with group and mode, so that the start and the
// end of a play carry the same name in both trackers.
void TrackingManager::StartLevel(int groupindex, int mode) {
    std::string chapter = ChapterName(groupindex, mode);
    Sink(level_start, {{"ectype_name", chapter}});
    UmengTrack::PlayLevelTrack(1, chapter);
}

// Shared end of a play for ClearLevel and FaildLevel. The caller supplies the outcome twice, as
// text for the event parameters and as a number for PlayLevelTrack, and the two must agree:
// "success" with 2, "fail" with 3.
void TrackingManager::Level(int groupindex, int mode, int levelcount, int second, const char* result, int playState) {
    std::string chapter = ChapterName(groupindex, mode);
    // Group 3, mode 1 and a level count of 12 give "chapter_3_1_12".
    std::string withCount = chapter + "_" + S(levelcount);
    Sink(level_end, {{"ectype_name", chapter},
                     {"ectype_name_num", withCount},
                     {"mode", S(mode)},
                     {"result", result},
                     {"duration", S(second)}});
    // Here the chapter itself is the event name, so the parameters leave out ectype_name and mode,
    // which that name already contains.
    UmengTrack::EventTrack(chapter, ParamsJson({{"ectype_name_num", withCount}, {"result", result}, {"duration", S(second)}}));
    UmengTrack::PlayLevelTrack(playState, chapter);
}

void TrackingManager::ClearLevel(int groupindex, int mode, int levelcount, int second) {
    Level(groupindex, mode, levelcount, second, "success", 2);
}

void TrackingManager::FaildLevel(int groupindex, int mode, int levelcount, int second) {
    Level(groupindex, mode, levelcount, second, "fail", 3);
}

void TrackingManager::ShowVideoBtn(const std::string& vidiotype) { SinkAndUmeng(ad_exposure, AdParams(vidiotype)); }

void TrackingManager::ClickVidio(const std::string& vidiotype) {
    SinkAndUmeng(click_vedio, AdParams(vidiotype));
    AdjustTrack::EventTrack("ad-button", AdjustTokens::Get("ad-button"));
}

void TrackingManager::PlayVedioStart(const std::string& vidiotype) { SinkAndUmeng(show_vedio, AdParams(vidiotype)); }

void TrackingManager::PlayVedioEnd(const std::string& vidiotype, int state) {
    Params p = AdParams(vidiotype);
    // Appended after the three placement fields, so result comes last in the JSON text.
    p.emplace_back("result", state == 1 ? "success" : "fail");
    SinkAndUmeng(show_vedio_end, p);
}

// The sink uses one event name for both currencies and tells them apart by coin_type, while
// UmengTrack has a name for each currency. An amount of 50 reaches the sink as the text "50" and
// UmengTrack as the integer 50, outside the JSON. The other three currency methods follow the same
// pattern.
void TrackingManager::GetGold(const std::string& gettype, int value) {
    Sink(get_currecy, {{"coin_type", "Gold"}, {"method", gettype}, {"coin_num", S(value)}});
    UmengTrack::EventValueTrack(get_gold, ParamsJson({{"method", gettype}}), value);
}

void TrackingManager::CostGold(const std::string& costtype, int value) {
    Sink(cost_currecy, {{"coin_type", "Gold"}, {"method", costtype}, {"coin_num", S(value)}});
    UmengTrack::EventValueTrack(cost_gold, ParamsJson({{"method", costtype}}), value);
}

void TrackingManager::GetGem(const std::string& gettype, int value) {
    Sink(get_currecy, {{"coin_type", "Gem"}, {"method", gettype}, {"coin_num", S(value)}});
    UmengTrack::EventValueTrack(get_gem, ParamsJson({{"method", gettype}}), value);
}

void TrackingManager::CostGem(const std::string& costtype, int value) {
    Sink(cost_currecy, {{"coin_type", "Gem"}, {"method", costtype}, {"coin_num", S(value)}});
    UmengTrack::EventValueTrack(cost_gem, ParamsJson({{"method", costtype}}), value);
}

// An item type equals at most one of the two, so at most one report is made.
void TrackingManager::GetCurrecy(ItemType itemType, const std::string& gettype, int value) {
    if (itemType == ItemType::Gem) GetGem(gettype, value);
    if (itemType == ItemType::Gold) GetGold(gettype, value);
}

void TrackingManager::CostCurrecy(ItemType itemType, const std::string& costtype, int value) {
    if (itemType == ItemType::Gem) CostGem(costtype, value);
    if (itemType == ItemType::Gold) CostGold(costtype, value);
}

void TrackingManager::LevelUp(int lv) { UmengTrack::LevelUpTrack(lv); }

void TrackingManager::FinishTask(const std::string& tasktype, int taskid) {
    SinkAndUmeng(task_complete, {{"task_type", tasktype}, {"id", S(taskid)}});
}

void TrackingManager::EquipPlus(const std::string& equipname, int level) {
    SinkAndUmeng(equip_plus, {{"equip_type", equipname}, {"level", S(level)}});
}

// The JSON order is type, result, quality, which differs from the order of the arguments.
void TrackingManager::EquipCompose(const std::string& equipname, int starslevel, const std::string& composestate) {
    SinkAndUmeng(equip_compose, {{"equip_type", equipname}, {"result", composestate}, {"quality", S(starslevel)}});
}

// The name is built without a mode, so group 3 is reported as "chapter_3" and not as the
// "chapter_3_1" of the level events.
void TrackingManager::ChooseBuff(int group, const std::string& buffname) {
    SinkAndUmeng(choose_buff, {{"ectype_name", ChapterName(group)}, {"buff_name", buffname}});
}

void TrackingManager::ChooseRuneTalent(const std::string& runename) { SinkAndUmeng(choose_rune, {{"rune_name", runename}}); }

void TrackingManager::UpgradeTalent(const std::string& talentname, int level) {
    SinkAndUmeng(upgrade_talent, {{"talent_name", talentname}, {"level", S(level)}});
}

// UmengTrack receives the whole purchase; the attribution tracker receives only the price beside
// its name and token.
void TrackingManager::PayTrack(float price, const std::string& item, int chanal, int vl) {
    UmengTrack::PayTrack(price, item, chanal, vl);
    AdjustTrack::EventPayTrack("diamondsuccess", AdjustTokens::Get("diamondsuccess"), price);
}

// The parameters are unnamed because the event carries no purchase details; they keep the
// signature in step with PayTrack.
void TrackingManager::StartPayTrack(float, const std::string&, int, int) {
    AdjustTrack::EventTrack("buydiamond", AdjustTokens::Get("buydiamond"));
}

}  // namespace game

#pragma once
// The analytics facade: one operation per game moment, each building its events in full and
// handing them, in a fixed order, to the generic sink (TrackHelper), the second tracker
// (UmengTrack) and the attribution tracker (AdjustTrack). Sink events are the JSON text
// [name, {parameters}] with the parameters in a fixed order and every value a JSON string.
// Reporting returns nothing, never waits and never fails the caller. A component on its own
// object "TrackingManager", kept across scene loads; it holds no state.
#include <string>
#include <utility>
#include <vector>

#include "data/record/ItemType.h"
#include "engine/object/Component.h"

namespace game {

class TrackingManager : public engine::Component {
public:
    // Event names.
    static inline const std::string game_init = "gt_init_info";
    static inline const std::string game_tutorial = "gt_guide_step";
    static inline const std::string level_start = "gt_startplay";
    static inline const std::string level_end = "gt_end_play";
    static inline const std::string ad_exposure = "gt_ad_exposure";
    static inline const std::string click_vedio = "gt_ad_button_click";
    static inline const std::string show_vedio = "gt_ad_show";
    static inline const std::string show_vedio_end = "gt_ad_show_end";
    static inline const std::string get_currecy = "gt_get_coins";
    static inline const std::string cost_currecy = "gt_cost_coins";
    static inline const std::string get_gold = "gt_get_gold";
    static inline const std::string cost_gold = "gt_cost_gold";
    static inline const std::string get_gem = "gt_get_gem";
    static inline const std::string cost_gem = "gt_cost_gem";
    static inline const std::string equip_plus = "gt_equip_plus";
    static inline const std::string equip_compose = "gt_equip_compose";
    static inline const std::string task_complete = "gt_task_complete";
    static inline const std::string upgrade_talent = "gt_upgrade_talent";
    static inline const std::string choose_rune = "gt_choose_rune";
    static inline const std::string choose_buff = "gt_choose_buff";

    // Created on first use, on its own object kept across scene loads.
    static TrackingManager& GetIns();

    // "chapter_" + index, and "_" + mode when a mode is given.
    static std::string ChapterName(int groupindex);
    static std::string ChapterName(int groupindex, int mode);

    using Params = std::vector<std::pair<std::string, std::string>>;
    // {"key": "value", ...} in the given order.
    static std::string ParamsJson(const Params& params);
    // ["name", {params}].
    static std::string SinkJson(const std::string& name, const Params& params);

    // --- Game moments ---
    void GameInit(int playerlevel, int gold, int gem);
    void FinishTutorial(const std::string& tutorialname);
    void StartTutorialLevel();
    void FinishTutorialLevel();
    void StartLevel(int groupindex, int mode);
    void ClearLevel(int groupindex, int mode, int levelcount, int second);
    void FaildLevel(int groupindex, int mode, int levelcount, int second);
    void ShowVideoBtn(const std::string& vidiotype);
    void ClickVidio(const std::string& vidiotype);
    void PlayVedioStart(const std::string& vidiotype);
    // state 1: watched to the end ("success"); anything else "fail".
    void PlayVedioEnd(const std::string& vidiotype, int state);
    void GetGold(const std::string& gettype, int value);
    void CostGold(const std::string& costtype, int value);
    void GetGem(const std::string& gettype, int value);
    void CostGem(const std::string& costtype, int value);
    // Gold and gems only; other item types report nothing.
    void GetCurrecy(ItemType itemType, const std::string& gettype, int value);
    void CostCurrecy(ItemType itemType, const std::string& costtype, int value);
    void LevelUp(int lv);
    void FinishTask(const std::string& tasktype, int taskid);
    void EquipPlus(const std::string& equipname, int level);
    void EquipCompose(const std::string& equipname, int starslevel, const std::string& composestate);
    void ChooseBuff(int group, const std::string& buffname);
    void ChooseRuneTalent(const std::string& runename);
    void UpgradeTalent(const std::string& talentname, int level);
    void PayTrack(float price, const std::string& item, int chanal, int vl);
    void StartPayTrack(float price, const std::string& item, int chanal, int vl);

private:
    static void Sink(const std::string& name, const Params& params);
    static void SinkAndUmeng(const std::string& name, const Params& params);
    static Params AdParams(const std::string& vidiotype);
    void Level(int groupindex, int mode, int levelcount, int second, const char* result, int playState);
};

}  // namespace game

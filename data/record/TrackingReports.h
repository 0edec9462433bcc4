#pragma once
// The analytics reports that the player data and its transactions make. The analytics facade
// lives in the online layer, above this one, and installs itself here at start-up; until then
// (and in tests that install nothing) every report is dropped. Reporting never fails the caller.
#include <string>

#include "data/record/ItemType.h"

namespace game {

class TrackingReports {
public:
    virtual ~TrackingReports() = default;

    // The installed reporter, or one that drops everything.
    static TrackingReports& Get();
    // Installs a reporter that must live as long as it is installed; null uninstalls.
    static void Install(TrackingReports* reporter);

    virtual void GetCurrecy(ItemType itemType, const std::string& gettype, int value) = 0;
    virtual void CostCurrecy(ItemType itemType, const std::string& costtype, int value) = 0;
    virtual void CostGold(const std::string& costtype, int value) = 0;
    virtual void FinishTutorial(const std::string& tutorialname) = 0;
    virtual void ClickVidio(const std::string& vidiotype) = 0;
    virtual void PlayVedioStart(const std::string& vidiotype) = 0;
    virtual void PlayVedioEnd(const std::string& vidiotype, int state) = 0;
    virtual void LevelUp(int lv) = 0;
    virtual void FinishTask(const std::string& tasktype, int taskid) = 0;
    virtual void EquipPlus(const std::string& equipname, int level) = 0;
    virtual void EquipCompose(const std::string& equipname, int starslevel, const std::string& composestate) = 0;
    virtual void ChooseRuneTalent(const std::string& runename) = 0;
    virtual void UpgradeTalent(const std::string& talentname, int level) = 0;
};

}  // namespace game

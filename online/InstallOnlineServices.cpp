/*
 * Lets the player data report to analytics through the TrackingReports interface alone.
 * FacadeReports implements that interface and passes each report on to TrackingManager with its
 * arguments unchanged and in the same order. The two functions below are separate steps: one fills
 * the component registry, the other installs the forwarding object.
 */
#include "online/InstallOnlineServices.h"

#include "data/record/TrackingReports.h"
#include "engine/object/ComponentRegistry.h"
#include "online/SdkManager.h"
#include "online/TrackingManager.h"

namespace game {
namespace {

// Reaches the facade anew for every report, so a facade re-created after a reset is found.
class FacadeReports final : public TrackingReports {
public:
    void GetCurrecy(ItemType t, const std::string& s, int v) override { TrackingManager::GetIns().GetCurrecy(t, s, v); }
    void CostCurrecy(ItemType t, const std::string& s, int v) override { TrackingManager::GetIns().CostCurrecy(t, s, v); }
    void CostGold(const std::string& s, int v) override { TrackingManager::GetIns().CostGold(s, v); }
    void FinishTutorial(const std::string& s) override { TrackingManager::GetIns().FinishTutorial(s); }
    void ClickVidio(const std::string& s) override { TrackingManager::GetIns().ClickVidio(s); }
    void PlayVedioStart(const std::string& s) override { TrackingManager::GetIns().PlayVedioStart(s); }
    void PlayVedioEnd(const std::string& s, int state) override { TrackingManager::GetIns().PlayVedioEnd(s, state); }
    void LevelUp(int lv) override { TrackingManager::GetIns().LevelUp(lv); }
    void FinishTask(const std::string& s, int id) override { TrackingManager::GetIns().FinishTask(s, id); }
    void EquipPlus(const std::string& s, int lv) override { TrackingManager::GetIns().EquipPlus(s, lv); }
    void EquipCompose(const std::string& s, int q, const std::string& r) override {
        TrackingManager::GetIns().EquipCompose(s, q, r);
    }
    void ChooseRuneTalent(const std::string& s) override { TrackingManager::GetIns().ChooseRuneTalent(s); }
    void UpgradeTalent(const std::string& s, int lv) override { TrackingManager::GetIns().UpgradeTalent(s, lv); }
};

// Has static storage because Install is given its address. It has no fields, so there is nothing
// in it to reset.
FacadeReports g_reports;

}  // namespace

void RegisterOnlineComponents() {
    // The text is the key the class is registered under, so a lookup by name has to use exactly
    // this spelling.
    engine::ComponentRegistry::Register<TrackingManager>("TrackingManager");
    engine::ComponentRegistry::Register<SdkManager>("SdkManager");
}

// Nothing here calls GetIns; through this wiring the facade is first reached when a report comes
// in.
void InstallOnlineServices() { TrackingReports::Install(&g_reports); }

}  // namespace game

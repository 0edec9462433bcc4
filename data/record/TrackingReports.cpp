/*
 * Routes reports through one process-wide pointer and falls back to a reporter with empty methods,
 * so callers need no null check. The pointer is read at each Get, so a reference kept across an
 * Install still leads to the former reporter.
 */
#include "data/record/TrackingReports.h"

namespace game {
namespace {

class DropReports final : public TrackingReports {
public:
    void GetCurrecy(ItemType, const std::string&, int) override {}
    void CostCurrecy(ItemType, const std::string&, int) override {}
    void CostGold(const std::string&, int) override {}
    void FinishTutorial(const std::string&) override {}
    void ClickVidio(const std::string&) override {}
    void PlayVedioStart(const std::string&) override {}
    void PlayVedioEnd(const std::string&, int) override {}
    void LevelUp(int) override {}
    void FinishTask(const std::string&, int) override {}
    void EquipPlus(const std::string&, int) override {}
    void EquipCompose(const std::string&, int, const std::string&) override {}
    void ChooseRuneTalent(const std::string&) override {}
    void UpgradeTalent(const std::string&, int) override {}
};

DropReports g_drop;
TrackingReports* g_installed = nullptr;

}  // namespace

TrackingReports& TrackingReports::Get() { return g_installed ? *g_installed : g_drop; }

// Stores the bare pointer without taking ownership: uninstall a reporter before destroying it, or
// Get would hand out a dangling reference.
void TrackingReports::Install(TrackingReports* reporter) { g_installed = reporter; }

}  // namespace game

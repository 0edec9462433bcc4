/*
 * Gives a failed compose a second roll in return for a watched video. Refusal is asked both before
 * and after the video, since the game goes on while the coroutine waits. The outcome is written
 * into the shared compose object, while this action's own reslt only says that the second roll
 * took place.
 */
#include "data/upgrades/VedioAgainEquipUpQulityAction.h"

#include "combat/actors/TotalAttData.h"
#include "data/record/DataRandom.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipChangeEvent.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

VedioAgainEquipUpQulityAction::VedioAgainEquipUpQulityAction(std::shared_ptr<EquipQualityUpAction> compose,
                                                             engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_elua(std::move(compose)) {
    dataActionType = DataActionType::VedioAgainEquipUpQulity;
}

// m_elua must not be null, which DoAction tests first. A null data covers both a missing piece and
// one without an equipment record, so the quality test below it can dereference both pointers.
std::string VedioAgainEquipUpQulityAction::Refusal() const {
    if (!m_elua->reslt || m_elua->isSuccess) return "only a compose that ran and failed can be rolled again";
    if (m_elua->m_reRolled) return "the compose was already rolled again";
    rec::Item* piece = m_elua->Piece();
    const rec::ItemData* data = piece ? Equip::EquipData(*piece) : nullptr;
    if (!data) return "the composed piece is not owned any more";
    if (piece->equip().quality() >= data->equipdata().maxquality()) return "the composed piece is at its highest quality";
    return "";
}

engine::Task VedioAgainEquipUpQulityAction::DoAction() {
    if (!m_elua) co_return;
    if (std::string why = Refusal(); !why.empty()) {
        engine::LogWarning("VedioAgainEquipUpQulityAction: " + why);
        co_return;
    }
    const std::string label = "VedioAgainEquipUpQulity";
    co_await PlayReportedVedio(label);
    // Any state but 1 ends without a roll. m_reRolled is still false then, so the same compose can
    // be offered another video.
    if (GetVedioState() != 1) {
        Reports().PlayVedioEnd(label, GetVedioState());
        co_return;
    }
    // The wait may have changed the bag: the piece is checked again.
    if (std::string why = Refusal(); !why.empty() || !PrefileData::GetIns()) {
        engine::LogWarning("VedioAgainEquipUpQulityAction: " + why);
        Reports().PlayVedioEnd(label, GetVedioState());
        co_return;
    }
    // Set before the roll, so the one chance is used up even when the roll fails.
    m_elua->m_reRolled = true;
    rec::Item* piece = m_elua->Piece();
    // GetRate reads the copies kept by the compose, so the pieces already consumed still count
    // towards the chance.
    m_elua->isSuccess = m_elua->GetRate() > static_cast<float>(DataRandom::Range(0, 100));
    if (m_elua->isSuccess) piece->mutable_equip()->set_quality(piece->equip().quality() + 1);
    Reports().EquipCompose(Equip::Name(*piece), piece->equip().quality(), m_elua->isSuccess ? "Success" : "Failure");
    PrefileData* record = PrefileData::GetIns();
    record->Data().set_vedioagainequipupqulitynum(record->Data().vedioagainequipupqulitynum() + 1);
    record->SavePrefile();
    QueueEvent(std::make_shared<EquipChangeEvent>());
    TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::EquipComposeNum, 0, 1);
    TotalAttData::GetIns().ReloadTotalAtt();
    reslt = true;
    co_await engine::NextFrame();
    Reports().PlayVedioEnd(label, GetVedioState());
}

}  // namespace game

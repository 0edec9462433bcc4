/*
 * Waits for the labelled video, sets reslt when the state reads 1, and reports the end in either
 * case, so an unfinished video is reported as well.
 */
#include "data/transactions/VedioOnlyAction.h"

#include "engine/task/Wait.h"

namespace game {

VedioOnlyAction::VedioOnlyAction(std::string label, bool reportClick, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_label(std::move(label)), m_reportClick(reportClick) {}

engine::Task VedioOnlyAction::DoAction() {
    co_await PlayReportedVedio(m_label, m_reportClick);
    if (GetVedioState() == 1) reslt = true;
    Reports().PlayVedioEnd(m_label, GetVedioState());
    co_await engine::NextFrame();
}

}  // namespace game

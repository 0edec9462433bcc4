/*
 * Reads ids and equipment quality out of the reward list m_itemlist, which may be unset; DoAction
 * only waits a frame.
 */
#include "data/transactions/IdleCalculateAction.h"

#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

IdleCalculateAction::IdleCalculateAction(engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::IdleCalculate;
}

engine::Task IdleCalculateAction::DoAction() { co_await engine::NextFrame(); }

std::vector<int> IdleCalculateAction::GetItemDataIDList() const {
    std::vector<int> ids;
    if (!m_itemlist) return ids;
    for (const rec::ItemData* d : *m_itemlist)
        if (d) ids.push_back(d->id());
    return ids;
}

int IdleCalculateAction::GetEquipQualityByIndex(int index) const {
    if (!m_itemlist || index < 0 || index >= static_cast<int>(m_itemlist->size())) {
        engine::LogWarning("IdleCalculateAction: no reward record at index " + std::to_string(index));
        return 0;
    }
    const rec::ItemData* d = (*m_itemlist)[static_cast<size_t>(index)];
    // Protobuf reads an unset message as a default instance, so without this test other items
    // would return a quality with no warning.
    if (!d || !d->has_equipdata()) {
        engine::LogWarning("IdleCalculateAction: the reward record at index " + std::to_string(index) + " is not equipment");
        return 0;
    }
    return d->equipdata().initialquality();
}

}  // namespace game

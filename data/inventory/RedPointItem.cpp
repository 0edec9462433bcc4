/*
 * Ties a dot to the manager: SetInfo registers it, a refresh hands the combined answer to
 * SetShowState, and removal goes by the component's id. showState mirrors the last state applied,
 * so an unforced call with the same state does nothing.
 */
#include "data/inventory/RedPointItem.h"

#include "data/inventory/RedPointManager.h"
#include "engine/tween/Tween.h"

namespace game {

void RedPointItem::SetInfo(std::vector<RedPointType> redPointTypes, engine::Ref<engine::SceneObject> page) {
    m_redPointTypes = std::move(redPointTypes);
    m_page = page;
    RedPointManager::GetIns().AddListener(m_redPointTypes, *this);
    ShowDot(false);
    showState = false;
}

void RedPointItem::SetShowState(bool showstate, bool forceRefresh) {
    if (!forceRefresh && showstate == showState) return;
    ShowDot(showstate);
    showState = showstate;
}

void RedPointItem::ResetRedPointListener() {
    if (!m_page) return;
    RemoveListener();
    ShowDot(false);
    showState = false;
}

void RedPointItem::RemoveListener() {
    RedPointManager::GetIns().RemoveListener(*this);
    m_page.Reset();
}

void RedPointItem::Awake() {
    engine::Transform& t = transform();
    // The target is relative to the local position at this moment: starting at y 10, the element
    // swings between 10 and 15.
    engine::Vector3 to = t.localPosition();
    to.y += kBobHeight;
    engine::Tween::LocalMove(t, to, kBobSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad)
        .SetUpdate(true);
}

void RedPointItem::OnDestroy() { RedPointManager::GetIns().RemoveListener(*this); }

void RedPointItem::ShowDot(bool show) {
    if (engine::SceneObject* dot = redPoint.Get()) dot->SetActive(show);
}

}  // namespace game

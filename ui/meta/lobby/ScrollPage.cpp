/*
 * Moves the lobby between pages by steering a scroll view towards the target held in m_pager.
 * Ending a drag or tapping a page button only sets that target; Update does the gliding, keeps the
 * buttons, handle and centre picture in step, and reports the page once it has settled. While a
 * finger is down the scroll view moves by itself and only the followers are updated.
 */
#include "ui/meta/lobby/ScrollPage.h"

#include <cmath>

#include "data/record/PrefileData.h"
#include "engine/app/Time.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "online/TrackingManager.h"
#include "ui/meta/lobby/ILobbyPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIPageBtn.h"

namespace game {
namespace {

constexpr float kButtonWidth = 135;

const PrefileData* Record() { return PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr; }

}  // namespace

void ScrollPage::Awake() {
    m_isTouch = false;
    m_scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (!gameObject().GetComponent<engine::ToggleGroup>()) gameObject().AddComponent<engine::ToggleGroup>();
    engine::Ref<ScrollPage> self(this);
    for (size_t i = 0; i < pagebtns.size(); ++i) {
        if (UIPageBtn* b = pagebtns[i].Get()) {
            // A button's page is its slot in pagebtns, so the list must be in page order.
            b->Page = static_cast<int>(i);
            b->ScrollPage = self;
        }
    }
    m_pager.PageCount = PageCount;
    m_pager.settings = glide;
    // Replaces whatever tolerance came with glide, so it has to follow the copy above.
    m_pager.settings.snapTolerance = 0.00001;
    m_pager.m_topage = 0;
    m_pager.m_currectPage = -1;
    if (PageCount > 1) {
        // The cast truncates: with 5 pages, 0.5 gives page 2 and 0.6 (2.4) does too. The position
        // is then set to that exact page.
        m_pager.m_topage = static_cast<int>(initialValue * static_cast<float>(PageCount - 1));
        SetCurrectValue(GetValueByPage(m_pager.m_topage));
    }
    SetModeDi();
}

void ScrollPage::Start() { SetUIShowHide(); }

void ScrollPage::Update() {
    const float b = GetCurrectValue();
    if (m_isTouch) {
        SetBarValue(b);
        SetCenterDi(b);
        return;
    }
    const float next = m_pager.Glide(b, engine::Time::deltaTime());
    if (next != b) {
        SetCurrectValue(next);
        SetCenterDi(next);
    }
    if (m_pager.Settle(next)) {
        // Listeners run before the page is asked to redraw.
        OnPageChange.Invoke(m_pager.m_currectPage);
        SetUIShowHide();
    }
}

void ScrollPage::OnBeginDrag(engine::PointerEventData&) { m_isTouch = true; }

void ScrollPage::OnEndDrag(engine::PointerEventData&) {
    // The target depends on the scroll speed, so it is picked before the movement is stopped.
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        SetScrollInfor();
        scroll->StopMovement();
    }
    m_isTouch = false;
}

// Takes the page as given, without the lock and range checks made at the end of a drag.
void ScrollPage::OnPageBtn(int page) { m_pager.m_topage = page; }

void ScrollPage::SkipLocked(int page, bool unlocked) {
    if (m_pager.m_topage != page || unlocked) return;
    // Going from page 2 to a locked 3 gives 4; coming back from 4 to a locked 3 gives 2.
    m_pager.m_topage = page < m_pager.m_currectPage ? page - 1 : page + 1;
}

void ScrollPage::SetScrollInfor() {
    if (PageCount < 2) return;
    const int old = m_pager.m_topage;
    m_pager.m_topage = GetToPageBySpeedAndValue(GetCurrectSpeed(), GetCurrectValue());
    const PrefileData* record = Record();
    // The checks run in ascending page order so that skips can chain: from page 2 with tasks and
    // shop both locked, 3 becomes 4 and then 5, which the range check turns back into the old
    // target. Without a record, talent and tasks count as locked but the shop as open.
    SkipLocked(Talent, record && record->TalentIsUnLock());
    SkipLocked(Tasks, record && record->TaskIsUnLock());
    SkipLocked(Shop, !record || record->ShopIsUnLock());
    if (m_pager.m_topage < 0 || m_pager.m_topage > PageCount - 1) m_pager.m_topage = old;
}

UILevelBoard* ScrollPage::uilevelboard() const {
    if (uipagelist.size() <= Level) return nullptr;
    engine::SceneObject* page = uipagelist[Level].Get();
    return page ? page->GetComponent<UILevelBoard>() : nullptr;
}

void ScrollPage::ResetInfo(int page) {
    if (page < 0 || page >= static_cast<int>(uipagelist.size())) return;
    engine::SceneObject* obj = uipagelist[static_cast<size_t>(page)].Get();
    if (!obj) return;
    // A page's board may sit on the page object or on an object inside it.
    for (ILobbyPage* p : obj->GetComponentsInChildren<ILobbyPage>(true)) p->ResetInfo();
}

void ScrollPage::ResetAllInfo() {
    for (int i = 0; i < static_cast<int>(uipagelist.size()); ++i) ResetInfo(i);
}

// Works from the target page, not the settled one, so Start can redraw the starting page while
// m_currectPage is still -1.
void ScrollPage::SetUIShowHide() {
    if (m_pager.m_topage == Shop) {
        TrackingManager::GetIns().ShowVideoBtn("ShopChest130030");
        TrackingManager::GetIns().ShowVideoBtn("ShopItem150075");
    }
    ResetInfo(m_pager.m_topage);
}

void ScrollPage::SetModeDi() {
    engine::RectTransform* di = dicenter.Get();
    if (!di) return;
    const PrefileData* record = Record();
    const bool hard = record && record->LevelMode() != 0;
    // Only the image is switched off, not its object, because the hard-mode variant is a child and
    // would vanish with it. Without a record the normal picture shows.
    if (auto* img = di->gameObject().GetComponent<engine::UIImage>()) img->SetEnabled(!hard);
    if (di->transform().childCount() > 0) di->transform().GetChild(0)->gameObject().SetActive(hard);
}

float ScrollPage::GetCurrectValue() const {
    const engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return 0;
    return scrollaxis == 0 ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

void ScrollPage::SetCurrectValue(float value) {
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        if (scrollaxis == 0)
            scroll->SetHorizontalNormalizedPosition(value);
        else
            scroll->SetVerticalNormalizedPosition(value);
    }
    SetBarValue(value);
}

float ScrollPage::GetCurrectSpeed() const {
    const engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return 0;
    return scrollaxis == 0 ? scroll->velocity().x : scroll->velocity().y;
}

void ScrollPage::SetBarValue(float value) {
    // Turns the position into a fractional page index: with 5 pages, 0.5 gives 2 and puts the
    // handle at x 270.
    const float v = static_cast<float>(PageCount - 1) * value;
    for (const engine::Ref<UIPageBtn>& b : pagebtns)
        if (UIPageBtn* btn = b.Get()) btn->SetStateByPage(v);
    if (engine::RectTransform* h = handle.Get()) h->SetAnchoredPosition({v * kButtonWidth, 0});
}

void ScrollPage::SetCenterDi(float value) {
    engine::RectTransform* di = dicenter.Get();
    if (!di) return;
    // With five pages, 0.25 is the equipment page and 0.75 the tasks page; beyond them the picture
    // stays on its marker.
    if (value < 0.25f) {
        if (engine::RectTransform* at = equipdipos.Get()) di->transform().SetPosition(at->transform().position());
        return;
    }
    if (value > 0.75f) {
        if (engine::RectTransform* at = taskdipos.Get()) di->transform().SetPosition(at->transform().position());
        return;
    }
    const float left = std::abs(leftvalue), right = std::abs(rightvalue);
    // With the default 270 and -270, x runs from 270 at 0.25 through 0 at 0.5 to -270 at 0.75. The
    // signs of the two fields do not matter.
    di->SetAnchoredPosition({(1 - (value - 0.25f) * 2) * (left + right) - right, 0});
}

}  // namespace game

#pragma once
// The lobby's page scroller: turns the scroll view on its object into pages (0 talent,
// 1 equipment, 2 level, 3 tasks, 4 shop). A drag that ends picks a target page by the drag's
// speed or the nearest page, skipping pages that are still locked; the view then glides there
// and, once settled, raises OnPageChange and asks the arriving page to redraw. The page buttons
// follow the scroll position continuously; the centre base picture travels between the
// equipment and tasks pages.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/meta/kit/SnapPager.h"
#include "ui/meta/lobby/ScrollPageEvent.h"

namespace game {

class UILevelBoard;
class UIPageBtn;

class ScrollPage : public engine::Component, public engine::IEndDragHandler, public engine::IBeginDragHandler {
public:
    enum Page { Talent = 0, Equipment = 1, Level = 2, Tasks = 3, Shop = 4 };

    // --- Set by the template ---
    engine::Ref<engine::RectTransform> handle;  // highlight under the buttons
    std::vector<engine::Ref<UIPageBtn>> pagebtns;
    int PageCount = 3;
    int scrollaxis = 0;  // 0 horizontal, 1 vertical
    SnapPager::Settings glide;  // speedmax, limspeed, scrollspeed, scrollcurve
    std::vector<engine::Ref<engine::SceneObject>> uipagelist;
    engine::Ref<engine::RectTransform> dicenter;  // its first child is the hard-mode variant
    // Where dicenter stands while the equipment or the tasks page is in view.
    engine::Ref<engine::RectTransform> equipdipos, taskdipos;
    float leftvalue = 270;
    float rightvalue = -270;
    // The template's starting position (normalised), which decides the starting page.
    float initialValue = 0;

    ScrollPageEvent OnPageChange;

    // --- Operations ---
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPageBtn(int page);
    int GetCurrPageIndex() const { return m_pager.m_currectPage; }
    int TargetPage() const { return m_pager.m_topage; }
    UILevelBoard* uilevelboard() const;
    void ResetInfo(int page);
    void ResetAllInfo();
    void SetUIShowHide();
    void SetModeDi();
    float GetCurrectValue() const;
    void SetCurrectValue(float value);
    float GetValueByPage(int page) const { return m_pager.GetValueByPage(page); }
    float GetCurrectSpeed() const;
    int GetToPageBySpeedAndValue(float speed, float value) const { return m_pager.GetToPageBySpeedAndValue(speed, value); }
    // The end-of-drag target with the locked pages skipped.
    void SetScrollInfor();
    void SetBarValue(float value);
    void SetCenterDi(float value);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The lock rule of a page: 1 step further in the direction of travel while it is locked.
    void SkipLocked(int page, bool unlocked);

    engine::Ref<engine::ScrollRect> m_scrollRect;
    SnapPager m_pager;
    bool m_isTouch = false;
};

}  // namespace game

/*
 * Drives one button of the page row from two inputs, the unlock state and the scroll position.
 * SetUnLock runs on Awake and can be called again; it reads the record and tutorial steps and
 * hands the result to ShowUnlocked, while SetStateByPage sizes and moves the button. A tap either
 * sends the page number to the scroller or stops at a lock. Both layout paths touch the name
 * label, one through its scale and the other through its active flag, so neither undoes the other.
 */
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UIPageBtn.h"

#include <algorithm>
#include <cmath>

#include "data/inventory/RedPointManager.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/lobby/LobbyTutorialHooks.h"
#include "ui/meta/lobby/ScrollPage.h"

namespace game {
namespace {

constexpr int kTalentLockedText = 17227;
constexpr int kTaskLockedText = 17228;
constexpr int kShopLockedText = 17229;

bool StepDone(PrefileData& record, TutorialStep step) { return record.GetTutorialStepState(step) != 0; }

void Toast(int textId) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(textId));
}

}  // namespace

void UIPageBtn::Awake() { SetUnLock(); }

// The hook runs before the record is read, so a step it completes already counts in this pass.
// Without a record, Talent, Equipment and Tasks show as locked.
void UIPageBtn::SetUnLock() {
    if (const auto& check = LobbyTutorialHooks::Get().checkUnlocks) check();
    PrefileData* record = LobbyRecord::Get();
    switch (Page) {
        case ScrollPage::Talent:
            ShowUnlocked(record && record->TalentIsUnLock() && StepDone(*record, TutorialStep::UnLockTalent));
            // An inactive lock object stands for unlocked; with no lockobj set, the red point is
            // not refreshed.
            if (lockobj && !lockobj->activeSelf()) RedPointManager::GetIns().RefreshRedPointState(RedPointType::TalentLevlUp);
            break;
        case ScrollPage::Equipment:
            ShowUnlocked(record && StepDone(*record, TutorialStep::UnLockEquip));
            if (lockobj && !lockobj->activeSelf()) RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
            break;
        case ScrollPage::Tasks:
            ShowUnlocked(record && record->TaskIsUnLock() && StepDone(*record, TutorialStep::UnLockTask));
            if (lockobj && !lockobj->activeSelf()) RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
            break;
        // The shop looks open from the start; its condition is tested on tap, in OnPageBtnClick.
        case ScrollPage::Shop: ShowUnlocked(true); break;
        default: break;  // the level page keeps the look its template gave it
    }
}

void UIPageBtn::ShowUnlocked(bool unlocked) {
    if (engine::SceneObject* lock = lockobj.Get()) lock->SetActive(!unlocked);
    if (engine::UIImage* i = icon.Get()) i->gameObject().SetActive(unlocked);
    if (engine::Text* name = iconname.Get()) name->transform().SetLocalScale(engine::Vector3::one() * (unlocked ? 1.0f : 0.0f));
}

void UIPageBtn::OnPageBtnClick() {
    const PrefileData* record = LobbyRecord::Get();
    if (Page == ScrollPage::Tasks) {
        if (!(record && record->TaskIsUnLock())) return;
        if (const auto& tapped = LobbyTutorialHooks::Get().taskPageTapped) tapped();
    }
    // A missing record stops the Tasks page above but lets the Shop through.
    if (Page == ScrollPage::Shop && !(!record || record->ShopIsUnLock())) {
        Toast(kShopLockedText);
        return;
    }
    if (game::ScrollPage* scroller = ScrollPage.Get()) scroller->OnPageBtn(Page);
}

void UIPageBtn::OnClickUnLockTip() {
    if (Page == ScrollPage::Talent) Toast(kTalentLockedText);
    if (Page == ScrollPage::Tasks) Toast(kTaskLockedText);
    if (Page == ScrollPage::Shop) Toast(kShopLockedText);
}

void UIPageBtn::SetStateByPage(float v) {
    // 1 on the button's own page, 0 from one page away. Page 2 at v = 1.75 gives 0.75: an icon of
    // 152 by 110 and a button 191.25 wide.
    const float a = std::max(0.0f, 1 - std::abs(v - static_cast<float>(Page)));
    if (engine::UIImage* i = icon.Get()) {
        engine::RectTransform& rt = engine::RectTransform::Of(i->gameObject());
        rt.SetAnchoredPosition({0, 40 * a - 63});
        rt.SetSizeDelta({119 + 44 * a, 86 + 32 * a});
    }
    engine::RectTransform& self = engine::RectTransform::Of(gameObject());
    self.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 135 + 75 * a);
    float x = 135 * static_cast<float>(Page);
    // Buttons to the right of v make room for the width gained before them. At v = 1.75, page 1
    // starts at 135 and is 153.75 wide; page 2 starts at 270 + 18.75 = 288.75, just where page 1
    // ends.
    if (static_cast<float>(Page) > v) x += 75 * (1 - a);
    self.SetAnchoredPosition({x, self.anchoredPosition().y});
    if (engine::Text* name = iconname.Get()) name->gameObject().SetActive(a > 0.5f);
}

}  // namespace game

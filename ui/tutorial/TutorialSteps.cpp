/*
 * Gives tutorial scripts small, null-tolerant operations on the current screen manager, the lobby
 * and the tutorial overlay. A script typically finds a target, checks with Pressable that a tap
 * would reach it, points at it with PointAt, and later clears the highlight and stores the step.
 * No state is kept here: what changes lives in the overlay, the veil, the hint panel and the
 * profile.
 */
#include "ui/tutorial/TutorialSteps.h"

#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "ui/framework/UITextInfo.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/tutorial/UITutorial.h"

namespace game {

UITutorial* TutorialSteps::Overlay() {
    const UIManager* ui = UIManager::Ins.Get();
    return ui ? dynamic_cast<UITutorial*>(ui->uitutorial.Get()) : nullptr;
}

ScrollPage* TutorialSteps::LobbyPages() {
    UIMain* lobby = UIMain::Current();
    return lobby ? lobby->ScrollPage.Get() : nullptr;
}

UIPageBtn* TutorialSteps::PageButton(int page) {
    ScrollPage* pages = LobbyPages();
    // With five buttons, pages 0 to 4 pass. The negative test also protects the cast below, which
    // would turn -1 into a huge index.
    if (!pages || page < 0 || page >= static_cast<int>(pages->pagebtns.size())) return nullptr;
    return pages->pagebtns[static_cast<size_t>(page)].Get();
}

void TutorialSteps::VeilOn(bool needloading) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->ShowUITransition(needloading, "");
}

void TutorialSteps::VeilOff() {
    if (UIManager* ui = UIManager::Ins.Get()) ui->HideUITransition();
}

bool TutorialSteps::VeilShown() {
    const UIManager* ui = UIManager::Ins.Get();
    const engine::SceneObject* veil = ui ? ui->uitransition.Get() : nullptr;
    return veil && veil->activeInHierarchy();
}

bool TutorialSteps::PointAt(engine::RectTransform* target) {
    UITutorial* overlay = Overlay();
    // Both pieces are checked before anything changes, so a false result leaves the veil up and
    // the script can try again.
    if (!target || !overlay) return false;
    overlay->SetFrameLightTarget(*target);
    // The hand is placed on the hole, so the hole must already be over the target.
    overlay->PressHand();
    VeilOff();
    return true;
}

void TutorialSteps::ClearHighlight() {
    if (UITutorial* overlay = Overlay()) {
        overlay->HideLightInmidiertily();
        overlay->m_targetTrans = {};
    }
}

// Judges a tap at the target's centre by walking the raycast hits from the front. Hits on the
// overlay or the veil are skipped, and the first other hit decides the answer; no hit at all means
// false.
bool TutorialSteps::Pressable(const engine::RectTransform& target) {
    if (!target.gameObject().activeInHierarchy()) return false;
    // Brings the layout up to date first, since the rectangle read next could otherwise be that of
    // an earlier arrangement.
    engine::UISystem::Get().Layout();
    const engine::UIRect r = target.GetScreenRect();
    const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // A target at x -300 with width 200 has its centre at -200 and is rejected, even though it is
    // active.
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(engine::UIScreen::width()) ||
        centre.y > static_cast<float>(engine::UIScreen::height()))
        return false;
    const UIManager* ui = UIManager::Ins.Get();
    const UITutorial* overlay = Overlay();
    const engine::SceneObject* veil = ui ? ui->uitransition.Get() : nullptr;
    const auto under = [](const engine::SceneObject& obj, const engine::Transform* root) {
        return root && obj.transform().IsChildOf(*root);
    };
    for (const engine::RaycastResult& hit : engine::EventSystem::Get().RaycastAll(centre)) {
        engine::SceneObject* obj = hit.gameObject.Get();
        if (!obj || under(*obj, overlay ? &overlay->transform() : nullptr) || under(*obj, veil ? &veil->transform() : nullptr))
            continue;
        // The front-most thing there: the target or a part of it, or the button the target is a
        // part of (a page button's icon).
        if (under(*obj, &target.transform())) return true;
        // Here something other than the target is in front. That is fine only if the object that
        // would handle its click contains the target.
        const engine::SceneObject* taker = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(obj);
        return taker && target.transform().IsChildOf(taker->transform());
    }
    return false;
}

void TutorialSteps::Hint(int textId, engine::Vector3 showpos) {
    const UIManager* ui = UIManager::Ins.Get();
    if (UITextInfo* panel = ui ? ui->textinfor.Get() : nullptr) panel->SetAddShowPos(showpos);
    Hint(textId);
}

void TutorialSteps::Hint(int textId) {
    const UIManager* ui = UIManager::Ins.Get();
    if (UITextInfo* panel = ui ? ui->textinfor.Get() : nullptr)
        panel->ShowTextInfor(nullptr, TextData::GetIns().GetText(textId));
}

void TutorialSteps::HideHint() {
    const UIManager* ui = UIManager::Ins.Get();
    if (UITextInfo* panel = ui ? ui->textinfor.Get() : nullptr) panel->HideTextInfor();
}

void TutorialSteps::Store(TutorialStep step) {
    // Before the profile is loaded the step is dropped, not queued.
    if (PrefileData::IsLoaded()) PrefileData::GetIns()->SetTutorialStepState(step, 1, true);
}

}  // namespace game

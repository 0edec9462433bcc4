#include "ui/tutorial/TutorialSteps.h"

#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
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
    if (!target || !overlay) return false;
    overlay->SetFrameLightTarget(*target);
    overlay->PressHand();
    VeilOff();
    return true;
}

void TutorialSteps::ClearHighlight() {
    if (UITutorial* overlay = Overlay()) overlay->HideLightInmidiertily();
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
    if (PrefileData::IsLoaded()) PrefileData::GetIns()->SetTutorialStepState(step, 1, true);
}

}  // namespace game

#include "ui/tutorial/LobbyLessons.h"

#include <functional>
#include <memory>

#include "core/GameMain.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/PrefileData.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "ui/framework/IUIPrompt.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIQualityUpFailure.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/equipment/UIActorBoard.h"
#include "ui/meta/equipment/UIEquipInfo.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/meta/shop/UIChestBoxShow.h"
#include "ui/meta/shop/UIShopBoard.h"
#include "ui/meta/talent/UITalentBoard.h"
#include "ui/meta/talent/UITalentInfo.h"
#include "ui/meta/talent/UITalentLevelUpInfo.h"
#include "ui/meta/tasks/UIMissionBoard.h"
#include "ui/tutorial/AutoTutorialTrigger.h"
#include "ui/tutorial/TuTorialConfig.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/UITutorial.h"

namespace game {
namespace {

using S = TutorialSteps;
using engine::NextFrame;
using engine::WaitRealSeconds;
using Target = std::function<engine::RectTransform*()>;

int Page() {
    ScrollPage* pages = S::LobbyPages();
    return pages ? pages->GetCurrPageIndex() : -1;
}

bool LobbyIdle() {
    const UIManager* ui = UIManager::Ins.Get();
    return ui && S::Top<UIMain>() && ui->GetPushUICount() == 0;
}

template <class Board>
Board* BoardOf(int page) {
    ScrollPage* pages = S::LobbyPages();
    if (!pages || page < 0 || page >= static_cast<int>(pages->uipagelist.size())) return nullptr;
    engine::SceneObject* obj = pages->uipagelist[static_cast<size_t>(page)].Get();
    return obj ? obj->GetComponentInChildren<Board>(true) : nullptr;
}

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? engine::RectTransform::Find(c->gameObject()) : nullptr;
}

bool StepIs(TutorialStep step, int state) {
    return PrefileData::IsLoaded() && PrefileData::GetIns()->GetTutorialStepState(step) == state;
}

bool Interactable(engine::RectTransform* rect) {
    engine::Button* b = rect ? rect->gameObject().GetComponent<engine::Button>() : nullptr;
    return b && b->interactable();
}

// Points at the target once it is there. Until then the veil and the mask stay off, so the lobby
// can be used while the element the lesson needs has not appeared.
engine::Task PointWhenThere(Target target) {
    while (!S::PointAt(target())) {
        S::ClearHighlight();
        S::VeilOff();
        co_await NextFrame();
    }
}

// A page button: the hole over its icon, sized to its highlight area, with the hand on it.
engine::Task PointAtPage(int page) {
    for (;;) {
        UIPageBtn* btn = S::PageButton(page);
        engine::RectTransform* icon = btn ? RectOf(btn->icon.Get()) : nullptr;
        UITutorial* overlay = S::Overlay();
        if (icon && overlay) {
            overlay->SetFrameLightTarget(*icon);
            if (engine::RectTransform* area = btn->tutorialpos.Get()) overlay->SetRoundSize(*area);
            overlay->PressHand();
            S::VeilOff();
            co_return;
        }
        S::VeilOff();
        co_await NextFrame();
    }
}

engine::Task MoveOn(float seconds) {
    S::ClearHighlight();
    S::VeilOn();
    co_await WaitRealSeconds(seconds);
}

engine::Task WaitUnlock(TutorialStep step) {
    while (!StepIs(step, 1)) co_await NextFrame();
}

engine::Task WaitPage(int page) {
    while (Page() != page) co_await NextFrame();
}

// The hand on a lobby page's button until the player is on that page, then the veil a moment.
engine::Task ToPage(int page) {
    S::VeilOff();
    co_await PointAtPage(page);
    co_await WaitPage(page);
    co_await MoveOn(0.5f);
}

template <class Screen>
engine::Task WaitTop() {
    while (!S::Top<Screen>()) co_await NextFrame();
}

// The common opening: under the veil while the lobby settles and the feature is announced. The
// wait for the idle lobby also ends as soon as stopWhen holds (a lesson that gives up then).
engine::Task Opening(float seconds, TutorialStep unlock, std::function<bool()> stopWhen = {}) {
    S::VeilOn();
    co_await WaitRealSeconds(seconds);
    if (unlock != TutorialStep::Null) co_await WaitUnlock(unlock);
    while (!LobbyIdle() && !(stopWhen && stopWhen())) co_await NextFrame();
}

// Clears the highlight and the flag and removes the carrier; the caller returns right after.
void Finish(const LobbyLessons::Trigger& self) {
    S::ClearHighlight();
    S::VeilOff();
    TuTorialConfig::GetIns().isTutorial = false;
    if (AutoTutorialTrigger* t = self.Get()) engine::Destroy(&t->gameObject());
}

engine::RectTransform* LevelStart() {
    UILevelBoard* board = BoardOf<UILevelBoard>(ScrollPage::Level);
    return board ? board->GetTutorialRectTransform() : nullptr;
}

bool LevelStartTapped() {
    UILevelBoard* board = BoardOf<UILevelBoard>(ScrollPage::Level);
    return board && board->isclickstartbtn;
}

// The player opened a piece's equipment info: its hint goes, and the veil covers the lobby for a
// moment before the next highlight.
engine::Task InfoOpened() {
    co_await WaitTop<UIEquipInfo>();
    S::ClearHighlight();
    S::HideHint();
    S::VeilOn();
    co_await WaitRealSeconds(0.5f);
}

// A button of the equipment info on top.
Target InfoButton(engine::Ref<engine::Button> UIEquipInfo::*button) {
    return [button] {
        UIEquipInfo* info = S::Top<UIEquipInfo>();
        return info ? RectOf((info->*button).Get()) : nullptr;
    };
}

// Raises the flag once the real-time wait is over, for a lesson that polls other things meanwhile.
engine::Task RaiseAfter(float seconds, std::shared_ptr<bool> flag) {
    co_await WaitRealSeconds(seconds);
    *flag = true;
}

}  // namespace

engine::Task LobbyLessons::KeepHoleOnTarget() {
    engine::Ref<engine::RectTransform> held;  // the target whose hole was taken down
    engine::Vector2 holeSize;
    for (;;) {
        co_await NextFrame();
        UITutorial* overlay = S::Overlay();
        engine::RectTransform* hole = overlay ? overlay->round.Get() : nullptr;
        if (!overlay || !hole) continue;
        if (overlay->gameObject().activeSelf()) {
            held = {};
            engine::RectTransform* target = overlay->m_targetTrans.Get();
            if (!target || S::Pressable(*target)) continue;
            held = target;
            holeSize = hole->sizeDelta();
            overlay->HideLightInmidiertily();
            continue;
        }
        // The lesson cleared the highlight or pointed elsewhere since: nothing to bring back.
        if (!held || overlay->m_targetTrans.Get() != held.Get()) {
            held = {};
            continue;
        }
        if (!S::Pressable(*held)) continue;
        overlay->SetFrameLightTarget(*held);
        hole->SetSizeDelta(holeSize);
        overlay->PressHand();
        held = {};
    }
}

// The gun lesson's hints stand high, clear of the backpack and the page bar the hand points at.
engine::Task LobbyLessons::EquipGun(Trigger self) {
    co_await Opening(1, TutorialStep::UnLockEquip);
    co_await ToPage(ScrollPage::Equipment);
    if (!TuTorialConfig::Done(TutorialStep::EquipGun)) {
        co_await PointWhenThere([] {
            UIActorBoard* board = BoardOf<UIActorBoard>(ScrollPage::Equipment);
            return board ? board->GetTutorialRectTrfom() : nullptr;
        });
        S::Hint(kHintPickGun, TutorialSteps::kHighHintPosition);
        co_await InfoOpened();
        co_await PointWhenThere(InfoButton(&UIEquipInfo::equipbtn));
        co_await WaitTop<UIMain>();
        S::Store(TutorialStep::EquipGun);
        co_await MoveOn(0.5f);
    }
    S::VeilOff();
    co_await PointWhenThere([] {
        UIActorBoard* board = BoardOf<UIActorBoard>(ScrollPage::Equipment);
        return board && !board->equipposlist.empty() ? board->equipposlist[0].Get() : nullptr;
    });
    S::Hint(kHintWeaponSlot, TutorialSteps::kHighHintPosition);
    co_await InfoOpened();
    co_await PointWhenThere(InfoButton(&UIEquipInfo::levelupbtn));
    for (;;) {
        UIEquipInfo* info = S::Top<UIEquipInfo>();
        if (info && info->IsClickLevelUpTutorial()) break;
        co_await NextFrame();
    }
    S::Store(TutorialStep::GunPlus);
    S::ClearHighlight();
    co_await WaitTop<UIMain>();
    co_await MoveOn(0.5f);
    co_await ToPage(ScrollPage::Level);
    co_await PointWhenThere(LevelStart);
    while (!LevelStartTapped()) co_await NextFrame();
    Finish(self);
}

engine::Task LobbyLessons::TalentLevelUp(Trigger self) {
    co_await Opening(1, TutorialStep::UnLockTalent);
    co_await ToPage(ScrollPage::Talent);
    const auto levelUp = [] {
        UITalentBoard* board = BoardOf<UITalentBoard>(ScrollPage::Talent);
        return board ? RectOf(board->levelupbtn.Get()) : nullptr;
    };
    co_await PointWhenThere(levelUp);
    while (Interactable(levelUp())) co_await NextFrame();
    S::ClearHighlight();
    S::Store(TutorialStep::TalentLevelUp);
    co_await WaitTop<UITalentLevelUpInfo>();
    S::VeilOn();
    co_await WaitRealSeconds(1);
    co_await PointWhenThere([] {
        UITalentLevelUpInfo* info = S::Top<UITalentLevelUpInfo>();
        return info ? RectOf(info->closebtn.Get()) : nullptr;
    });
    while (S::Top<UITalentLevelUpInfo>()) co_await NextFrame();
    Finish(self);
}

engine::Task LobbyLessons::ChooseRune(Trigger self) {
    co_await Opening(0.5f, TutorialStep::Null);
    if (Page() != ScrollPage::Talent) {
        S::VeilOff();
        co_await PointAtPage(ScrollPage::Talent);
    }
    co_await WaitPage(ScrollPage::Talent);
    co_await MoveOn(0.6f);
    co_await PointWhenThere([] {
        UITalentBoard* board = BoardOf<UITalentBoard>(ScrollPage::Talent);
        return board ? board->GetTutorialRectTransform() : nullptr;
    });
    co_await WaitTop<UITalentInfo>();
    co_await MoveOn(0.5f);
    co_await PointWhenThere([] {
        UITalentInfo* info = S::Top<UITalentInfo>();
        return info ? info->GetTutorialRectTransform() : nullptr;
    });
    const auto choose = [] {
        UITalentInfo* info = S::Top<UITalentInfo>();
        return info ? RectOf(info->choosebtn.Get()) : nullptr;
    };
    while (!Interactable(choose()) && S::Top<UITalentInfo>()) co_await NextFrame();
    co_await MoveOn(0.5f);
    co_await PointWhenThere(choose);
    while (S::Top<UITalentInfo>()) co_await NextFrame();
    S::Store(TutorialStep::ChooseRune);
    Finish(self);
}

engine::Task LobbyLessons::Task(Trigger self) {
    const auto promptOnTop = [] { return S::Top<IUIPrompt>() != nullptr; };
    const auto giveUp = [self] {
        S::HideHint();
        Finish(self);
    };
    // A message box over the lobby ends the lesson before it points, too.
    co_await Opening(1, TutorialStep::UnLockTask, promptOnTop);
    if (promptOnTop()) {
        giveUp();
        co_return;
    }
    co_await ToPage(ScrollPage::Tasks);
    const auto dispatch = [] {
        UIMissionBoard* board = BoardOf<UIMissionBoard>(ScrollPage::Tasks);
        return board ? board->GetUIDispatecTash() : nullptr;
    };
    engine::Ref<engine::RectTransform> start;
    const auto late = std::make_shared<bool>(false);
    if (AutoTutorialTrigger* t = self.Get()) engine::Tasks::Start(*t, RaiseAfter(kTaskBoardSeconds, late));
    for (;;) {
        if (*late || promptOnTop()) {
            giveUp();
            co_return;
        }
        UIDispatchTaskBoard* board = dispatch();
        if (board && board->IsStartTutorial() && S::PointAt(board->GetStartBtnRect())) {
            start = board->GetStartBtnRect();
            break;
        }
        S::VeilOn(true);
        co_await NextFrame();
    }
    while (start && start->gameObject().activeInHierarchy()) {
        if (promptOnTop()) {
            giveUp();
            co_return;
        }
        co_await NextFrame();
    }
    if (UITutorial* overlay = S::Overlay()) overlay->HideHand();
    S::VeilOn();
    S::Hint(kHintJobStarted);
    co_await WaitRealSeconds(0.5f);
    const auto reward = [dispatch] {
        UIDispatchTaskBoard* board = dispatch();
        return board ? board->GetRewardBtnRect() : nullptr;
    };
    // The job runs for a while: the lobby stays free to use meanwhile (leaving it ends the lesson).
    S::ClearHighlight();
    S::VeilOff();
    while (!Interactable(reward())) co_await NextFrame();
    S::HideHint();
    S::ClearHighlight();
    S::Hint(kHintJobDone);
    co_await PointWhenThere(reward);
    while (Interactable(reward())) co_await NextFrame();
    S::HideHint();
    S::ClearHighlight();
    if (StepIs(TutorialStep::Task, 0)) S::Store(TutorialStep::Task);
    Finish(self);
}

engine::Task LobbyLessons::EquipCompose(Trigger self) {
    co_await Opening(1, TutorialStep::Null);
    if (Page() != ScrollPage::Equipment) co_await PointAtPage(ScrollPage::Equipment);
    co_await WaitPage(ScrollPage::Equipment);
    S::ClearHighlight();
    S::VeilOn();
    const auto compose = [] {
        UIActorBoard* board = BoardOf<UIActorBoard>(ScrollPage::Equipment);
        return board ? RectOf(board->composeBtn.Get()) : nullptr;
    };
    if (engine::RectTransform* btn = compose()) btn->gameObject().SetActive(true);
    co_await WaitRealSeconds(0.5f);
    co_await PointWhenThere(compose);
    co_await WaitTop<UIEquipLevelUpQuality>();
    S::ClearHighlight();
    S::VeilOn();
    co_await WaitRealSeconds(0.5f);
    for (int placed = 0; placed < 3; ++placed) {
        co_await PointWhenThere([placed] {
            UIEquipLevelUpQuality* screen = S::Top<UIEquipLevelUpQuality>();
            return screen ? screen->GetRectTransfromTutorial(placed) : nullptr;
        });
        for (;;) {
            UIEquipLevelUpQuality* screen = S::Top<UIEquipLevelUpQuality>();
            if (screen && screen->GetChooseCount() == placed + 1) break;
            co_await NextFrame();
        }
        if (placed < 2) {
            S::ClearHighlight();
            S::VeilOn();
            co_await WaitRealSeconds(0.5f);
        }
    }
    co_await MoveOn(0.5f);
    // The compose button wakes only once the last chosen piece has landed in its slot; the hand
    // waits for that, so the first tap on it is not lost.
    co_await PointWhenThere([] {
        UIEquipLevelUpQuality* screen = S::Top<UIEquipLevelUpQuality>();
        engine::Button* up = screen ? screen->upbtn.Get() : nullptr;
        return up && up->enabled() && up->interactable() ? RectOf(up) : nullptr;
    });
    // A failed compose ends the lesson as a successful one does, so the player is not kept under
    // the mask with nothing left to compose.
    while (!S::Top<UIQualityUpSuccess>() && !S::Top<UIQualityUpFailure>()) co_await NextFrame();
    if (PrefileData::IsLoaded()) PrefileData::GetIns()->Data().clear_tutorialequipidlist();
    S::Store(TutorialStep::EquipCompose);
    Finish(self);
}

engine::Task LobbyLessons::Shop(Trigger self) {
    co_await Opening(1, TutorialStep::UnLockShop);
    if (PrefileData::IsLoaded() && PrefileData::GetIns()->Data().gem() <= TuTorialConfig::kShopGems) {
        PrefileData& record = *PrefileData::GetIns();
        record.Data().set_gem(record.Data().gem() + TuTorialConfig::kShopGems);
        record.SavePrefile();
        if (GameMain::Exists())
            GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
    }
    co_await ToPage(ScrollPage::Shop);
    co_await PointWhenThere([] {
        UIShopBoard* board = BoardOf<UIShopBoard>(ScrollPage::Shop);
        return board ? board->gemChest.Get() : nullptr;
    });
    co_await WaitTop<UIChestBoxShow>();
    S::Store(TutorialStep::Shop);
    Finish(self);
}

engine::Task LobbyLessons::EnterLevel(Trigger self) {
    co_await Opening(1, TutorialStep::Null);
    if (Page() != ScrollPage::Level) co_await PointAtPage(ScrollPage::Level);
    while (!S::Top<UIMain>() || Page() != ScrollPage::Level) co_await NextFrame();
    co_await MoveOn(0.5f);
    co_await PointWhenThere(LevelStart);
    while (!LevelStartTapped()) co_await NextFrame();
    S::Store(TutorialStep::EnterLevel);
    Finish(self);
}

}  // namespace game

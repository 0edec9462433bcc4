/*
 * Runs one buff choice from opening to close. Awake deals a hidden offer behind the veil, then
 * Opening shows the captions in turn and spins the reels. The reels report back through OnReelSpin
 * and OnReelStop, whose shared count m_spinning decides when the veil and the loop sound change. A
 * tap and the take-two video both end in OnBuffChoose, where m_choosebuff blocks a second take; a
 * re-roll goes through DealOffer again.
 */
#include "ui/run/UIChooseBuff.h"

#include "core/GameMain.h"
#include "data/run/ChangeBuffAction.h"
#include "data/run/ChooseAllBuffAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/run/GameData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "ui/framework/UIManager.h"
#include "online/TrackingManager.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/RunBuffGrant.h"
#include "ui/run/UIBuffChoosBtn.h"

namespace game {
namespace {

void Toast(int textId) {
    if (UIManager* manager = UIManager::Ins.Get()) manager->PushUITextTiShi(TextData::GetIns().GetText(textId));
}

}  // namespace

std::string UIChooseBuff::VideoOfferName() const { return uIBuffChoosBtns.size() == 3 ? "ChangeBuff" : "ChooseAllBuff"; }

// The deal comes before Opening starts, because Opening picks the reels to spin by their
// buffData(). The veil raised here normally stays up until the last reel stops.
void UIChooseBuff::Awake() {
    TrackingManager::GetIns().ShowVideoBtn(VideoOfferName());
    SetVeil(true);
    DealOffer(false);
    if (engine::Text* caption = level.Get()) {
        // The run level counts from 0: level 4 fills the caption with 5, and without a run it
        // shows 1.
        int runLevel = GameMain::ChosenRun() ? GameMain::ChosenRun()->Data().playerlevel() : 0;
        caption->SetText(TextData::Fill(TextData::GetIns().GetText(kLevelTextId), {{"%s", " " + std::to_string(runLevel + 1)}}));
    }
    engine::Tasks::Start(*this, Opening());
    if (BuffScreenHooks::Get().tutorialChecks) BuffScreenHooks::Get().tutorialChecks();
}

void UIChooseBuff::SetVeil(bool up) {
    m_veilUp = up;
    UIManager* manager = UIManager::Ins.Get();
    if (!manager) return;
    if (up)
        manager->ShowUITransition(false, "");
    else
        manager->HideUITransition();
}

// The count is zeroed so that a reel reporting its stop after this finds nothing to count down and
// leaves the veil and sound alone.
void UIChooseBuff::OnDestroy() {
    if (m_veilUp) SetVeil(false);
    if (m_spinning > 0 && BuffScreenHooks::Get().stopLoopSound) BuffScreenHooks::Get().stopLoopSound();
    m_spinning = 0;
    UIBase::OnDestroy();
}

void UIChooseBuff::DealOffer(bool playnow) {
    // Stays empty without a run; each reel then gets no buff, and Opening closes the screen.
    BuffDataConfig::BuffList offer;
    if (GameData* run = GameMain::ChosenRun())
        offer = BuffDataConfig::GetIns().GetRandomBuff(static_cast<int>(uIBuffChoosBtns.size()), *run,
                                                       BuffDataConfig::PlayerWeaponType(), rec::BuffData::Normal);
    else
        engine::LogWarning("UIChooseBuff: no run is under way; nothing is offered");
    for (size_t i = 0; i < uIBuffChoosBtns.size(); ++i) {
        UIBuffChoosBtn* reel = uIBuffChoosBtns[i].Get();
        if (!reel) continue;
        const BuffData* buff = i < offer.size() ? offer[i] : nullptr;
        // On the opening deal a reel with a buff is hidden too; Opening shows it just before its
        // spin.
        reel->SetChooseBuffData(buff, static_cast<int>(i), playnow && buff);
        // A reel without a buff stays hidden: there is nothing to spin or take.
        if (!playnow || !buff) reel->gameObject().SetActive(false);
    }
}

// Widgets are fetched again after each wait, since they may be destroyed while the routine is
// suspended.
engine::Task UIChooseBuff::Opening() {
    engine::SceneObject* board = boardNameObj.Get();
    if (board) board->SetActive(false);
    if (engine::Text* caption = level.Get()) caption->gameObject().SetActive(false);
    co_await engine::WaitRealSeconds(nameStarTime);
    if (engine::SceneObject* b = boardNameObj.Get()) b->SetActive(true);
    co_await engine::WaitRealSeconds(levelStarTime);
    if (engine::Text* caption = level.Get()) caption->gameObject().SetActive(true);
    co_await engine::WaitRealSeconds(aniStarTime);
    bool any = false;
    for (auto& ref : uIBuffChoosBtns) {
        UIBuffChoosBtn* reel = ref.Get();
        if (!reel || !reel->buffData()) continue;
        any = true;
        reel->gameObject().SetActive(true);
        reel->StarPlayAni();
    }
    if (!any) {
        // No candidate at all: nothing can be taken, so the screen gives way and the run goes on.
        engine::LogWarning("UIChooseBuff: the buff table offers nothing; the choice is skipped");
        // With no reel spinning, no OnReelStop will come to lower the veil, so it is lowered here.
        SetVeil(false);
        OnUIClose();
    }
}

// Only the step from 0 to 1 acts: three reels starting together raise the count to 3 but start one
// loop sound, the first reel's.
void UIChooseBuff::OnReelSpin(UIBuffChoosBtn& reel) {
    if (m_spinning++ > 0) return;
    SetVeil(true);
    if (BuffScreenHooks::Get().playLoopSound && reel.awakesound) BuffScreenHooks::Get().playLoopSound(reel.awakesound);
}

// Three spinning reels count 2, 1, 0, and only the last stop lowers the veil. A stop at count 0 is
// ignored, so the count can't go negative.
void UIChooseBuff::OnReelStop(UIBuffChoosBtn&) {
    if (m_spinning <= 0 || --m_spinning > 0) return;
    SetVeil(false);
    if (BuffScreenHooks::Get().stopLoopSound) BuffScreenHooks::Get().stopLoopSound();
}

void UIChooseBuff::OnBuffChoose(UIBuffChoosBtn& reel, bool isdestroy) {
    if (m_choosebuff || !reel.buffData()) return;
    // Set before the grant, so a choice arriving while the buff is being applied is refused.
    m_choosebuff = engine::Ref<UIBuffChoosBtn>(&reel);
    ApplyBuff(*reel.buffData());
    if (isdestroy && !m_closed) {
        m_closed = true;
        OnUIClose();
    }
}

void UIChooseBuff::ApplyBuff(const BuffData& buff) { RunBuffGrant::Take(buff, "UIChooseBuff"); }

// The callback holds a Ref instead of a bare pointer, so a result that arrives after the screen is
// gone is dropped. The take-two button works the same way.
void UIChooseBuff::OnChangeBtn() {
    DataActionManager::GetIns().AddAction(std::make_shared<ChangeBuffAction>(
        engine::Ref<engine::SceneObject>(&gameObject()), [self = engine::Ref<UIChooseBuff>(this)](DataAction& a) {
            if (UIChooseBuff* s = self.Get()) s->OnChangeDone(a);
        }));
}

void UIChooseBuff::OnClickChooseAllBuffBtn() {
    DataActionManager::GetIns().AddAction(std::make_shared<ChooseAllBuffAction>(
        engine::Ref<engine::SceneObject>(&gameObject()), [self = engine::Ref<UIChooseBuff>(this)](DataAction& a) {
            if (UIChooseBuff* s = self.Get()) s->OnChooseAllDone(a);
        }));
}

void UIChooseBuff::OnChangeDone(DataAction& action) {
    if (!dynamic_cast<ChangeBuffAction*>(&action)) return;
    if (!action.reslt) {
        Toast(kNoVideoTextId);
        return;
    }
    if (m_choosebuff) return;  // taken meanwhile: the offer is settled
    DealOffer(true);
    if (engine::SceneObject* b = videoBtn.Get()) b->SetActive(false);
}

void UIChooseBuff::OnChooseAllDone(DataAction& action) {
    if (!dynamic_cast<ChooseAllBuffAction*>(&action)) return;
    if (!action.reslt) {
        Toast(kNoVideoTextId);
        return;
    }
    if (m_choosebuff) return;
    // Reels 0 and 1 in that order; a reel without a buff is passed over, and the screen closes once.
    std::vector<UIBuffChoosBtn*> takes;
    for (size_t i = 0; i < uIBuffChoosBtns.size() && i < 2; ++i)
        if (UIBuffChoosBtn* reel = uIBuffChoosBtns[i].Get(); reel && reel->buffData()) takes.push_back(reel);
    // With two takes, the first leaves the screen open and its mark is cleared, or OnBuffChoose
    // would refuse the second. The last take closes the screen and keeps its mark, so HasChosen()
    // holds afterwards.
    for (size_t i = 0; i < takes.size(); ++i) {
        OnBuffChoose(*takes[i], i + 1 == takes.size());
        if (i + 1 < takes.size()) m_choosebuff = {};
    }
}

}  // namespace game

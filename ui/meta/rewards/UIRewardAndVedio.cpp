/*
 * Keeps two lists: the bonus offered for multiplying, which fills the cells, and the items to fly
 * in, which SetAnimationInfo supplies. A confirm with the toggle off flies the second list at
 * once. With it on, a queued VedioScaleRewardAction reports to OnVedioReward, which either frees
 * the buttons again or appends the extra items and flies everything.
 */
#include "ui/meta/rewards/UIRewardAndVedio.h"

#include <memory>

#include "data/claims/VedioScaleRewardAction.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {
namespace {

void Toast(int textId) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(textId));
}

}  // namespace

void UIRewardAndVedio::SetInfo(const ItemList& list, int scalenum) {
    m_scaleValue = scalenum;
    m_itemlist = list;
    if (engine::Text* t = vdeiobtntext.Get())
        t->SetText(TextData::Fill(TextData::GetIns().GetText(kVideoOfferText), {{"%s", std::to_string(scalenum)}}));
    RewardCellPool::SetPivot(itemcontent.Get(), static_cast<int>(list.size()), pageshowcount);
    SetRewardItem(list);
    // The video choice is preselected only when a video is available now; the click checks again.
    if (engine::Toggle* toggle = vedioToggle.Get()) toggle->SetIsOn(VideoBridge::Get().HasVedio());
}

void UIRewardAndVedio::SetRewardItem(const ItemList& list) { m_rewardItemList.SetRewardItem(list, itemcontent); }

void UIRewardAndVedio::OnClickRewardBtn() {
    const engine::Toggle* toggle = vedioToggle.Get();
    if (!toggle || !toggle->isOn()) {
        UIMain::SetRefresh(true);
        FlyAndClose();
        return;
    }
    if (!VideoBridge::Get().HasVedio()) {
        Toast(kNoVideoText);
        return;
    }
    // Buttons stay locked until OnVedioReward reports, so a second click cannot queue another
    // action.
    SetButtons(false);
    UIMain::SetRefresh(false);
    // The callback may outlive the popup, so it holds a Ref and does nothing once that is empty.
    engine::Ref<UIRewardAndVedio> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<VedioScaleRewardAction>(
        m_itemlist, m_scaleValue, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIRewardAndVedio* s = self.Get()) s->OnVedioReward(done);
        }));
}

void UIRewardAndVedio::OnVedioReward(DataAction& done) {
    auto* action = dynamic_cast<VedioScaleRewardAction*>(&done);
    if (!action) return;
    UIMain::SetRefresh(true);
    if (!action->reslt) {
        // Nothing was granted: the popup is usable again and the plain confirm still flies in
        // what the opener granted.
        SetButtons(true);
        if (engine::Toggle* toggle = vedioToggle.Get()) toggle->SetIsOn(false);
        Toast(kNoVideoText);
        return;
    }
    // The extra items go behind those already granted, so one fly-in shows both.
    m_animetionitemlist.insert(m_animetionitemlist.end(), action->rewarditemlist.begin(), action->rewarditemlist.end());
    FlyAndClose();
}

void UIRewardAndVedio::SetButtons(bool on) {
    for (const auto& button : {rewardbtn, rewardvediobtn})
        if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

void UIRewardAndVedio::FlyAndClose() {
    // The start point is read before CloseUI; without the button it is the origin.
    const engine::Vector3 from = rewardvediobtn ? rewardvediobtn->transform().position() : engine::Vector3{};
    UIRewardAnimation::Create(m_animetionitemlist, from, false);
    CloseUI();
}

}  // namespace game

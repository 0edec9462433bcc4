/*
 * Shows the boxes of the chosen mode as a row of cards, with the current box's description,
 * rewards and claim button below. Awake builds the cards and fills the panel without animation. A
 * claim goes through the data action queue and returns to OnLevelReard, which fills the panel
 * again, this time letting the carousel advance by one card. m_lrd is the box on display and the
 * one a claim is made for; m_currIndex and m_scrollvalue say where the carousel stands. Waiting
 * steps run as tasks on this component, and callbacks hold references because the screen may close
 * first.
 */
#include "ui/meta/chapterbox/UILevelBoxReward.h"

#include <string>

#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "data/claims/LevelRewardAction.h"
#include "data/inventory/ItemConfig.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"
#include "ui/meta/chapterbox/UILevelRewardItem.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {

// A box without a milestone text gives an empty description.
std::string UILevelBoxReward::Description(const rec::LevelRewardData& box) {
    return UILevelBoard::MilestoneText(box, LobbyRecord::Mode()).value_or("");
}

void UILevelBoxReward::Awake() {
    m_cards = RowPool(levelrewarditem, cardcontent);
    // The cards come before the panel is filled, since the list and the current index they set are
    // what a later move works on.
    CreateLevelRewardItem();
    SetLevelBoxRewardInfo();
    const bool hard = LobbyRecord::Mode() == 1;
    MetaWidgets::Show(normalmode, !hard);
    MetaWidgets::Show(hardmode, hard);
}

void UILevelBoxReward::CreateLevelRewardItem() {
    const int mode = LobbyRecord::Mode();
    const LevelRewardConfig::BoxList boxes = LevelRewardConfig::GetIns().GetAllLevelRewardDatas(mode);
    const rec::LevelRewardData* curr = LevelRewardConfig::GetIns().GetCurrLevelRewardData(mode);
    m_levelRewardItemList.clear();
    const auto& rows = m_cards.Resize(static_cast<int>(boxes.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject* row = rows[i].Get();
        UILevelRewardItem* card = row ? row->GetComponent<UILevelRewardItem>() : nullptr;
        // A row without a card component is skipped, so list positions can differ from i. That is
        // why m_currIndex is taken from the list's size: if row 0 is skipped, the box in row 2
        // gets index 1.
        if (!card) continue;
        // Every card starts small, and only the current one is enlarged below. The face is scaled
        // and not the card, so the layout's spacing stays the same.
        if (engine::RectTransform* face = FirstChild(card)) face->gameObject().transform().SetLocalScale(choosesmallscale);
        card->SetLevelRewardItemInfo(boxes[i]);
        m_levelRewardItemList.emplace_back(card);
        if (curr && boxes[i]->id() == curr->id()) {
            m_currItem = card;
            m_currIndex = static_cast<int>(m_levelRewardItemList.size()) - 1;
            if (engine::RectTransform* face = FirstChild(card)) face->gameObject().transform().SetLocalScale(choosebigscale);
        }
    }
    m_scrollvalue = ScrollValueOf(m_currIndex);
    engine::Tasks::Start(*this, SetScrollRectValue(false));
}

float UILevelBoxReward::ScrollValueOf(int index) const {
    // A single card has nowhere to scroll: it stays at the start.
    const int n = static_cast<int>(m_levelRewardItemList.size());
    // With four cards, index 1 gives 1/3 and index 3 gives 1. The casts keep the division from
    // dropping the fraction.
    return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
}

engine::RectTransform* UILevelBoxReward::FirstChild(UILevelRewardItem* card) {
    if (!card || card->gameObject().transform().childCount() == 0) return nullptr;
    return engine::RectTransform::Find(card->gameObject().transform().GetChild(0)->gameObject());
}

void UILevelBoxReward::SetLevelBoxRewardInfo() {
    const rec::LevelRewardData* box = LevelRewardConfig::GetIns().GetCurrLevelRewardData(LobbyRecord::Mode());
    // Emptied before the check, so that a mode without a box leaves nothing to claim:
    // OnClickRewardBtn stops on an empty m_lrd.
    m_lrd.reset();
    if (!box) {
        engine::LogWarning("UILevelBoxReward: the chosen mode has no box to show");
        SetClaimButton(false, kClaimText);
        return;
    }
    m_lrd = *box;
    // Once m_isplayAni is set the old description stays for now; PlayTopAni replaces it while it
    // is shrunk.
    if (!m_isplayAni) MetaWidgets::SetText(des, Description(*box));
    SetRewardItem();
    // The button works only for a passed level whose reward has not been taken. A claimed box says
    // so; one not yet passed keeps the claim text on a disabled button.
    if (!LevelRewardData::IsPassLevel(*box) || LevelRewardData::IsGetReward(*box))
        SetClaimButton(false, LevelRewardData::IsGetReward(*box) ? kClaimedText : kClaimText);
    else
        SetClaimButton(true, kClaimText);
    PlayMoveAni();
}

void UILevelBoxReward::SetRewardItem() {
    // Without a box the list is emptied rather than left with old rewards. The sort works on this
    // local list.
    ItemList items = m_lrd ? LevelRewardData::RewardItemDataList(*m_lrd) : ItemList{};
    ItemConfig::GetIns().RewardShowSort(items);
    m_rewardItemList.SetRewardItem(items, rewardcontent);
}

// Gives null when the button, its first child or the text on that child is missing, and the
// callers then skip the label.
engine::Text* UILevelBoxReward::ButtonLabel() const {
    engine::Button* button = rewardBtn.Get();
    engine::Transform* t = button ? &button->gameObject().transform() : nullptr;
    engine::Transform* first = t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
    return first ? first->gameObject().GetComponent<engine::Text>() : nullptr;
}

void UILevelBoxReward::SetClaimButton(bool usable, int textId) {
    if (engine::Button* button = rewardBtn.Get()) button->SetInteractable(usable);
    if (engine::Text* label = ButtonLabel()) label->SetText(TextData::GetIns().GetText(textId));
    SetFontMeterial(usable ? MetaWidgets::kUsableFont : MetaWidgets::kUnusableFont);
}

void UILevelBoxReward::SetFontMeterial(int index) {
    if (engine::Text* label = ButtonLabel()) MetaWidgets::ApplyFont(*label, index);
}

void UILevelBoxReward::PlayMoveAni() {
    // The first fill with a box only sets the flag, so the screen opens standing still. Later
    // fills, such as the one after a claim, start the move.
    if (!m_isplayAni) {
        m_isplayAni = true;
        return;
    }
    engine::Tasks::Start(*this, DelayPlayAni());
}

void UILevelBoxReward::OnClickRewardBtn() {
    // Leaves before the header is frozen, because without an action no callback would release it.
    if (!m_lrd) return;
    UIMain::SetRefresh(false);
    engine::Ref<UILevelBoxReward> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<LevelRewardAction>(
        &*m_lrd, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UILevelBoxReward* s = self.Get()) s->OnLevelReard(done);
        }));
}

void UILevelBoxReward::OnLevelReard(DataAction& action) {
    auto* claim = dynamic_cast<LevelRewardAction*>(&action);
    if (!claim) return;
    // The header counts currency changes again whether or not the claim granted anything, so a
    // refused claim never leaves it frozen.
    UIMain::SetRefresh(true);
    if (!claim->reslt) return;
    // The fly-in takes the items from the claim, as the next call already replaces m_lrd and the
    // reward row with the box that is now current.
    StartRewardFlyIn(claim->itemlist);
    SetLevelBoxRewardInfo();
}

void UILevelBoxReward::StartRewardFlyIn(const ItemList& items) {
    const engine::RectTransform* from = animationposition.Get();
    UIRewardAnimation::Create(items, from ? from->gameObject().transform().position() : engine::Vector3{}, false);
}

engine::Task UILevelBoxReward::DelayPlayAni() {
    // The row has already been given the new box's rewards; it stays hidden until the scroll ends
    // and MoveEndCallBack shows it.
    MetaWidgets::Show(engine::Ref<engine::SceneObject>(rewardcontent ? &rewardcontent->gameObject() : nullptr), false);
    co_await engine::WaitSeconds(startmoveTime);
    const int last = static_cast<int>(m_levelRewardItemList.size()) - 1;
    // There is no card after the last one, so the rewards just come back. An empty list ends here
    // too, as last is then -1.
    if (m_currIndex >= last) {
        MoveEndCallBack();
        co_return;
    }
    engine::Tasks::Start(*this, PlayTopAni());
    // The old card must be shrunk before the index moves on, and the new one grown after it.
    // m_scrollvalue also has to be set before the scroll task starts, because that task reads it a
    // frame later.
    if (engine::RectTransform* face = FirstChild(m_levelRewardItemList[m_currIndex].Get())) PlaySmallAnimation(*face);
    ++m_currIndex;
    m_scrollvalue = ScrollValueOf(m_currIndex);
    engine::Tasks::Start(*this, SetScrollRectValue(true));
    if (engine::RectTransform* face = FirstChild(m_levelRewardItemList[m_currIndex].Get())) PlayBigAnimation(*face);
}

engine::Task UILevelBoxReward::SetScrollRectValue(bool animated) {
    co_await engine::NextFrame();
    engine::ScrollRect* scroll = scrollrect.Get();
    if (!scroll) co_return;
    // The cards made this frame or the last may not be laid out yet, and the carousel's position
    // is measured against their row.
    engine::UISystem::Get().Layout();
    // At opening the row jumps to its place. A move scrolls there in moveTime seconds, and only
    // its end brings the rewards back.
    if (!animated) {
        scroll->SetHorizontalNormalizedPosition(m_scrollvalue);
        co_return;
    }
    engine::Ref<engine::ScrollRect> ref(scroll);
    engine::Ref<UILevelBoxReward> self(this);
    engine::Tween::To<float>(
        ref, [ref] { return ref->horizontalNormalizedPosition(); },
        [ref](float v) { ref->SetHorizontalNormalizedPosition(v); }, m_scrollvalue, moveTime)
        .OnComplete([self] {
            if (UILevelBoxReward* s = self.Get()) s->MoveEndCallBack();
        });
}

engine::Task UILevelBoxReward::PlayTopAni() {
    engine::Text* label = des.Get();
    engine::RectTransform* top = label ? engine::RectTransform::Find(label->gameObject()) : nullptr;
    if (!top) co_return;
    engine::Ref<engine::RectTransform> ref(top);
    PlayTopHide(*top);
    // The new description starts growing while the old one still shrinks; the later tween wins.
    co_await engine::WaitSeconds(tophidestarttime + topshowstarttime);
    // The description may have been destroyed during the wait, so it is fetched again.
    engine::RectTransform* rt = ref.Get();
    if (!rt) co_return;
    if (m_lrd) MetaWidgets::SetText(des, Description(*m_lrd));
    // With the default settings the old text has shrunk to 0.8 when it is replaced at 0.2 s. This
    // tween grows it back from there and ends at 0.7 s, after the hiding one has finished at 0.6
    // s. PlayTopShow is not used because it would first drop the scale to zero.
    engine::Tween::Scale(rt->gameObject().transform(), 1.0f, topshowtime).SetEase(showdoease);
}

void UILevelBoxReward::MoveEndCallBack() {
    if (engine::RectTransform* list = rewardcontent.Get()) list->gameObject().SetActive(true);
}

// Shows the box of a given card without moving the carousel or changing m_currIndex. An index
// outside the list changes nothing.
void UILevelBoxReward::SetTopInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_levelRewardItemList.size())) {
        engine::LogWarning("UILevelBoxReward: there is no card " + std::to_string(index));
        return;
    }
    const UILevelRewardItem* card = m_levelRewardItemList[index].Get();
    const rec::LevelRewardData* box = card ? card->box() : nullptr;
    if (!box) return;
    m_lrd = *box;
    MetaWidgets::SetText(des, Description(*box));
    SetRewardItem();
    // A box opens once the box before it has been claimed; an id of 0 means there is none before
    // it. If prerewardid is 3, box 3 must be claimed first, and if no box 3 is found in this mode
    // the button stays disabled.
    bool open = box->prerewardid() == 0;
    if (!open) {
        const rec::LevelRewardData* pre = LevelRewardConfig::GetIns().GetLevelRewardByID(box->prerewardid(), LobbyRecord::Mode());
        open = pre && LevelRewardData::IsGetReward(*pre);
    }
    const bool claimed = LevelRewardData::IsGetReward(*box);
    SetClaimButton(open && LevelRewardData::IsPassLevel(*box) && !claimed, claimed ? kClaimedText : kClaimText);
}

}  // namespace game

/*
 * Keeps the talent page in step with the progress record and plays the level-up draw.
 * SetTalentBoardInfo is the full refresh: it fills the cells, lists the slots that can still rise,
 * then updates button and summary. A tap queues a TalentLevelUpAction; OnTalentLevelUp takes its
 * result, locks the button and starts LevelUpAnimation, and EndRandom unlocks, refreshes and opens
 * the result popup. m_iscanclick is the lock these steps share.
 */
#include "ui/meta/talent/UITalentBoard.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/DataRandom.h"
#include "data/record/PrefileData.h"
#include "data/talents/TalentDataConfig.h"
#include "data/talents/TalentLevelUpAction.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/TalentHop.h"
#include "ui/meta/talent/UITalentDes.h"
#include "ui/meta/talent/UITalentItem.h"
#include "ui/meta/talent/UITalentLevelUpInfo.h"

namespace game {

void UITalentBoard::Start() {
    // The page stays dark until the player has a level to spend on talents.
    if (PrefileData::IsLoaded() && !PrefileData::GetIns()->TalentIsUnLock()) gameObject().SetActive(false);
}

void UITalentBoard::OnEnable() {
    SetTalentBoardInfo();
    // The listeners hold a Ref and not a bare pointer, so an event that arrives after the board is
    // gone does nothing.
    engine::Ref<UITalentBoard> self(this);
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.AddListener(GameEvent::TalentChange, &gameObject(), [self](EventData&) {
        if (UITalentBoard* b = self.Get()) b->SetTalentBoardInfo();
    }, kListenerPriority);
    events.AddListener(GameEvent::CurrencyChange, &gameObject(), [self](EventData&) {
        // Skipped during the animation, because BtnStateChange would make the button usable again
        // in the middle of it.
        if (UITalentBoard* b = self.Get(); b && b->m_iscanclick) b->BtnStateChange();
    }, kListenerPriority);
    events.AddListener(GameEvent::ExpChange, &gameObject(), [self](EventData&) {
        if (UITalentBoard* b = self.Get()) b->BtnStateChange();
    }, kListenerPriority);
}

// Removes the three listeners OnEnable added under the same owner object; otherwise each return to
// the page would add another set.
void UITalentBoard::OnDisable() {
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.RemoveListener(GameEvent::TalentChange, &gameObject());
    events.RemoveListener(GameEvent::CurrencyChange, &gameObject());
    events.RemoveListener(GameEvent::ExpChange, &gameObject());
}

UITalentItem* UITalentBoard::Cell(int slot) const {
    // Callers may pass a slot from outside the grid, such as -1, and get null instead of a bad
    // access.
    if (slot < 0 || slot >= static_cast<int>(talentitemlist.size())) return nullptr;
    return talentitemlist[static_cast<size_t>(slot)].Get();
}

std::vector<int> UITalentBoard::Candidates() const { return m_randomtalentitemlist; }

void UITalentBoard::SetTalentBoardInfo() {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    m_randomtalentitemlist.clear();
    for (int slot = 0; slot < static_cast<int>(talentitemlist.size()); ++slot) {
        UITalentItem* cell = Cell(slot);
        if (!cell) continue;
        cell->SetTalentItemInfo(slot);
        cell->SetRuneRedPointState();
        cell->SetRedPoint();
        const rec::TalentData* talent = talents.GetTalent(slot);
        // Talents at their maximum drop out of the draw: with a maximum of 10, level 9 is still
        // listed and level 10 is not.
        if (talent && talents.Level(slot) < talent->maxlevel()) m_randomtalentitemlist.push_back(slot);
    }
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::TalenItem);
    // Must follow the loop, since an empty candidate list is what makes it show the all-maxed
    // text.
    BtnStateChange();
    OnSetTalentDesInfo();
}

void UITalentBoard::SetButtonUsable(bool on) {
    if (engine::Button* b = levelupbtn.Get()) b->SetInteractable(on);
    const int font = on ? MetaWidgets::kUsableFont : MetaWidgets::kUnusableFont;
    if (engine::Text* t = btnname.Get()) MetaWidgets::ApplyFont(*t, font);
    if (engine::Text* t = goldcosttext.Get()) MetaWidgets::ApplyFont(*t, font);
}

void UITalentBoard::BtnStateChange() {
    const PrefileData* record = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    const int n = record ? record->Data().talentlevelupcount() : 0;
    const int playerLevel = record ? record->Data().level() : 0;
    const TextData& texts = TextData::GetIns();
    // The caption counts the level-ups still open at this player level.
    MetaWidgets::SetText(counttext, TextData::Fill(texts.GetText(kCountText), {{"%s", std::to_string(std::max(0, playerLevel - n))}}));
    MetaWidgets::SetText(canLevelUpCounttext, "");
    MetaWidgets::SetText(goldcosttext, std::to_string(TalentDataConfig::GetIns().LevelUpCost()));
    engine::Button* button = levelupbtn.Get();
    engine::Text* need = needleveltext.Get();
    // Each player level allows one level-up. At player level 5 with 3 used the caption shows 2 and
    // the button is on; with 5 used the button gives way to a text naming level 6. Without a
    // record both are 0 and the text names level 1.
    const bool allowed = n < playerLevel;
    if (button) button->gameObject().SetActive(allowed);
    if (allowed) SetButtonUsable(true);
    if (need) {
        need->gameObject().SetActive(!allowed);
        need->SetText(TextData::Fill(texts.GetText(kNeedLevelText), {{"%s", std::to_string(n + 1)}}));
    }
    // Runs last to override the choice above: with no talent left to raise, the button stays
    // hidden even if level-ups are open.
    if (m_randomtalentitemlist.empty()) {
        if (button) button->gameObject().SetActive(false);
        if (need) {
            need->gameObject().SetActive(true);
            need->SetText(texts.GetText(kAllMaxText));
        }
    }
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos, {RedPointType::TalentLevlUp},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::TalentLevlUp);
}

void UITalentBoard::OnSetTalentDesInfo() {
    const std::vector<std::string> lines = TalentDataConfig::GetIns().GetTalentDesList();
    // The pool is created on first use and then resized, so later refreshes reuse its rows.
    if (m_lines.Count() == 0 && descontent)
        m_lines = RowPool(talentdes, engine::Ref<engine::SceneObject>(&descontent->gameObject()));
    const auto& rows = m_lines.Resize(static_cast<int>(lines.size()));
    // Two columns, filled top down, so nine talents with their runes fit under the button.
    const int perColumn = (static_cast<int>(lines.size()) + 1) / 2;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        engine::SceneObject* obj = rows[static_cast<size_t>(i)].Get();
        UITalentDes* line = obj ? obj->GetComponent<UITalentDes>() : nullptr;
        if (!line) continue;
        const int column = perColumn > 0 ? i / perColumn : 0;
        const int row = perColumn > 0 ? i % perColumn : 0;
        obj->transform().SetLocalPosition({column == 0 ? -172.5f : 172.5f, -14 - 28 * static_cast<float>(row), 0});
        line->SetTalentDes(lines[static_cast<size_t>(i)]);
    }
}

void UITalentBoard::OnClickLevelUpBtn() {
    // Ignores taps while the animation runs and when there is nothing left to draw from.
    if (!m_iscanclick || m_randomtalentitemlist.empty()) return;
    engine::Ref<UITalentBoard> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<TalentLevelUpAction>(
        engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UITalentBoard* b = self.Get()) b->OnTalentLevelUp(done);
        }));
}

void UITalentBoard::OnTalentLevelUp(DataAction& done) {
    auto* levelup = dynamic_cast<TalentLevelUpAction*>(&done);
    if (!levelup) return;
    // A failed level-up only shows a message; the lock is not taken, so the player can tap again
    // at once.
    if (!done.reslt || !levelup->isSuccess || !levelup->randomtalentdata) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(kFailedText));
        return;
    }
    // From here to EndRandom the board is locked: taps are ignored, the button looks unusable and
    // its red point is hidden.
    m_iscanclick = false;
    SetButtonUsable(false);
    MetaWidgets::Show(redpointpos ? engine::Ref<engine::SceneObject>(&redpointpos->gameObject()) : nullptr, false);
    // Paired with HideUITransition in EndRandom.
    if (UIManager* ui = UIManager::Ins.Get()) ui->ShowUITransition(false, "");
    engine::Tasks::Start(*this, LevelUpAnimation(levelup->randomindex));
}

void UITalentBoard::MoveHighlight(int slot) {
    UITalentItem* cell = Cell(slot);
    engine::RectTransform* pic = choosepic.Get();
    if (!cell || !pic) return;
    // The highlight becomes a child of the cell and is centred on it, so it needs no position of
    // its own in the grid.
    pic->transform().SetParent(&cell->transform(), false);
    pic->transform().SetAsFirstSibling();  // behind the cell's content
    pic->SetAnchoredPosition({0, 0});
    if (awakesound) GameSound::GetIns().PlaySound(awakesound);
}

void UITalentBoard::SetHighlightAlpha(float a) {
    engine::RectTransform* pic = choosepic.Get();
    engine::UIImage* image = pic ? pic->gameObject().GetComponent<engine::UIImage>() : nullptr;
    if (image) image->SetColor({1, 1, 1, a});
}

engine::Task UITalentBoard::LevelUpAnimation(int drawnSlot) {
    // The routine can outlive the board, so it checks this Ref after its waits before touching
    // members.
    engine::Ref<UITalentBoard> self(this);
    // The candidates from before the level-up: the drawn talent was one of them.
    m_hops = TalentHop::Plan(m_randomtalentitemlist, drawnSlot, [](int n) { return DataRandom::Range(0, n); });
    SetHighlightAlpha(1);
    // Stops before the last hop, the drawn slot, which gets its own move below without the hop
    // delay. Two candidates give 4 timed hops and then the target.
    for (size_t i = 0; i + 1 < m_hops.size(); ++i) {
        if (UITalentBoard* b = self.Get()) b->MoveHighlight(b->m_hops[i]);
        co_await engine::WaitRealSeconds(kHopRealSeconds);
        if (!self) co_return;
    }
    MoveHighlight(drawnSlot);
    engine::RectTransform* pic = choosepic.Get();
    engine::UIImage* image = pic ? pic->gameObject().GetComponent<engine::UIImage>() : nullptr;
    // Without an image there is nothing to blink, but EndRandom must still run or the board would
    // stay locked.
    if (!image) {
        EndRandom(drawnSlot);
        co_return;
    }
    engine::Ref<engine::UIImage> img(image);
    // Shared, not a local: the tween may end after this routine was stopped.
    auto blinked = std::make_shared<bool>(false);
    // Three yoyo loops from alpha 1 go to 0, back to 1 and to 0 again, so the highlight ends
    // unseen. OnKill sets the flag too, so a tween cut short does not leave the wait below
    // hanging.
    engine::Tween::Fade(
        img, [img] { return img->color(); }, [img](engine::Color c) { img->SetColor(c); }, 0, kBlinkSeconds)
        .SetLoops(3, engine::LoopType::Yoyo)
        .OnComplete([blinked] { *blinked = true; })
        .OnKill([blinked] { *blinked = true; });
    std::function<bool()> ended = [blinked] { return *blinked; };
    co_await engine::WaitUntil(ended);
    if (UITalentBoard* b = self.Get()) b->EndRandom(drawnSlot);
}

void UITalentBoard::EndRandom(int drawnSlot) {
    if (UITalentItem* cell = Cell(drawnSlot)) cell->SetTalentItemInfo(drawnSlot);
    SetHighlightAlpha(0);
    // Unlocked before the full refresh, which then has the last word on whether the button or the
    // level text is shown.
    m_iscanclick = true;
    SetButtonUsable(true);
    MetaWidgets::Show(redpointpos ? engine::Ref<engine::SceneObject>(&redpointpos->gameObject()) : nullptr, true);
    SetTalentBoardInfo();
    UIManager* ui = UIManager::Ins.Get();
    // The board is already usable again at this point; only the transition and the popup need the
    // manager.
    if (!ui) return;
    ui->HideUITransition();
    if (auto* popup = MetaWidgets::Open<UITalentLevelUpInfo>(UIAddType::Push)) popup->SetTalentLevelUpInfo(drawnSlot);
}

engine::RectTransform* UITalentBoard::GetTutorialRectTransform() const {
    // The index is used as a slot. One outside the grid yields no cell, and the tutorial then gets
    // null.
    UITalentItem* cell = Cell(TalentDataConfig::GetIns().CanChooseRuneIndex());
    engine::UIImage* icon = cell ? cell->icon.Get() : nullptr;
    return icon ? &engine::RectTransform::Of(icon->gameObject()) : nullptr;
}

}  // namespace game

/*
 * Builds a row of chapter cards for the current mode and lets the player drag through them and
 * pick one. SetInfo creates the cards and the preselected index, Start scrolls to that index, and
 * from then on Update glides to the target in m_pager whenever no finger is down. Each time a card
 * settles, the information panel is refilled and the card sizes are animated. Confirming stores
 * the settled card's chapter, provided it exists and is unlocked.
 */
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UIChooseLevel.h"

#include <algorithm>

#include "core/GameMain.h"
#include "data/record/ChooseLevelChangeEvent.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/ui/ToggleGroup.h"
#include "level/maps/GameLevelData.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/meta/lobby/UIChooseLevelAnimation.h"
#include "ui/meta/lobby/UILevelItem.h"

namespace game {
void UIChooseLevel::Awake() {
    // Fetched before SetInfo runs, which reads the small card scale from it.
    m_animation = gameObject().GetComponent<UIChooseLevelAnimation>();
    m_pager.settings = glide;
    m_pager.settings.snapTolerance = 0;  // the carousel glides until it is exactly on the card
    SetInfo(LobbyRecord::Mode());
    m_isTouch = false;
    m_scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (!gameObject().GetComponent<engine::ToggleGroup>()) gameObject().AddComponent<engine::ToggleGroup>();
    m_pager.m_currectPage = -1;
    const bool hard = LobbyRecord::Mode() != 0;
    MetaWidgets::Show(hardmode, hard);
    MetaWidgets::Show(normalmode, !hard);
}

void UIChooseLevel::Start() {
    if (PageCount > 1) {
        // Target and position are set together, so the popup opens on the saved chapter instead of
        // gliding there from the first card. Both rely on the index SetInfo stored during Awake.
        m_pager.m_topage = m_chooselevelindex;
        SetCurrectValue(m_pager.GetValueByPage(m_chooselevelindex));
    }
}

void UIChooseLevel::Update() {
    if (m_isTouch) return;
    const float b = GetCurrectValue();
    const float next = m_pager.Glide(b, engine::Time::deltaTime());
    if (next != b) SetCurrectValue(next);
    if (!m_pager.Settle(next)) return;
    OnPageChange.Invoke(m_pager.m_currectPage);
    // The panel changes only here, after a settle, so during a drag or glide it still describes
    // the previous card.
    SetTopInfo(LobbyRecord::Mode(), m_pager.m_currectPage);
    PlayMoveAnimation();
    if (chooseclip)
        if (const auto& play = UIFrameworkHooks::Get().playSound) play(chooseclip);
}

// Rebuilds the whole row: the old cards are destroyed first, so references to them must not be
// kept across a call.
void UIChooseLevel::SetInfo(int mode) {
    for (const engine::Ref<UILevelItem>& card : itemlist)
        if (UILevelItem* c = card.Get()) engine::Destroy(&c->gameObject());
    itemlist.clear();
    const int chapters = GameModeConfig::GetIns().ChapterCount(mode);
    // One page more than there are chapters, for the closing empty card: 10 chapters make 11
    // pages, with index 10 empty.
    PageCount = chapters + 1;
    m_pager.PageCount = PageCount;
    engine::SceneObject* parent = levelitemParent.Get();
    for (int i = 0; i <= chapters && parent && levelitem; ++i) {
        engine::SceneObject* obj = levelitem(&parent->transform());
        auto* card = obj ? obj->GetComponent<UILevelItem>() : nullptr;
        if (!card) {
            engine::LogError("UIChooseLevel: the card template made no UILevelItem");
            break;
        }
        obj->SetActive(true);
        if (i == chapters)
            card->SetNullItem();
        else
            card->SetChooseLevelItemInfo(GameModeConfig::GetIns().GetLevelData(mode, i), i);
        itemlist.emplace_back(card);
    }
    LayoutCards();
    const PrefileData* record = LobbyRecord::Get();
    // A saved index of 12 with 10 chapters becomes 9, so the preselection never lands on the
    // closing card. The inner max keeps the upper bound at 0 when the mode has no chapters.
    m_chooselevelindex = std::clamp(record ? record->GetChooseLevelIndex(mode) : 0, 0, std::max(chapters - 1, 0));
    SetTopInfo(mode, m_chooselevelindex);
    // Every card starts at the small scale, the chosen one included; it grows at the first settle.
    for (int i = 0; i < static_cast<int>(itemlist.size()); ++i)
        if (engine::Transform* t = Card(i)) t->SetLocalScale(m_animation ? m_animation->movesmallscale : engine::Vector3::one());
}

void UIChooseLevel::SetTopInfo(int mode, int i) {
    m_currentleveldata = GameModeConfig::GetIns().GetLevelData(mode, i);
    // An index without level data, such as the closing card's, blanks the texts and hides both the
    // top panel and the choose button.
    if (!m_currentleveldata) {
        MetaWidgets::SetText(canlocktext, "");
        MetaWidgets::SetText(chapterProgress, "");
        MetaWidgets::Show(choosebtn, false);
        if (engine::RectTransform* top = toprect.Get()) top->gameObject().SetActive(false);
        return;
    }
    if (engine::RectTransform* top = toprect.Get()) top->gameObject().SetActive(true);
    MetaWidgets::SetText(levelName, LobbyRecord::ChapterTitle(i, *m_currentleveldata));
    const std::string max = std::to_string(m_currentleveldata->maxlevelcount());
    if (GameLevelData::IsUnLock(mode, i)) {
        MetaWidgets::SetText(chapterProgress, LobbyRecord::ProgressLine(mode, i, *m_currentleveldata));
        MetaWidgets::Show(choosebtn, true);
        MetaWidgets::SetText(canlocktext, "");
        return;
    }
    MetaWidgets::SetText(chapterProgress, TextData::GetIns().GetText(kLockedCountText) + " " + max);
    MetaWidgets::Show(choosebtn, false);
    // The zero-based index is filled in unchanged: the card at index 3 shows 3, which counted from
    // one is the card before it.
    const std::string index = std::to_string(i);
    MetaWidgets::SetText(canlocktext, TextData::Fill(TextData::GetIns().GetText(kUnlockText), {{"%a", index}}));
}

void UIChooseLevel::OnBeginDrag(engine::PointerEventData&) {
    m_isTouch = true;
    if (UIChooseLevelAnimation* anim = m_animation.Get()) {
        if (engine::RectTransform* t = toprect.Get()) anim->PlayHideAnimation(*this, t->transform());
        if (engine::RectTransform* t = toprecttext.Get()) anim->PlayHideAnimation(*this, t->transform());
    }
}

void UIChooseLevel::OnEndDrag(engine::PointerEventData&) {
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        // Reads the speed, so it must come before StopMovement. The panels start to reappear on
        // release, not when the card settles.
        SetScrollInfor();
        scroll->StopMovement();
        if (UIChooseLevelAnimation* anim = m_animation.Get()) {
            if (engine::RectTransform* t = toprect.Get()) anim->PlayShowAnimation(*this, t->transform());
            if (engine::RectTransform* t = toprecttext.Get()) anim->PlayShowAnimation(*this, t->transform());
        }
    }
    m_isTouch = false;
}

void UIChooseLevel::SetScrollInfor() {
    // With a single page the target stays as it was.
    if (PageCount > 1) m_pager.m_topage = m_pager.GetToPageBySpeedAndValue(GetCurrectSpeed(), GetCurrectValue());
}

int UIChooseLevel::GetCurrPageIndex() {
    // The clamped value is written back, so calling this before the first settle turns the initial
    // -1 into 0.
    m_pager.m_currectPage = std::clamp(m_pager.m_currectPage, 0, std::max(PageCount - 1, 0));
    return m_pager.m_currectPage;
}

// Gives null for an index outside the row or a card that no longer exists, so callers test the
// result before animating.
engine::Transform* UIChooseLevel::Card(int index) const {
    if (index < 0 || index >= static_cast<int>(itemlist.size())) return nullptr;
    UILevelItem* card = itemlist[static_cast<size_t>(index)].Get();
    return card ? &card->transform() : nullptr;
}

void UIChooseLevel::LayoutCards() {
    engine::SceneObject* content = levelitemParent.Get();
    if (!content) return;
    const float viewWidth = viewportWidth;
    engine::RectTransform& rt = engine::RectTransform::Of(*content);
    // Anchored and pivoted at the left edge, the content grows only to the right, and its height
    // follows the parent.
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    // With the default sizes and 11 pages the content is 750 + 400 * 10 = 4750 wide, which leaves
    // 4000 to scroll. Position 3/10 moves it by 1200, and card 3 at 375 + 1200 = 1575 then stands
    // at 375, the middle of the view.
    rt.SetSizeDelta({viewWidth + cardSpacing * static_cast<float>(std::max(PageCount - 1, 0)), 0});
    for (int i = 0; i < static_cast<int>(itemlist.size()); ++i) {
        UILevelItem* card = itemlist[static_cast<size_t>(i)].Get();
        if (!card) continue;
        engine::RectTransform& c = engine::RectTransform::Of(card->gameObject());
        c.SetAnchors({0, 0.5f}, {0, 0.5f});
        c.SetAnchoredPosition({viewWidth / 2 + cardSpacing * static_cast<float>(i), 0});
    }
}

void UIChooseLevel::PlayMoveAnimation() {
    UIChooseLevelAnimation* anim = m_animation.Get();
    // m_chooselevelindex still holds the card that was current before this settle; it is read
    // before being overwritten so that card can shrink.
    const int previous = m_chooselevelindex;
    const int next = GetCurrPageIndex();
    m_chooselevelindex = next;
    if (!anim) return;
    // At the first settle the card is both the old and the new one: it only grows.
    if (previous != next)
        if (engine::Transform* t = Card(previous)) anim->PlaySmallAnimation(*this, *t);
    if (engine::Transform* t = Card(next)) anim->PlayBigAnimation(*this, *t);
}

void UIChooseLevel::OnClickChooseLevel() {
    // This is the last settled card, not the one the carousel is gliding to.
    const int index = GetCurrPageIndex();
    PrefileData* record = LobbyRecord::Get();
    if (!record) return;
    // The button shows only for open chapters; a tap that lands while the panel shows another
    // card (mid-glide) must not save a locked or empty card.
    const int mode = record->LevelMode();
    if (!GameModeConfig::GetIns().GetLevelData(mode, index) || !GameLevelData::IsUnLock(mode, index)) {
        engine::LogWarning("UIChooseLevel: chapter " + std::to_string(index) + " cannot be chosen");
        return;
    }
    // Stored and saved before the event is posted, so whoever handles it finds the new choice in
    // the record.
    record->SetChooseLevelIndex(mode, index);
    record->SavePrefile();
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<ChooseLevelChangeEvent>());
    engine::Log("lobby: chose chapter " + std::to_string(index));
    CloseUI();
}

float UIChooseLevel::GetCurrectValue() const {
    const engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return 0;
    return scrollaxis == 0 ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

void UIChooseLevel::SetCurrectValue(float value) {
    engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return;
    if (scrollaxis == 0)
        scroll->SetHorizontalNormalizedPosition(value);
    else
        scroll->SetVerticalNormalizedPosition(value);
}

float UIChooseLevel::GetCurrectSpeed() const {
    const engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return 0;
    // Only the part of the speed along the scroll axis counts, so movement across it has no say in
    // which card is picked.
    return scrollaxis == 0 ? scroll->velocity().x : scroll->velocity().y;
}

}  // namespace game

/*
 * Fills the popup for one talent slot and lets the player choose one of its runes. SetTalentInfo
 * stores the slot that the other methods read, draws the talent's header and then rebuilds the
 * rune cells. OnClickRuneItemCallBack only marks a cell as selected; OnClickChooseBtn sends that
 * selection as an action, and its result comes back to OnTalentChooseRune, which closes the popup
 * on success. Awake has to run before SetTalentInfo, because it gives the cell pool its template
 * and parent.
 */
#include "ui/meta/talent/UITalentInfo.h"

#include <memory>

#include "core/GameMain.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/TaskChangeEvent.h"
#include "data/talents/TalentChooseRuneAction.h"
#include "data/talents/TalentDataConfig.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "ui/framework/UIIcons.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/UIRuneItem.h"

namespace game {

void UITalentInfo::Awake() {
    if (engine::RectTransform* pic = choosepic.Get()) pic->gameObject().SetActive(false);
    // Until this runs m_cells is a default pool, tied to neither the rune template nor the content
    // object.
    if (itemcontent) m_cells = RowPool(runeitem, engine::Ref<engine::SceneObject>(&itemcontent->gameObject()));
}

void UITalentInfo::SetTalentInfo(int slot) {
    m_slot = slot;
    SetCurrTalentInfo();
    SetChooseRuneInfo();
}

void UITalentInfo::SetCurrTalentInfo() {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(m_slot);
    // An unknown slot leaves the header as it was, while SetChooseRuneInfo still clears the cells
    // for it.
    if (!talent) return;
    if (engine::UIImage* i = talenticon.Get()) i->SetSprite(UIIcons::Picture(talent->iconname()));
    MetaWidgets::SetText(talentname, talents.TalentNameStr(m_slot));
    // The leading space goes in with the number, so at level 3 the %s in the text becomes " 3".
    MetaWidgets::SetText(level, TextData::Fill(TextData::GetIns().GetText(kLevelText),
                                               {{"%s", " " + std::to_string(talents.Level(m_slot))}}));
    MetaWidgets::SetText(talentdes, talents.TalentDesStr(m_slot));
    const rec::RuneData* rune = talents.ChosenRune(m_slot);
    MetaWidgets::Show(runebadge, rune != nullptr);
    if (engine::UIImage* r = runeicon.Get(); r && rune) r->SetSprite(UIIcons::Picture(rune->iconname()));
}

UIRuneItem* UITalentInfo::Chosen() const { return m_chooseruneitem.Get(); }

// Rows whose object is gone or has no UIRuneItem are left out, so the result never holds a null
// but can be shorter than the pool.
std::vector<UIRuneItem*> UITalentInfo::Cells() const {
    std::vector<UIRuneItem*> cells;
    for (const auto& row : m_cells.rows())
        if (engine::SceneObject* obj = row.Get())
            if (auto* cell = obj->GetComponent<UIRuneItem>()) cells.push_back(cell);
    return cells;
}

// Rebuilds the cells from nothing, then selects the talent's chosen rune through the same path as
// a tap, so the frame, description and button agree. With no chosen rune the description is empty
// and the button is off.
void UITalentInfo::SetChooseRuneInfo() {
    TalentDataConfig& talents = TalentDataConfig::GetIns();
    const rec::TalentData* talent = talents.GetTalent(m_slot);
    // The frame leaves the old cells before they go.
    if (engine::RectTransform* pic = choosepic.Get()) {
        pic->transform().SetParent(&transform(), false);
        pic->gameObject().SetActive(false);
    }
    // The selection pointed at one of the cells dropped next; OnClickChooseBtn does nothing while
    // it is null.
    m_chooseruneitem = nullptr;
    m_cells.Resize(0);
    const int count = talent ? talent->runedatas_size() : 0;
    const auto& rows = m_cells.Resize(count);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        engine::SceneObject* obj = rows[static_cast<size_t>(i)].Get();
        UIRuneItem* cell = obj ? obj->GetComponent<UIRuneItem>() : nullptr;
        if (!cell) continue;
        // Centres the row on the parent: three runes sit at x -200, 0 and 200, two at -100 and
        // 100.
        obj->transform().SetLocalPosition({(static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * kCellSpacing, 0, 0});
        obj->SetName("RuneItem" + std::to_string(i + 1));
        // Rune indexes start at 1, hence i + 1 here and chosen - 1 when the chosen cell is looked
        // up.
        cell->SetRuneItemInfo(m_slot, i + 1, *this);
        cell->SetRedPoint();
    }
    // One refresh after the loop covers all the cells, once each has set up its red point.
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::RuneItem);
    const int chosen = talents.RuneIndex(m_slot);
    std::vector<UIRuneItem*> cells = Cells();
    // Rune 2 is cells[1]. An index below 1 or past the last cell falls through to the state with
    // nothing selected.
    if (chosen >= 1 && chosen <= static_cast<int>(cells.size())) {
        OnClickRuneItemCallBack(*cells[static_cast<size_t>(chosen - 1)]);
        return;
    }
    MetaWidgets::SetText(runedes, "");
    if (engine::Button* b = choosebtn.Get()) b->SetInteractable(false);
    SetFontMeterial(MetaWidgets::kUnusableFont);
}

// Selects a cell without choosing its rune. A rune that is not reached yet can still be selected
// to read its description, but the confirm button then stays off.
void UITalentInfo::OnClickRuneItemCallBack(UIRuneItem& cell) {
    m_chooseruneitem = &cell;
    if (engine::RectTransform* pic = choosepic.Get()) {
        pic->gameObject().SetActive(true);
        pic->transform().SetParent(&cell.transform(), false);
        pic->transform().SetSiblingIndex(0);
        // The frame arrives from the popup itself or from another cell, so its offset and scale
        // are set anew each time.
        pic->SetAnchoredPosition({0, 0});
        pic->transform().SetLocalScale({1, 1, 1});
    }
    MetaWidgets::SetText(runedes, cell.m_runedata ? TalentDataConfig::RuneDesStr(*cell.m_runedata) : std::string());
    const bool reached = TalentDataConfig::GetIns().IsRuneUnlocked(m_slot, cell.m_runeindex);
    if (engine::Button* b = choosebtn.Get()) b->SetInteractable(reached);
    SetFontMeterial(reached ? MetaWidgets::kUsableFont : MetaWidgets::kUnusableFont);
}

void UITalentInfo::OnClickChooseBtn() {
    UIRuneItem* cell = m_chooseruneitem.Get();
    const rec::TalentData* talent = TalentDataConfig::GetIns().GetTalent(m_slot);
    if (!cell || !talent) return;
    // The action can finish after the popup is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<UITalentInfo> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<TalentChooseRuneAction>(
        talent, cell->m_runeindex, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UITalentInfo* s = self.Get()) s->OnTalentChooseRune(done);
        }));
}

void UITalentInfo::OnTalentChooseRune(DataAction& done) {
    auto* choose = dynamic_cast<TalentChooseRuneAction*>(&done);
    // A failed action leaves the popup open with its selection, so the player can confirm again.
    if (!choose || !done.reslt) return;
    if (choose->talentdata && choose->talentdata->talentid() == kDispatchTalentId)
        GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<TaskChangeEvent>(TaskMode::Dispatch));
    CloseUI();
}

void UITalentInfo::SetFontMeterial(int index) {
    if (engine::Text* t = choosecaption.Get()) MetaWidgets::ApplyFont(*t, index);
}

// Takes the first unlocked rune in cell order; null comes back only when there are no cells at
// all.
engine::RectTransform* UITalentInfo::GetTutorialRectTransform() const {
    std::vector<UIRuneItem*> cells = Cells();
    for (UIRuneItem* c : cells)
        if (TalentDataConfig::GetIns().IsRuneUnlocked(m_slot, c->m_runeindex)) return &engine::RectTransform::Of(c->gameObject());
    return cells.empty() ? nullptr : &engine::RectTransform::Of(cells.front()->gameObject());
}

}  // namespace game

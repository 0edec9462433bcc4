/*
 * Keeps a choice of pieces for a quality upgrade and draws it as slots above and a grid below.
 * AddChooseEquip and RemoveChooseEquip change the choice, and SetEquiped and SetBackPack redraw
 * from it. m_equipuplist holds the chosen pieces and m_oneequip a copy of the main one, by which
 * the grid decides what may be added, so the two must be set and cleared together. The upgrade
 * button queues an action; when that succeeds, the result screen is opened with the old piece and
 * the choice is emptied for the next round.
 */
#include "ui/meta/compose/UIEquipLevelUpQuality.h"

#include <set>
#include <string>

#include "data/inventory/RedPointManager.h"
#include "engine/ui/Button.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/record/TutorialRunning.h"
#include "data/transactions/DataActionManager.h"
#include "data/upgrades/EquipQualityUpAction.h"
#include "engine/log/Log.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIItemBoxCanChoose.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/compose/ComposeRules.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/compose/UIEquipUpQualityAnimation.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/UIMain.h"

namespace game {
namespace {

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// The ids of the tutorial's pieces while the compose lesson is due; none otherwise.
std::set<int> TutorialPieces(bool sourceEmpty) {
    // The lesson counts as due when there are pieces to show, a record exists, the tutorial is
    // running and the compose step still has state 0.
    PrefileData* record = PrefileData::GetIns();
    if (sourceEmpty || !record || !TutorialRunning::IsTutorial() ||
        record->GetTutorialStepState(TutorialStep::EquipCompose) != 0)
        return {};
    const auto& ids = record->Data().tutorialequipidlist();
    return {ids.begin(), ids.end()};
}

// Returns null for a missing holder or too few children, so callers can pass any holder. In a slot
// holder, child 0 is the empty marker and child 1 the place of the cell.
engine::Transform* Child(const engine::RectTransform* holder, int i) {
    return holder && holder->transform().childCount() > i ? holder->transform().GetChild(i) : nullptr;
}

}  // namespace

void UIEquipLevelUpQuality::Awake() {
    // Has to be set before the two drawing calls, since both make their cells through MakeCell,
    // which uses this template.
    m_equipeditem = EquipCellTemplate();
    m_oneequip.reset();
    ClearChoose();
    SetEquiped();
    SetBackPack();
}

// Takes the template held by the UI manager when there is one, and otherwise the cell's own, so
// cells can be made without a manager.
UITemplate UIEquipLevelUpQuality::EquipCellTemplate() {
    const UIManager* ui = UIManager::Ins.Get();
    return ui && ui->itemboxequip ? ui->itemboxequip : UIItemBoxEquip::Template();
}

void UIEquipLevelUpQuality::ClearChoose() { m_equipuplist.Clear(); }

// Returns null after logging when no usable cell comes out. SetEquiped stores that null as an
// entry, while SetBackPack stops adding cells.
UIItemBoxEquip* UIEquipLevelUpQuality::MakeCell(engine::Transform& parent) {
    engine::SceneObject* obj = m_equipeditem ? m_equipeditem(&parent) : nullptr;
    UIItemBoxEquip* cell = obj ? obj->GetComponent<UIItemBoxEquip>() : nullptr;
    if (!cell) {
        engine::LogError("UIEquipLevelUpQuality: the equipment cell template made no cell");
        return nullptr;
    }
    obj->transform().SetLocalPosition({0, 0, 0});
    return cell;
}

void UIEquipLevelUpQuality::SetFontMeterial(int index) {
    engine::Text* label = upbtntext.Get();
    if (!label) return;
    if (UIManager* ui = UIManager::Ins.Get()) ui->ApplyFontMaterial(*label, index);
}

// Redraws the slots in two passes: first all of them are emptied and the button is disabled, then
// the pieces are put in. A piece that has left the choice thus leaves nothing behind. The list to
// draw comes from SlotList, which is given both the current choice and the optional snapshot.
void UIEquipLevelUpQuality::SetEquiped(const ComposeChoice* snapshot) {
    const ComposeChoice& list = ComposeRules::SlotList(m_equipuplist, snapshot);
    const int slots = std::min<int>(ComposeChoice::kSlots, static_cast<int>(equipposlist.size()));
    // The cells are made once and reused. A holder without a place still gets a null entry, so
    // index i means the same slot in both lists; the next loop relies on this, so equipposlist
    // must not grow afterwards.
    if (m_equipupboxlist.empty()) {
        for (const auto& holder : equipposlist) {
            engine::Transform* place = Child(holder.Get(), 1);
            UIItemBoxEquip* cell = place ? MakeCell(*place) : nullptr;
            m_equipupboxlist.emplace_back(cell);
        }
    }
    for (int i = 0; i < static_cast<int>(equipposlist.size()); ++i) {
        if (engine::Transform* marker = Child(equipposlist[i].Get(), 0)) marker->gameObject().SetActive(true);
        if (UIItemBoxEquip* cell = m_equipupboxlist[i].Get()) cell->gameObject().SetActive(false);
    }
    if (engine::Text* t = uprate.Get()) t->gameObject().SetActive(false);
    if (engine::Button* b = upbtn.Get()) b->SetEnabled(false);
    SetFontMeterial(MetaWidgets::kUnusableFont);

    for (int i = 0; i < slots; ++i) {
        const rec::Item* piece = list.At(i);
        UIItemBoxEquip* cell = m_equipupboxlist[i].Get();
        if (!piece || !cell) continue;
        if (engine::Transform* marker = Child(equipposlist[i].Get(), 0)) marker->gameObject().SetActive(false);
        cell->gameObject().SetActive(true);
        cell->SetInfo(*piece);
        cell->SetUpInfo(engine::Ref<engine::SceneObject>(&gameObject()));
        cell->SetBtnFunction(false);
    }
    MetaWidgets::SetText(canlevelupcount, "");
    MetaWidgets::SetText(updestext, Text(compose_text::kDescription));
    // The button becomes usable when the last slot is filled; OnClickEquipQualityUp checks the
    // count again.
    if (list.Count() == ComposeChoice::kSlots) {
        if (engine::Button* b = upbtn.Get()) b->SetEnabled(true);
        SetFontMeterial(MetaWidgets::kUsableFont);
    }
    // Without a main piece there is nothing to rate, and the rate text stays hidden.
    if (!m_oneequip) return;
    // The main piece is put first and then skipped by id, so it is counted once. With main piece 7
    // and slots 7, 9, 4 the rated order is 7, 9, 4; with a drawn list that holds just 9 it is 7,
    // 9.
    ComposeChoice rated;
    rated.Add(*m_oneequip);
    for (int i = 0; i < ComposeChoice::kSlots; ++i)
        if (const rec::Item* p = list.At(i); p && p->id() != m_oneequip->id()) rated.Add(*p);
    if (engine::Text* t = uprate.Get()) {
        t->gameObject().SetActive(true);
        const std::string rate = std::to_string(ComposeRules::ChoiceRate(rated)) + "%";
        t->SetText(TextData::Fill(Text(compose_text::kRate), {{"%s", rate}}));
    }
}

// Looks for an existing pulse before making one, because cells are refilled many times and would
// otherwise gather a new child on each refill.
UIItemBoxCanChoose& UIEquipLevelUpQuality::Pulse(UIItemBoxEquip& cell) {
    if (auto* pulse = cell.gameObject().GetComponentInChildren<UIItemBoxCanChoose>(true)) return *pulse;
    engine::SceneObject* holder = engine::SceneObject::CreateChild("canchoose", cell.transform());
    return *holder->AddComponent<UIItemBoxCanChoose>();
}

// Cells are reused, so all that depends on the piece or the choice is set anew here. The maximum
// quality lock applies first; once there is a main piece, matching its quality decides instead.
// With a main piece of quality 3, pieces of quality 3 are unlocked and show a rate, and those of
// quality 4 are locked.
void UIEquipLevelUpQuality::FillGridCell(UIItemBoxEquip& cell, const rec::Item& piece, engine::RectTransform& at) {
    cell.gameObject().SetActive(true);
    cell.SetInfo(piece);
    cell.SetRedPoint({RedPointType::EquipUpQuality});
    // With false the cell keeps its local values, so it takes on the scale of its new card.
    cell.transform().SetParent(&at.transform(), false);
    cell.transform().SetLocalPosition({0, 0, 0});
    cell.SetUpInfo(engine::Ref<engine::SceneObject>(&gameObject()));
    cell.SetBtnFunction(true);
    UIItemBoxCanChoose& pulse = Pulse(cell);
    // The cell may still be pulsing for the piece it showed before.
    pulse.StopAnimation();
    cell.SetLock(ComposeRules::AtMaxQuality(piece));
    if (!m_oneequip) return;
    if (m_equipuplist.Contains(piece.id())) cell.SetChoose();
    if (piece.equip().quality() == m_oneequip->equip().quality()) {
        cell.SetUpRate(*m_oneequip);
        cell.SetLock(false);
        // A chosen piece does not invite a tap by pulsing. SetChoose has to run before this test.
        if (!cell.isChoose()) pulse.PlayAnimation();
    } else {
        cell.SetLock(true);
    }
}

// Rebuilds the grid from the inventory. Cards and cells are pools that grow when needed and never
// shrink: surplus ones are hidden and used again later. Cell i shows piece i and sits on card i.
void UIEquipLevelUpQuality::SetBackPack() {
    MetaWidgets::SetText(sortbtntext, Text(m_sorttype == SortType::ItemType ? compose_text::kSortType
                                                                             : compose_text::kSortQuality));
    const std::vector<rec::Item*> source = ComposeRules::Source(m_sorttype);
    m_unequipdatalist.clear();
    // The pieces are copied, so the grid's data does not depend on the inventory's pointers after
    // this call.
    for (rec::Item* p : ComposeRules::BackpackOrder(source, TutorialPieces(source.empty())))
        m_unequipdatalist.push_back(*p);
    const int n = static_cast<int>(m_unequipdatalist.size());

    const int cells = ComposeRules::GridCellCount(n, hcount, vcount);
    engine::RectTransform* content = equipcontent.Get();
    while (content && itemdi && static_cast<int>(m_itemdilist.size()) < cells) {
        engine::SceneObject* copy = itemdi(&content->transform());
        if (!copy) break;
        copy->SetActive(true);
        const int i = static_cast<int>(m_itemdilist.size());
        // Rows hang from the top of the content, whose height grows with them.
        engine::RectTransform::Of(*copy).SetAnchors({0.5f, 1}, {0.5f, 1});
        // Columns are centred around x = 0 and rows go down from the top. With 5 columns and a
        // step of 140, card 7 is in column 2 and row 1, so x = (2 - 2) * 140 = 0 and y = -1.5 *
        // 140 = -210.
        engine::RectTransform::Of(*copy).SetAnchoredPosition(
            {(i % hcount - (hcount - 1) / 2.0f) * gridstep, -(i / hcount + 0.5f) * gridstep});
        m_itemdilist.emplace_back(copy);
    }
    // The height is whole rows times the step: 20 cards in 5 columns give 4 * 140 = 560. The width
    // stays as it is.
    if (content) content->SetSizeDelta({content->sizeDelta().x, (cells / std::max(hcount, 1)) * gridstep});
    for (int i = 0; i < static_cast<int>(m_itemdilist.size()); ++i) MetaWidgets::Show(m_itemdilist[i], i < cells);

    engine::RectTransform* parking = nullpos.Get();
    while (parking && static_cast<int>(m_unequipboxlist.size()) < n) {
        UIItemBoxEquip* cell = MakeCell(parking->transform());
        if (!cell) break;
        // Named by grid place, as the backpack's cells are, so scripted play can tap them.
        cell->gameObject().SetName("ComposeCell" + std::to_string(m_unequipboxlist.size()));
        m_unequipboxlist.emplace_back(cell);
    }
    for (int i = 0; i < static_cast<int>(m_unequipboxlist.size()); ++i) {
        UIItemBoxEquip* cell = m_unequipboxlist[i].Get();
        if (!cell) continue;
        // There may be fewer cards than cells if the template failed to make one; a cell without a
        // card is hidden like a surplus one.
        engine::SceneObject* bg = i < static_cast<int>(m_itemdilist.size()) ? m_itemdilist[i].Get() : nullptr;
        if (i < n && bg) {
            FillGridCell(*cell, m_unequipdatalist[i], engine::RectTransform::Of(*bg));
        } else {
            cell->gameObject().SetActive(false);
            // A hidden cell must not go on listening for a piece it no longer shows.
            cell->ResetRedPointListener();
        }
    }
    // Comes after the loop, when the cells already hold their new pieces.
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipUpQuality);
}

// A negative index means the piece was not accepted, and then nothing changes. The first accepted
// piece becomes the main one. If there is an animation and a slot cell to aim at, the list is
// handed to the animation and no redraw happens here.
void UIEquipLevelUpQuality::AddChooseEquip(UIItemBoxEquip& cell) {
    const int index = m_equipuplist.Add(cell.m_equip);
    if (index < 0) return;
    if (m_equipuplist.Count() == 1) m_oneequip = *m_equipuplist.Main();
    UIItemBoxEquip* target = index < static_cast<int>(m_equipupboxlist.size()) ? m_equipupboxlist[index].Get() : nullptr;
    auto* anim = gameObject().GetComponent<UIEquipUpQualityAnimation>();
    if (anim && target) {
        anim->PlayChooseMoveAnimation(cell, *target, m_equipuplist);
    } else {
        SetEquiped();
        SetBackPack();
    }
}

// Taking out the main piece empties the whole choice, because the others were offered for matching
// it. Taking out another piece leaves the main one and the rate in place.
void UIEquipLevelUpQuality::RemoveChooseEquip(const rec::Item& piece) {
    if (m_equipuplist.Main() && m_equipuplist.Main()->id() == piece.id()) {
        ClearChoose();
        m_oneequip.reset();
    } else {
        m_equipuplist.Remove(piece.id());
    }
    SetEquiped();
    SetBackPack();
}

// Switches between the two orders. The choice is not touched, and the refill marks the chosen
// pieces again at their new places.
void UIEquipLevelUpQuality::OnClickChangeSort() {
    m_sorttype = m_sorttype == SortType::Quality ? SortType::ItemType : SortType::Quality;
    SetBackPack();
}

void UIEquipLevelUpQuality::OnClickEquipQualityUp() {
    if (m_equipuplist.Count() < ComposeChoice::kSlots || !m_oneequip) return;
    // Saved before the action runs, because the result screen needs the piece as it was before the
    // upgrade.
    m_oldequip = *m_oneequip;
    // The callback holds a Ref and not a bare pointer, as the action may finish after the screen
    // has gone.
    engine::Ref<UIEquipLevelUpQuality> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<EquipQualityUpAction>(
        m_equipuplist.Pieces(), engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIEquipLevelUpQuality* s = self.Get()) s->OnEquipQualityUp(done);
        }));
}

// On failure or an action of another type it returns early, so the choice stays as it was. Sharing
// the action through shared_from_this works because it was created with make_shared.
void UIEquipLevelUpQuality::OnEquipQualityUp(DataAction& done) {
    auto* action = dynamic_cast<EquipQualityUpAction*>(&done);
    if (!action || !done.reslt) return;
    SetUpChange(std::static_pointer_cast<EquipQualityUpAction>(action->shared_from_this()));
}

void UIEquipLevelUpQuality::SetUpChange(std::shared_ptr<EquipQualityUpAction> action) {
    UIManager* ui = UIManager::Ins.Get();
    if (ui && action) {
        ui->AddUI(UIAddEvent(UIType::UIQualityUpSuccess, UIAddType::Push));
        // Read right after the push, while the new result screen is on top; both of its components
        // are taken from there.
        const UIRes top = ui->GetTopUIRes();
        auto* result = top.Get<UIQualityUpSuccess>(UIType::UIQualityUpSuccess);
        auto* anim = top.Get<UIQualityUpAnimation>(UIType::UIQualityUpSuccess);
        // Without a saved piece, the first one of the action stands in for it.
        const rec::Item old = m_oldequip ? *m_oldequip : action->m_equiplist.front();
        if (result) result->SetInfo(old, action);
        if (anim) anim->SetInfo(old, action);
        if (result && !action->spendreturn.empty()) {
            UIMain::SetRefresh(false);
            result->SetSpendReturn(action->spendreturn);
        }
    }
    // Runs even when no result screen could be opened, so used pieces do not stay in the slots.
    ResetInfo();
}

void UIEquipLevelUpQuality::ResetInfo() {
    m_oneequip.reset();
    ClearChoose();
    SetEquiped();
    SetBackPack();
}

// The pool may be longer than the list of pieces: with 20 cells and 12 pieces at most 12 are
// returned. Null cells are left out.
std::vector<UIItemBoxEquip*> UIEquipLevelUpQuality::GridCells() const {
    std::vector<UIItemBoxEquip*> out;
    for (size_t i = 0; i < m_unequipboxlist.size() && i < m_unequipdatalist.size(); ++i)
        if (UIItemBoxEquip* c = m_unequipboxlist[i].Get()) out.push_back(c);
    return out;
}

// Unlike GridCells it keeps null entries, so the position in the result is the slot index. The
// holder of the merge point has an entry too.
std::vector<UIItemBoxEquip*> UIEquipLevelUpQuality::SlotCells() const {
    std::vector<UIItemBoxEquip*> out;
    for (const auto& ref : m_equipupboxlist) out.push_back(ref.Get());
    return out;
}

int UIEquipLevelUpQuality::BackgroundCellsShown() const {
    int n = 0;
    for (const auto& ref : m_itemdilist)
        if (const engine::SceneObject* o = ref.Get(); o && o->activeSelf()) ++n;
    return n;
}

// Checks the index against the pool and not against the pieces, so the cell returned may be a
// hidden one.
engine::RectTransform* UIEquipLevelUpQuality::GetRectTransfromTutorial(int index) const {
    if (index < 0 || index >= static_cast<int>(m_unequipboxlist.size())) return nullptr;
    UIItemBoxEquip* cell = m_unequipboxlist[index].Get();
    return cell ? &engine::RectTransform::Of(cell->gameObject()) : nullptr;
}

// Scrolls to the first visible cell of the wanted quality and returns it. If there is none it
// falls back to the first cell without scrolling, which is null when the pool is empty.
engine::RectTransform* UIEquipLevelUpQuality::TutorialGetOneCanUpByQuality(int quality) {
    const std::vector<UIItemBoxEquip*> cells = GridCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->gameObject().activeSelf() && cells[i]->m_equip.equip().quality() == quality) {
            SetScrollRect(static_cast<int>(i));
            return &engine::RectTransform::Of(cells[i]->gameObject());
        }
    }
    return GetRectTransfromTutorial(0);
}

// Leaves the first four rows alone, and otherwise turns the row into a scroll position where 1 is
// the top. With 5 columns, 40 pieces and index 22, the row is 4 and rows is 8, so the position is
// 1 - 4 / 9, about 0.56. The added 1 also keeps the divisor above zero.
void UIEquipLevelUpQuality::SetScrollRect(int index) {
    engine::ScrollRect* scroll = scrollrect.Get();
    if (!scroll || hcount <= 0 || index < 4 * hcount) return;
    const int row = index / hcount;
    const int rows = static_cast<int>(m_unequipdatalist.size()) / hcount;
    scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(row) / static_cast<float>(rows + 1));
}

}  // namespace game

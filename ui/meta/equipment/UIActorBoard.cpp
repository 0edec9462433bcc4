/*
 * Redraws the equipment page from the player record and the item lists, in full or in part. Redraw
 * fills the worn slots first, then the backpack, the materials and the hero, because the hero's
 * gun is read back from the cell of slot 1. Cells are made once and reused: piece and material
 * cells start under a parking node and are moved into empty grid cells, where index i in one list
 * matches index i in the other. Events, bound in OnEnable and dropped in OnDisable, choose how
 * much is redrawn.
 */
#include "ui/meta/equipment/UIActorBoard.h"

#include <cmath>
#include <string>

#include "combat/actors/ActorAttribute.h"
#include "core/GameEvent.h"
#include "core/GameEventSystem.h"
#include "core/GameMain.h"
#include "data/equipment/Equip.h"
#include "data/inventory/ItemConfig.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/Item.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/EquipCell.h"
#include "ui/meta/equipment/HeroModel.h"
#include "ui/meta/equipment/UIActorAttInfo.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"

namespace game {
namespace {

using W = MetaWidgets;

// The page's item cells are drawn a little smaller than the shared cell, so five fit a row.
constexpr float kCellScale = 0.8f;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// Besides hiding the cell it drops the red point binding, so a cell without a piece no longer
// listens for one. ShowPiece binds it again when the cell is reused.
void HideCell(const engine::Ref<UIItemBoxEquip>& cell) {
    UIItemBoxEquip* c = cell.Get();
    if (!c) return;
    c->gameObject().SetActive(false);
    c->ResetRedPointListener();
}

// Fills a piece cell and binds its red point to the type, with the cell as its page.
void ShowPiece(UIItemBoxEquip& cell, const rec::Item& piece, RedPointType type) {
    cell.gameObject().SetActive(true);
    cell.SetInfo(piece);
    cell.SetRedPoint({type});
}

}  // namespace

// Prefers the cell templates held by the UI manager and falls back to the cells' own ones when the
// manager or its template is absent. The compose button shows only once the EquipCompose tutorial
// step has a state other than 0; without a record it stays hidden.
void UIActorBoard::Awake() {
    m_actorindex = -1;
    if (UIManager* ui = UIManager::Ins.Get()) {
        m_equipeditem = ui->itemboxequip;
        m_boxitem = ui->itembox;
    }
    if (!m_equipeditem) m_equipeditem = UIItemBoxEquip::Template();
    if (!m_boxitem) m_boxitem = UIItemBox::Template();
    SetUpQualityRedPoint();
    PrefileData* record = PrefileData::GetIns();
    const bool composeShown = record && record->GetTutorialStepState(TutorialStep::EquipCompose) != 0;
    if (engine::Button* b = composeBtn.Get()) b->gameObject().SetActive(composeShown);
}

// Draws everything before binding, since changes made while the page was disabled reached no
// listener. Each listener holds a Ref and tests it, so an event does nothing once the page is
// gone.
void UIActorBoard::OnEnable() {
    Redraw(true);
    engine::Ref<UIActorBoard> self(this);
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    auto bind = [&](int id, void (UIActorBoard::*handler)(EventData&)) {
        events.AddListener(id, &gameObject(), [self, handler](EventData& ev) {
            if (UIActorBoard* b = self.Get()) (b->*handler)(ev);
        }, kListenerPriority);
    };
    bind(GameEvent::EquipChange, &UIActorBoard::OnEquipChange);
    bind(GameEvent::ActorChange, &UIActorBoard::OnActorChange);
    bind(GameEvent::EquipPlusMaterialChange, &UIActorBoard::OnEquipPlus);
}

// The ids here must match those bound in OnEnable, and the same game object is the key; an id left
// out would keep its listener while the page is disabled.
void UIActorBoard::OnDisable() {
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    for (int id : {GameEvent::EquipChange, GameEvent::ActorChange, GameEvent::EquipPlusMaterialChange})
        events.RemoveListener(id, &gameObject());
}

void UIActorBoard::ResetInfo() { Redraw(true); }

// SetEquiped must run before SetActor: ArmActor takes the gun from the first slot cell, so the
// other order would arm the hero with the gun worn before the change.
void UIActorBoard::Redraw(bool materials) {
    SetEquiped();
    SetBackPack();
    if (materials) SetEquipPlus();
    SetActor();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipUpQuality);
}

// Walks from the main screen to its page scroller; if a link in that chain is missing, the page
// counts as not shown.
bool UIActorBoard::IsShow() const {
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) return false;
    engine::SceneObject* main = ui->GetMainUIRes().uiobj.Get();
    UIMain* shell = main ? main->GetComponent<UIMain>() : nullptr;
    ScrollPage* pages = shell ? shell->ScrollPage.Get() : nullptr;
    return pages && pages->GetCurrPageIndex() == ScrollPage::Equipment;
}

// Ignored while the scroller shows another page; the change then appears with the next redraw.
// Materials are left out because they have their own event.
void UIActorBoard::OnEquipChange(EventData&) {
    if (!IsShow()) return;
    Redraw(false);
}

// Needs no slot redraw: the worn pieces are the same, so the new hero is armed from the slot cells
// as they stand.
void UIActorBoard::OnActorChange(EventData&) { SetActor(); }

void UIActorBoard::OnEquipPlus(EventData&) {
    SetEquipPlus();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
}

namespace {

// A cell copied from the template under parent, hidden, named for scripts and the tutorial, and
// drawn a little smaller than the shared cell.
template <class Cell>
engine::Ref<Cell> MakeFrom(const UITemplate& cellTemplate, engine::Transform& parent, const std::string& name) {
    // An empty template, a failed copy and a copy without the wanted component all end in an empty
    // Ref, so users of the cell lists test each entry.
    engine::SceneObject* obj = cellTemplate ? cellTemplate(&parent) : nullptr;
    Cell* cell = obj ? obj->GetComponent<Cell>() : nullptr;
    if (!cell) {
        engine::LogWarning("equipment page: the cell template makes no cell for " + name);
        return {};
    }
    obj->SetActive(false);
    obj->SetName(name);
    obj->transform().SetLocalScale({kCellScale, kCellScale, 1});
    return engine::Ref<Cell>(cell);
}

}  // namespace

engine::Ref<UIItemBoxEquip> UIActorBoard::MakePieceCell(engine::Transform& parent, const std::string& name) {
    engine::Ref<UIItemBoxEquip> cell = MakeFrom<UIItemBoxEquip>(m_equipeditem, parent, name);
    if (UIItemBoxEquip* c = cell.Get()) c->gameObject().AddComponent<EquipCell>();
    return cell;
}

engine::Ref<UIItemBox> UIActorBoard::MakeMaterialCell(engine::Transform& parent, const std::string& name) {
    return MakeFrom<UIItemBox>(m_boxitem, parent, name);
}

// Centres the cell on the anchor of its new place, because the position it had under the old
// parent means nothing there.
void UIActorBoard::PutInto(engine::SceneObject& cell, engine::SceneObject& place) {
    cell.transform().SetParent(&place.transform(), false);
    engine::RectTransform::Of(cell).SetAnchoredPosition({0, 0});
}

void UIActorBoard::SetEquiped() {
    // The slot cells are made on the first call only. A missing position still adds an empty Ref,
    // so that the index in this list stays the slot number minus one.
    if (m_equipedboxlist.empty()) {
        for (const auto& pos : equipposlist) {
            engine::RectTransform* at = pos.Get();
            const std::string name = "SlotCell" + std::to_string(m_equipedboxlist.size() + 1);
            m_equipedboxlist.push_back(at ? MakePieceCell(at->transform(), name) : engine::Ref<UIItemBoxEquip>());
        }
    }
    // All slots go back to empty first, with the bar's icon on, so a piece taken off since the
    // last draw leaves nothing behind. The loop below then fills the worn ones.
    for (const auto& cell : m_equipedboxlist) HideCell(cell);
    for (const auto& bar : equipmentbarlist)
        if (UIEquipmentBar* b = bar.Get()) b->SetDiIcon(true);
    for (rec::Item* piece : ItemConfig::GetIns().GetEquipedList()) {
        // Positions in the record count from 1, so equippos 1 is cell 0. A position of 0 gives -1
        // and is skipped, as is one beyond the last cell.
        const int slot = piece->equip().equippos() - 1;
        if (slot < 0 || slot >= static_cast<int>(m_equipedboxlist.size())) continue;
        UIItemBoxEquip* cell = m_equipedboxlist[static_cast<size_t>(slot)].Get();
        if (!cell) continue;
        ShowPiece(*cell, *piece, RedPointType::EquipPlus);
        if (slot < static_cast<int>(equipmentbarlist.size()))
            if (UIEquipmentBar* b = equipmentbarlist[static_cast<size_t>(slot)].Get()) b->SetDiIcon(false);
    }
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
}

// Gives at least hcount times vcount cells and beyond that rounds up to whole rows. With 5 columns
// and 1 row, 3 pieces give 5 cells, while 12 pieces give 5 * ((12 + 4) / 5) = 15.
int UIActorBoard::BackpackCellCount() const {
    const int pieces = static_cast<int>(ItemConfig::GetIns().GetUnEquipList().size());
    const int columns = std::max(hcount, 1);
    const int shown = columns * std::max(vcount, 0);
    if (pieces <= shown) return shown;
    return columns * ((pieces + columns - 1) / columns);
}

void UIActorBoard::GrowGrid(std::vector<engine::Ref<engine::SceneObject>>& cells, const UITemplate& cell,
                            engine::RectTransform* parent, int n, int columns, float space) {
    // Entries whose object is gone are dropped first, so that the size counts live cells and the
    // loop below makes up the difference.
    std::erase_if(cells, [](const auto& c) { return !c; });
    columns = std::max(columns, 1);
    while (parent && cell && static_cast<int>(cells.size()) < n) {
        const int i = static_cast<int>(cells.size());
        // A template that yields nothing ends the loop, so there can be fewer than n cells;
        // callers must check an index against the list before using it.
        engine::SceneObject* obj = cell(&parent->transform());
        if (!obj) break;
        // Columns are centred on the parent's top middle and rows run downwards. With 5 columns
        // and a space of 130, cell 0 lies at (-260, -65) and cell 7, in column 2 of row 1, at (0,
        // -195).
        const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * space;
        const float y = -(static_cast<float>(i / columns) + 0.5f) * space;
        auto& rt = engine::RectTransform::Of(*obj);
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetAnchoredPosition({x, y});
        cells.emplace_back(obj);
    }
    for (size_t i = 0; i < cells.size(); ++i)
        if (engine::SceneObject* c = cells[i].Get()) c->SetActive(static_cast<int>(i) < n);
    if (parent) {
        // The height follows the rows in use, not the hidden cells: 7 shown cells in 5 columns
        // make (7 + 4) / 5 = 2 rows, or 260 units at a space of 130. The width is left as it was.
        const int rows = (std::min(n, static_cast<int>(cells.size())) + columns - 1) / columns;
        parent->SetSizeDelta({parent->sizeDelta().x, static_cast<float>(rows) * space});
    }
}

// Draws the unworn pieces in the chosen order. Existing cells are refilled by index, so after a
// change of order the same cell may show another piece.
void UIActorBoard::SetBackPack() {
    ItemConfig& items = ItemConfig::GetIns();
    const bool byQuality = m_sorttype == SortType::Quality;
    W::SetText(sortbtntext, Text(byQuality ? kTextSortQuality : kTextSortType));
    const ItemConfig::EquipList pieces = byQuality ? items.GetUnEquipListByQualitySort() : items.GetUnEquipListByTypeSort();
    const int n = BackpackCellCount();
    GrowGrid(m_itemdilist, itemdi, equipcontent.Get(), n, hcount, cellspace);
    engine::RectTransform* parking = nullpos.Get();
    // A failed cell is stored as an empty Ref, so the list still grows and the loop ends. New
    // cells wait under the parking node until a grid cell takes them.
    while (parking && m_unequipboxlist.size() < pieces.size())
        m_unequipboxlist.push_back(MakePieceCell(parking->transform(), "BackpackCell" + std::to_string(m_unequipboxlist.size())));
    for (size_t i = 0; i < m_unequipboxlist.size(); ++i) {
        UIItemBoxEquip* cell = m_unequipboxlist[i].Get();
        if (!cell) continue;
        // Covers cells left over from a longer list as well as pieces for which the grid has no
        // place.
        if (i >= pieces.size() || i >= m_itemdilist.size() || !m_itemdilist[i]) {
            HideCell(m_unequipboxlist[i]);
            continue;
        }
        ShowPiece(*cell, *pieces[i], RedPointType::EquipEquip);
        PutInto(cell->gameObject(), *m_itemdilist[i].Get());
    }
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipEquip);
}

// Shows up to two stacks, equipment material before weapon material. A stack with count 0 is left
// out, so the weapon material moves up to the first place when there is no equipment material.
void UIActorBoard::SetEquipPlus() {
    const int n = std::max(hcount, 1) * std::max(vcount, 1);
    GrowGrid(m_plusitemdilist, itemdi, equippluscontent.Get(), n, hcount, cellspace);
    std::vector<const rec::Item*> stacks;
    if (PrefileData* record = PrefileData::GetIns()) {
        const rec::PrefileData& d = record->Data();
        if (d.has_equipplus() && d.equipplus().equipplus().count() > 0) stacks.push_back(&d.equipplus());
        if (d.has_weaponplus() && d.weaponplus().weaponplus().count() > 0) stacks.push_back(&d.weaponplus());
    }
    engine::RectTransform* parking = nullpos.Get();
    while (parking && m_boxitemlist.size() < stacks.size())
        m_boxitemlist.push_back(MakeMaterialCell(parking->transform(), "MaterialCell" + std::to_string(m_boxitemlist.size())));
    for (size_t i = 0; i < m_boxitemlist.size(); ++i) {
        UIItemBox* cell = m_boxitemlist[i].Get();
        if (!cell) continue;
        const bool used = i < stacks.size() && i < m_plusitemdilist.size() && m_plusitemdilist[i];
        cell->gameObject().SetActive(used);
        if (!used) continue;
        cell->SetItemBtnState(true);
        cell->SetItemInfor(*stacks[i]);
        const rec::Item& s = *stacks[i];
        cell->SetNum(Item::Count(s));
        PutInto(cell->gameObject(), *m_plusitemdilist[i].Get());
    }
}

// Builds a new model only when there is none or the chosen hero differs from the one built;
// otherwise the standing model is just armed again. If building failed, m_actor stays empty and
// the next call tries again.
void UIActorBoard::SetActor() {
    PrefileData* record = PrefileData::GetIns();
    const int chosen = record ? record->Data().actorindex() : 0;
    if (!m_actor || m_actorindex != chosen) {
        if (m_actor) GameMain::GetIns().RemoveEntity(m_actor);
        m_actor = {};
        ResetCreatActor();
    } else {
        ArmActor();
    }
    ShowAttributes();
}

// Expects SetActor to have removed the old entity. Input values and the player group's commands
// are cleared before the new model is made, as that model keeps its command component.
void UIActorBoard::ResetCreatActor() {
    GameMain& root = GameMain::GetIns();
    root.GetGameInputSystem().ClearInputVallue();
    root.GetCommandSystem().CommandClear(EntityGroupType::Player);
    PrefileData* record = PrefileData::GetIns();
    m_actorindex = record ? record->Data().actorindex() : 0;
    m_actordatas = ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor);
    engine::SceneObject* parent = camerapos.Get();
    // The index comes from the saved record, so it is checked against the hero list; without a
    // match or a parent the page goes on with no model.
    if (m_actorindex < 0 || m_actorindex >= static_cast<int>(m_actordatas.size()) || !parent) {
        engine::LogWarning("equipment page: hero " + std::to_string(m_actorindex) + " has no record; no model is shown");
        return;
    }
    GameEntity* model = HeroModel::CreateEntity(*m_actordatas[static_cast<size_t>(m_actorindex)], parent->transform(),
                                                actorpos, actoreuler);
    if (!model) return;
    m_actor = model;
    ArmActor();
}

// Takes the gun from the first slot cell rather than from the record. If that cell is hidden or
// its piece has no item data, the name stays empty and the hero gets empty hands.
void UIActorBoard::ArmActor() {
    GameEntity* model = m_actor.Get();
    if (!model) return;
    std::string gun;
    UIItemBoxEquip* slot1 = m_equipedboxlist.empty() ? nullptr : m_equipedboxlist[0].Get();
    if (slot1 && slot1->gameObject().activeSelf())
        if (const rec::Item* piece = PieceOf(*slot1))
            if (const rec::ItemData* data = Equip::EquipData(*piece)) gun = data->resname();
    HeroModel::Arm(*model, gun);
}

void UIActorBoard::ShowAttributes() {
    GameEntity* model = m_actor.Get();
    ActorAttribute* att = model ? model->GetCom<ActorAttribute>() : nullptr;
    // Without a model the texts are emptied, so the values of the previous hero do not stay on
    // screen.
    if (!att) {
        W::SetText(attacktext, "");
        W::SetText(lifetext, "");
        return;
    }
    att->ResetHeroAttribute();
    // Cuts the fraction off instead of rounding, so 129.9 is shown as 129.
    auto whole = [&](AttType type) { return std::to_string(static_cast<long long>(std::trunc(att->GetAttribute(type)))); };
    const std::string attack = whole(AttType::Attack), life = whole(AttType::Hp);
    W::SetText(attacktext, Text(kTextAttack) + ": " + attack);
    W::SetText(lifetext, Text(kTextLife) + ": " + life);
    engine::Log("equipment page: hero " + std::to_string(m_actorindex) + ", attack " + attack + ", life " + life);
}

rec::Item* UIActorBoard::PieceOf(const UIItemBoxEquip& cell) { return EquipCell::PieceOf(cell); }

void UIActorBoard::SetUpQualityRedPoint() {
    m_upqualityredpointitem =
        MetaRedPoint::Ensure(m_upqualityredpointitem, upqualityredpointpos ? &upqualityredpointpos->gameObject() : nullptr,
                             {RedPointType::EquipUpQuality}, engine::Ref<engine::SceneObject>(&gameObject()));
}

void UIActorBoard::OnClickChangeSort() {
    m_sorttype = m_sorttype == SortType::Quality ? SortType::ItemType : SortType::Quality;
    SetBackPack();
}

void UIActorBoard::OnClickActorAtt() {
    W::OpenScreen(UIType::UIActorAttInfo, UIAddType::Push);
    UIManager* ui = UIManager::Ins.Get();
    // The popup can be filled only after OpenScreen has made it the top screen; if another screen
    // is on top, nothing is copied. It receives the page's finished strings, so both show the same
    // numbers.
    UIActorAttInfo* info = ui ? ui->GetTopUIRes().Get<UIActorAttInfo>(UIType::UIActorAttInfo) : nullptr;
    if (!info) return;
    if (engine::Text* t = attacktext.Get()) W::SetText(info->attacktext, t->text());
    if (engine::Text* t = lifetext.Get()) W::SetText(info->lifetext, t->text());
}

void UIActorBoard::OnClickActorChange() { W::OpenScreen(UIType::UIActorChange, UIAddType::Push); }

void UIActorBoard::OnClickEquipLevelUpQuality() { W::OpenScreen(UIType::UIEquipLevelUpQuality, UIAddType::Change); }

// Relies on SetBackPack putting piece cell i into grid cell i. Hidden cells are skipped, since
// they may still refer to a piece shown earlier.
engine::RectTransform* UIActorBoard::GetTutorialRectTrfom() const {
    for (size_t i = 0; i < m_unequipboxlist.size() && i < m_itemdilist.size(); ++i) {
        UIItemBoxEquip* cell = m_unequipboxlist[i].Get();
        if (!cell || !cell->gameObject().activeSelf()) continue;
        const rec::Item* piece = PieceOf(*cell);
        if (piece && Equip::Type(*piece) == ItemType::Weapon)
            if (engine::SceneObject* di = m_itemdilist[i].Get()) return &engine::RectTransform::Of(*di);
    }
    return nullptr;
}

}  // namespace game

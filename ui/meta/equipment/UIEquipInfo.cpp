/*
 * Fills the popup for one owned piece and runs its two transactions. SetInfo keeps only the
 * piece's id, and Piece looks it up again for each reading, so the texts follow the record after a
 * level change. SetInfo has to come first: it builds the cells that LevelInfo fills and empties
 * the row list that ShowAttData rebuilds. A click queues an action whose callback leads to
 * OnEquipItem, which closes the popup, or to OnEquipLevelUp, which refills it through LevelInfo.
 */
#include "ui/meta/equipment/UIEquipInfo.h"

#include <memory>
#include <string>

#include "combat/tables/AttDataConfig.h"
#include "core/GameMain.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipData.h"
#include "data/inventory/ItemConfig.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "data/upgrades/EquipItemAction.h"
#include "data/upgrades/EquipLevelUpAction.h"
#include "engine/object/World.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/UIActorBoard.h"
#include "ui/meta/equipment/UIEquipPlusAnimation.h"
#include "ui/meta/equipment/UIEquipedAnimation.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"

namespace game {
namespace {

using W = MetaWidgets;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// "have/need", red when there is not enough.
std::string Cost(int have, int need) {
    // Equal amounts are enough: 5 of 5 stays plain, 4 of 5 turns red.
    const std::string text = std::to_string(have) + "/" + std::to_string(need);
    return have >= need ? text : "<color=#ff5a5a>" + text + "</color>";
}

// Takes the first record of the wanted kind, weapon or other equipment. With null, LevelInfo still
// writes the count but sets no item in the cell.
const rec::ItemData* MaterialRecord(bool weapon) {
    const auto wanted = weapon ? rec::EquipPlusItemData::Weapon : rec::EquipPlusItemData::Equip;
    for (const rec::ItemData* d : ItemDataConfig::GetIns().GetItemDatas(ItemType::EquipPlusItem))
        if (d->has_equipplusitemdata() && d->equipplusitemdata().plustype() == wanted) return d;
    return nullptr;
}

template <class Cell>
void DestroyRef(const engine::Ref<Cell>& cell) {
    if (Cell* c = cell.Get()) engine::World::Get().Destroy(&c->gameObject());
}

}  // namespace

void UIEquipInfo::Awake() {
    if (UIManager* ui = UIManager::Ins.Get()) {
        m_box = ui->itembox;
        m_itembox = ui->itemboxequip;
    }
    if (!m_box) m_box = UIItemBox::Template();
    if (!m_itembox) m_itembox = UIItemBoxEquip::Template();
    m_equipplusanimation = gameObject().GetComponent<UIEquipPlusAnimation>();
}

rec::Item* UIEquipInfo::Piece() const { return m_pieceId ? ItemConfig::GetIns().GetEquipByID(*m_pieceId) : nullptr; }

const rec::ItemData* UIEquipInfo::Data() const {
    const rec::Item* piece = Piece();
    return piece ? Equip::EquipData(*piece) : nullptr;
}

// Makes an unfilled cost cell, or returns an empty reference when the parent, template or
// component is missing; the users of the cell test for that.
engine::Ref<UIItemBox> UIEquipInfo::MakeCost() {
    engine::RectTransform* at = levelmaterial.Get();
    engine::SceneObject* obj = at && m_box ? m_box(&at->transform()) : nullptr;
    UIItemBox* cell = obj ? obj->GetComponent<UIItemBox>() : nullptr;
    if (!cell) return {};
    obj->SetActive(true);
    return engine::Ref<UIItemBox>(cell);
}

void UIEquipInfo::SetInfo(const rec::Item& equip) {
    // Without an id Piece finds nothing: the name and the piece cell still come from the argument,
    // but LevelInfo returns early.
    m_pieceId = equip.has_id() ? std::optional<int>(equip.id()) : std::nullopt;
    for (const auto& row : m_attlist)
        if (engine::Text* t = row.Get()) engine::World::Get().Destroy(&t->gameObject());
    // The empty list makes ShowAttData build new rows, whose number depends on this piece's
    // quality.
    m_attlist.clear();
    const rec::ItemData* data = Equip::EquipData(equip);
    W::SetText(nametext, data ? Text(data->nameid()) : "");
    // A second filling replaces the cells of the first.
    DestroyRef(m_materialitemgold);
    DestroyRef(m_materialitemplus);
    DestroyRef(m_equipbox);
    m_materialitemgold = MakeCost();
    m_materialitemplus = MakeCost();
    if (UIItemBox* gold = m_materialitemgold.Get()) engine::RectTransform::Of(gold->gameObject()).SetAnchoredPosition({-90, 0});
    if (UIItemBox* mat = m_materialitemplus.Get()) engine::RectTransform::Of(mat->gameObject()).SetAnchoredPosition({90, 0});
    const auto golds = ItemDataConfig::GetIns().GetItemDatas(ItemType::Gold);
    m_golditemdata = golds.empty() ? nullptr : golds.front();
    if (engine::RectTransform* at = itempos.Get(); at && m_itembox)
        if (engine::SceneObject* obj = m_itembox(&at->transform()))
            if (UIItemBoxEquip* cell = obj->GetComponent<UIItemBoxEquip>()) {
                obj->SetActive(true);
                cell->SetInfo(equip);
                cell->CloseBtn();
                cell->HideLevel();
                m_equipbox = cell;
            }
    // Needs the new piece cell, whose object it hands to the markers, so it runs after the cell is
    // built.
    SetRedPoint();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipEquip);
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
    const bool worn = Equip::IsEquiped(equip);
    if (engine::Button* b = equipbtn.Get()) b->gameObject().SetActive(!worn);
    if (engine::Button* b = unequipbtn.Get()) b->gameObject().SetActive(worn);
    LevelInfo();
}

void UIEquipInfo::SetRedPoint() {
    UIItemBoxEquip* cell = m_equipbox.Get();
    engine::Ref<engine::SceneObject> page = cell ? engine::Ref<engine::SceneObject>(&cell->gameObject()) : m_page;
    m_equipredpointitem = MetaRedPoint::Ensure(m_equipredpointitem, equipredpointpos ? &equipredpointpos->gameObject() : nullptr,
                                               {RedPointType::EquipEquip}, page);
    m_plusredpointitem = MetaRedPoint::Ensure(m_plusredpointitem, plusredpointpos ? &plusredpointpos->gameObject() : nullptr,
                                              {RedPointType::EquipPlus}, page);
}

// The level is a parameter so that the level-up animation can ask for the old one. For a text
// "Level %s", level 3 and cap 20 give "Level 3/20"; without the placeholder the number follows
// after a space.
std::string UIEquipInfo::LevelLine(int level) const {
    const rec::Item* piece = Piece();
    std::string text = Text(kTextLevel);
    const std::string value = std::to_string(level);
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    else text += " " + value;
    return text + "/" + std::to_string(piece ? EquipData::GetMaxPlusLevel(piece->equip().quality()) : 0);
}

std::string UIEquipInfo::BaseAttLine(int level) const {
    const rec::Item* piece = Piece();
    const rec::ItemData* data = Data();
    if (!piece || !data) return "";
    const rec::EquipData& e = data->equipdata();
    const int quality = piece->equip().quality();
    AttData att = AttDataConfig::GetAttDataByType(static_cast<AttType>(e.baseatt()));
    att.Value = EquipData::GetMainAttValue(*data, quality, level);
    // The step is the difference between two levels: 120 now and 135 next give 15. From the
    // record's maxlevel on it is 0, and no next level is looked up.
    att.PlusAddValue = level < e.maxlevel() ? EquipData::GetMainAttValue(*data, quality, level + 1) - att.Value : 0;
    return att.Name() + "  " + att.BaseValueStr();
}

// Rewrites what depends on the level without rebuilding the cells. If the piece is gone, the old
// texts stay.
void UIEquipInfo::LevelInfo() {
    const rec::Item* piece = Piece();
    const rec::ItemData* data = Data();
    if (!piece || !data) return;
    const int level = piece->equip().level();
    const int cap = EquipData::GetMaxPlusLevel(piece->equip().quality());
    W::SetText(leveltext, LevelLine(level));
    W::SetText(destext, Text(data->desid()));
    if (engine::Button* b = levelupbtn.Get()) {
        // With a cap of 20, level 19 can still be raised; at 20 the button is disabled and its
        // label changes to the maximum text.
        b->SetInteractable(level < cap);
        if (engine::Text* label = b->gameObject().GetComponentInChildren<engine::Text>(true)) {
            label->SetText(Text(level < cap ? kTextLevelUp : kTextMaxLevel));
            W::ApplyFont(*label, level < cap ? W::kUsableFont : W::kUnusableFont);
        }
    }
    const bool weapon = Equip::Type(*piece) == ItemType::Weapon;
    // Weapons use their own stock. A missing progress record leaves both counts at 0, so level 0
    // shows a red 0/1 and 0/200.
    int stock = 0, gold = 0;
    if (PrefileData* record = PrefileData::GetIns()) {
        const rec::PrefileData& d = record->Data();
        stock = weapon ? (d.has_weaponplus() ? d.weaponplus().weaponplus().count() : 0)
                       : (d.has_equipplus() ? d.equipplus().equipplus().count() : 0);
        gold = d.gold();
    }
    // The quantity 1 only yields an item for the cell to show; the number passed on is the
    // have/need text.
    auto fill = [](UIItemBox* cell, const rec::ItemData* record, const std::string& count) {
        if (!cell) return;
        if (record)
            if (std::shared_ptr<rec::Item> item = ItemData::Reward(*record, 1)) cell->SetItemInfor(*item);
        cell->SetNum(count);
        cell->SetItemBtnState(true);
        cell->SetBtnState(1);
    };
    // Level 0 asks for 1 material and 200 gold, level 4 for 5 and 1000. These numbers only fill
    // the cells; the click passes no cost to the action.
    fill(m_materialitemplus.Get(), MaterialRecord(weapon), Cost(stock, level + 1));
    fill(m_materialitemgold.Get(), m_golditemdata, Cost(gold, level * 200 + 200));
    ShowAttData();
}

void UIEquipInfo::ShowAttData() {
    const rec::Item* piece = Piece();
    const rec::ItemData* data = Data();
    if (!piece || !data) return;
    const rec::EquipData& e = data->equipdata();
    engine::RectTransform* parent = attcontent.Get();
    // Rows are made once per filling; a level-up finds them here and only rewrites their texts.
    if (m_attlist.empty() && parent && attitem) {
        // One row for the main attribute and one per quality step: quality 2 gives three rows, at
        // -24, -68 and -112.
        for (int i = 0; i <= piece->equip().quality(); ++i) {
            engine::SceneObject* row = attitem(&parent->transform());
            engine::Text* label = row ? row->GetComponentInChildren<engine::Text>(true) : nullptr;
            if (!label) break;
            row->SetActive(true);
            engine::RectTransform::Of(*row).SetAnchoredPosition({0, -24 - 44.0f * static_cast<float>(i)});
            m_attlist.emplace_back(label);
        }
        // The scale target has to follow the new row, because SetInfo destroys the rows of the
        // previous filling.
        if (UIEquipPlusAnimation* anim = m_equipplusanimation.Get(); anim && !m_attlist.empty())
            if (engine::Text* first = m_attlist[0].Get()) anim->baseatt = &engine::RectTransform::Of(first->gameObject());
    }
    for (size_t i = 0; i < m_attlist.size(); ++i) {
        if (i == 0) {
            W::SetText(m_attlist[0], BaseAttLine(piece->equip().level()));
            continue;
        }
        // Row 0 is the main attribute, so row i shows entry i - 1. Rows past the record's list go
        // blank.
        const int k = static_cast<int>(i) - 1;
        if (k >= e.attdatas_size()) {
            W::SetText(m_attlist[i], "");
            continue;
        }
        AttData att = AttDataConfig::GetAttDataByType(static_cast<AttType>(e.attdatas(k)));
        att.Value = k < e.attvalues_size() ? e.attvalues(k) : 0;
        W::SetText(m_attlist[i], att.Name() + "  " + att.ValueStr());
    }
}

void UIEquipInfo::OnClickEquipItem(bool isEquip) {
    // The callback may come after the popup is destroyed, so it holds a Ref and tests it instead
    // of using this.
    engine::Ref<UIEquipInfo> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<EquipItemAction>(
        Piece(), isEquip, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIEquipInfo* s = self.Get()) s->OnEquipItem(done);
        }));
}

void UIEquipInfo::OnEquipItem(DataAction& action) {
    auto* equip = dynamic_cast<EquipItemAction*>(&action);
    if (!equip || !action.reslt) return;
    if (equip->m_isEquip) {
        UIMain* shell = UIMain::Current();
        ScrollPage* pages = shell ? shell->ScrollPage.Get() : nullptr;
        // The page's own component runs the flight, since this popup closes at the end of the
        // method.
        engine::SceneObject* page =
            pages && pages->uipagelist.size() > ScrollPage::Equipment ? pages->uipagelist[ScrollPage::Equipment].Get() : nullptr;
        if (UIEquipedAnimation* anim = page ? page->GetComponentInChildren<UIEquipedAnimation>(true) : nullptr) {
            // The flight starts from the cell that opened the popup, not from the popup's copy of
            // it.
            engine::SceneObject* opener = m_page.Get();
            anim->PlayEquipedAnimation(opener ? engine::Ref<UIItemBoxEquip>(opener->GetComponent<UIItemBoxEquip>())
                                              : engine::Ref<UIItemBoxEquip>());
        }
        RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipEquip);
    }
    CloseUI();
}

void UIEquipInfo::OnClickEquipLevelUp() {
    engine::Ref<UIEquipInfo> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<EquipLevelUpAction>(
        Piece(), engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIEquipInfo* s = self.Get()) s->OnEquipLevelUp(done);
        }));
}

void UIEquipInfo::OnEquipLevelUp(DataAction& action) {
    // Set before the result is tested, so a refused attempt also counts as a click.
    m_isclicktutorial = true;
    auto* levelUp = dynamic_cast<EquipLevelUpAction*>(&action);
    if (!levelUp || !action.reslt) return;
    if (levelUp->state == 1 || levelUp->state == 2) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(Text(kTextTooPoor));
        return;
    }
    if (levelUp->state != 0) return;
    // Must come before the animation, which puts the old level and value back for a moment; run
    // afterwards, it could overwrite them at once.
    LevelInfo();
    if (UIEquipPlusAnimation* anim = m_equipplusanimation.Get()) anim->PlayAnimation();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
}

}  // namespace game

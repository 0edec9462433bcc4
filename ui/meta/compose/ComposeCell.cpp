/*
 * Builds the composing screen's equipment cell on top of the item cell and turns its taps into
 * additions to, or removals from, the page's choice. SetInfo copies the piece in; SetUpInfo then
 * ties the cell to the page and reads that piece for the worn marker, so they run in this order.
 * SetUpRate needs the piece too. A tap goes through OnClickChoose, which takes the piece out, adds
 * it, or opens a warning tip instead.
 */
#include "ui/meta/compose/ComposeCell.h"

#include <string>

#include "data/equipment/Equip.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIWidgets.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIEquipUpQualityTip.h"
#include "ui/meta/kit/MetaRedPoint.h"

namespace game {
namespace {

constexpr float kSide = UIItemBox::kSide;

// A dark badge with a label on it, so the text reads on every quality's board.
engine::Text& Badge(engine::Transform& parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                    int fontSize) {
    // The label is a child of this ground, so the methods below hide a whole badge by switching
    // off the label's parent, not the label.
    engine::UIImage& ground = UIWidgets::Panel(parent, name + "bg", pos, size, UISkin::Part::Card, UISkin::kTrack);
    engine::Text& label = UIWidgets::Label(ground.transform(), name, {0, 0}, size, "", fontSize, UISkin::kTrack);
    label.SetFontStyle(engine::Text::FontStyle::Bold);
    return label;
}

}  // namespace

UITemplate ComposeCell::Template() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        // The manager is looked up when a cell is built, not when Template is called, so a
        // template made early still picks up an item cell set later.
        const UIManager* ui = UIManager::Ins.Get();
        UITemplate itembox = ui && ui->itembox ? ui->itembox : UIItemBox::Template();
        engine::SceneObject* root = itembox(parent);
        if (!root) return nullptr;
        root->SetName("itemboxequip");
        auto* cell = root->AddComponent<ComposeCell>();
        cell->box = root->GetComponent<UIItemBox>();
        engine::Transform& t = root->transform();
        cell->level = &Badge(t, "level", {-kSide / 2 + 30, -kSide / 2 + 18}, {56, 30}, 22);
        cell->uprate = &Badge(t, "uprate", {kSide / 2 - 36, kSide / 2 - 18}, {68, 30}, 22);
        engine::UIImage& lock = UIWidgets::Panel(t, "lockimg", {0, 0}, {kSide, kSide}, UISkin::Part::Card, UISkin::kDim);
        cell->lockimg = &lock.gameObject();
        engine::UIImage& mark = UIWidgets::Panel(t, "chooseimg", {0, 0}, {kSide, kSide}, UISkin::Part::Card,
                                                 engine::Color{0.32f, 0.72f, 0.42f, 0.45f});
        auto* tick = UIWidgets::Child(mark.transform(), "tick", {0, 0}, {72, 72})->AddComponent<engine::UIImage>();
        tick->SetSprite(UIIcons::Picture("ui_ok"));
        tick->SetPreserveAspect(true);
        tick->SetRaycastTarget(false);
        cell->chooseimg = &mark.gameObject();
        engine::UIImage& worn = UIWidgets::Panel(t, "equiped", {-kSide / 2 + 34, kSide / 2 - 18}, {64, 30},
                                                 UISkin::Part::Card, UISkin::kAccent);
        engine::Text& wornText = UISettingWidgets::Label(worn.transform(), "equipedtext", {0, 0}, {64, 30}, 20,
                                                         compose_text::kWorn);
        UISkin::TextOnto(wornText, UISkin::kAccent);
        cell->equiped = &worn.gameObject();
        cell->redpointpos = UIWidgets::Child(t, "redpointpos", {kSide / 2 - 8, kSide / 2 - 8}, {28, 28});
        // The cell has no button of its own: it borrows the item box's, so CloseBtn and SetUpInfo
        // switch that same button.
        if (UIItemBox* b = cell->box.Get()) cell->button = b->itembtn;
        if (engine::Button* btn = cell->button.Get()) {
            // The listener keeps a Ref and resolves it on each tap instead of holding the raw cell
            // pointer.
            engine::Ref<ComposeCell> ref(cell);
            btn->onClick().AddListener([ref] {
                if (ComposeCell* c = ref.Get()) c->OnClickChoose();
            });
        }
        return root;
    };
}

// Keeps its own copy of the piece, which the later calls read. It only hides the marks: the chosen
// flag, the tap block and the page stay as they were until SetUpInfo resets them.
void ComposeCell::SetInfo(const rec::Item& piece) {
    m_equip = piece;
    if (UIItemBox* b = box.Get()) b->SetItemInfor(piece);
    if (engine::Text* t = level.Get()) {
        t->SetText("+" + std::to_string(piece.equip().level()));
        t->transform().parent()->gameObject().SetActive(true);
    }
    SetLock(false);
    if (engine::SceneObject* o = equiped.Get()) o->SetActive(false);
    if (engine::SceneObject* o = chooseimg.Get()) o->SetActive(false);
    if (engine::Text* t = uprate.Get()) t->transform().parent()->gameObject().SetActive(false);
}

void ComposeCell::SetUpInfo(engine::Ref<engine::SceneObject> page) {
    m_page = page;
    if (engine::Text* t = uprate.Get()) t->transform().parent()->gameObject().SetActive(false);
    if (engine::SceneObject* o = chooseimg.Get()) o->SetActive(false);
    SetLock(false);
    m_isChoose = false;
    m_isCanClick = true;
    // Read from the copied piece, so without an earlier SetInfo the worn marker stays hidden.
    if (engine::SceneObject* o = equiped.Get()) o->SetActive(m_equip && Equip::IsEquiped(*m_equip));
    if (engine::Button* btn = button.Get()) btn->SetEnabled(true);
}

void ComposeCell::SetUpRate(const rec::Item& main) {
    engine::Text* t = uprate.Get();
    if (!t || !m_equip) return;
    const ComposeRules::Bonus bonus = ComposeRules::CellBonus(*m_equip, main);
    // A bonus of 30 shows "+30%"; a bonus of 0 hides the whole badge and empties its text.
    t->transform().parent()->gameObject().SetActive(bonus.percent > 0);
    t->SetText(bonus.percent > 0 ? "+" + std::to_string(bonus.percent) + "%" : "");
    t->SetColor(bonus.colour);
}

void ComposeCell::SetLock(bool on) {
    if (engine::SceneObject* o = lockimg.Get()) o->SetActive(on);
}

// The lock has no field of its own; the lock image's active state is the state, so a cell without
// that image counts as unlocked.
bool ComposeCell::isLocked() const {
    const engine::SceneObject* o = lockimg.Get();
    return o && o->activeSelf();
}

// Marks the cell only; the page is not told, unlike in AddChooseEquip.
void ComposeCell::SetChoose() {
    if (engine::SceneObject* o = chooseimg.Get()) o->SetActive(true);
    m_isChoose = true;
}

void ComposeCell::CloseBtn() {
    if (engine::Button* btn = button.Get()) btn->SetEnabled(false);
}

void ComposeCell::SetRedPoint(bool on) {
    if (!on) {
        if (RedPointItem* r = m_redpointitem.Get()) r->ResetRedPointListener();
        return;
    }
    // Read before the next assignment replaces the reference. A red point made earlier may have
    // had its listener reset by a call with false, so it is given its info again below.
    const bool existed = static_cast<bool>(m_redpointitem);
    engine::Ref<engine::SceneObject> self(&gameObject());
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos.Get(), {RedPointType::EquipUpQuality}, self);
    if (RedPointItem* r = m_redpointitem.Get(); r && existed) r->SetInfo({RedPointType::EquipUpQuality}, self);
}

// Null until SetUpInfo has run, or when the page object no longer resolves or carries no composing
// screen; callers must test it.
UIEquipLevelUpQuality* ComposeCell::Page() const {
    engine::SceneObject* page = m_page.Get();
    return page ? page->GetComponent<UIEquipLevelUpQuality>() : nullptr;
}

ComposeRules::Warn ComposeCell::GetEquipedOrPlusState() const {
    const UIEquipLevelUpQuality* page = Page();
    if (!page || !m_equip) return ComposeRules::Warn::None;
    // The count does not include this piece yet, since the check runs before the add.
    return ComposeRules::WarnState(page->GetChooseCount(), *m_equip);
}

void ComposeCell::OnClickChoose() {
    UIEquipLevelUpQuality* page = Page();
    if (isLocked() || !page || !m_equip) return;
    // Slot cells leave here, before the tap block is looked at, so taking a piece out of a slot
    // never waits for it.
    if (m_btnstate == BtnState::Remove) return page->RemoveChooseEquip(*m_equip);
    if (m_btnstate != BtnState::Choose || !m_isCanClick) return;
    // Taking a chosen piece out again needs no warning, so this comes before the warning check.
    if (m_isChoose) return page->RemoveChooseEquip(*m_equip);
    const ComposeRules::Warn warn = GetEquipedOrPlusState();
    if (warn == ComposeRules::Warn::None) return AddChooseEquip();
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) return;
    ui->AddUI(UIAddEvent(UIType::UIEquipUpQualityTip, UIAddType::Push));
    // The tip is given this cell's object along with the text; on this path nothing has been added
    // yet.
    if (auto* tip = ui->GetTopUIRes().Get<UIEquipUpQualityTip>(UIType::UIEquipUpQualityTip))
        tip->SetInfo(ComposeRules::WarnText(warn), engine::Ref<engine::SceneObject>(&gameObject()));
}

void ComposeCell::AddChooseEquip() {
    UIEquipLevelUpQuality* page = Page();
    // A fourth piece is refused: with a count of 3 the method returns before it marks the cell or
    // starts the block.
    if (!page || !m_equip || page->GetChooseCount() > 2) return;
    const rec::Item* main = page->GetOneEquip();
    const bool sameQuality = main && main->equip().quality() == m_equip->equip().quality();
    if (page->GetChooseCount() > 0 && sameQuality) {
        if (engine::SceneObject* o = chooseimg.Get()) o->SetActive(true);
    }
    m_isChoose = true;
    // Without the block, a quick second tap would find the cell chosen and take the piece straight
    // out again. After a tap at 0 s, one at 0.2 s is ignored and one at 0.6 s removes the piece.
    m_isCanClick = false;
    engine::Tasks::Start(*this, SetCanClick());
    // sameQuality is false while there is no main piece, so the first piece gets through by the
    // null test alone.
    if (!main || sameQuality) page->AddChooseEquip(*this);
}

engine::Task ComposeCell::SetCanClick() {
    co_await engine::WaitSeconds(kClickBlockSeconds);
    m_isCanClick = true;
}

}  // namespace game

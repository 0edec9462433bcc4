/*
 * Builds and runs the cell of one equipment piece. The template makes the object tree and wires
 * its buttons; SetInfo then copies the piece and draws it, and SetUpInfo, called after it, opens
 * the cell for choosing. In that mode a tap ends in OnClickChoose, which reads the button state,
 * the lock and the chosen flag, and then either talks to the choosing screen found on the page
 * object or first opens a question popup. A timed task blocks further choosing for a moment after
 * a piece is picked.
 */
#include "ui/framework/UIItemBoxEquip.h"

#include <string>

#include "data/inventory/RedPointItem.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/IEquipChooseScreen.h"
#include "ui/framework/IEquipInfoScreen.h"
#include "ui/framework/IEquipUpQualityTip.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOpen.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UIWidgets.h"

namespace game {
namespace {

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// A part that is not set is skipped, so the methods below work on a cell that lacks some of its
// parts.
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (T* p = part.Get()) p->gameObject().SetActive(on);
}

}  // namespace

UITemplate UIItemBoxEquip::Template() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = parent ? engine::SceneObject::CreateChild("itemboxequip", *parent)
                                           : engine::SceneObject::Create("itemboxequip");
        root->SetActive(false);
        engine::RectTransform& rt = engine::RectTransform::Of(*root);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta({kSide, kSide});
        rt.SetAnchoredPosition({0, 0});
        auto* cell = root->AddComponent<UIItemBoxEquip>();
        auto* board = root->AddComponent<engine::UIImage>();
        UISkin::Dress(*board, UISkin::Part::Card, UISkin::QualityColor(0));
        cell->di = board;
        // The listeners hold a Ref instead of the raw pointer and check it on each tap, so a tap
        // that arrives after the cell is gone does nothing.
        engine::Ref<UIItemBoxEquip> ref(cell);
        auto* own = root->AddComponent<engine::Button>();
        UIPressScale::AddTo(*root);
        own->onClick().AddListener([ref] {
            if (UIItemBoxEquip* c = ref.Get()) c->OnClickEquipItem();
        });
        auto* picture = UIWidgets::Child(root->transform(), "icon", {0, 6}, {UIIcons::kSide, UIIcons::kSide})
                            ->AddComponent<engine::UIImage>();
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        cell->icon = picture;
        // The level sits on a dark tag of its own, so the parent can be hidden with it.
        engine::SceneObject* tag = UIWidgets::Child(root->transform(), "levelbg", {42, -56}, {60, 30});
        auto* tagImage = tag->AddComponent<engine::UIImage>();
        UISkin::Dress(*tagImage, UISkin::Part::Card, UISkin::kTrack);
        tagImage->SetRaycastTarget(false);
        cell->level = &UIWidgets::Label(tag->transform(), "level", {0, 0}, {60, 30}, "", 22, UISkin::kTrack);
        cell->uprate = &UIWidgets::Label(root->transform(), "uprate", {0, 56}, {kSide, 30}, "", 24, UISkin::kTrack);
        cell->equipedtext = &UIWidgets::Label(root->transform(), "equipedtext", {-36, -56}, {76, 30}, "", 20,
                                              UISkin::kTrack);
        cell->equipedtext->gameObject().AddComponent<UIText>(kWornLabelText);
        engine::SceneObject* choose = UIWidgets::Child(root->transform(), "upchoosebtn", {0, 0}, {kSide, kSide});
        auto* chooseArea = choose->AddComponent<engine::UIImage>();
        // Fully transparent: the image is there only to give the button an area that takes taps,
        // so its raycast target is not switched off as it is for the pictures around it.
        chooseArea->SetColor({0, 0, 0, 0});
        auto* chooseBtn = choose->AddComponent<engine::Button>();
        chooseBtn->onClick().AddListener([ref] {
            if (UIItemBoxEquip* c = ref.Get()) c->OnClickChoose();
        });
        cell->upchoosebtn = chooseBtn;
        auto* mark = UIWidgets::Child(root->transform(), "chooseimg", {48, 48}, {40, 40})->AddComponent<engine::UIImage>();
        UISkin::Dress(*mark, UISkin::Part::Card, UISkin::kGood);
        mark->SetRaycastTarget(false);
        cell->chooseimg = mark;
        auto* lock = UIWidgets::Child(root->transform(), "lockimg", {0, 0}, {kSide, kSide})->AddComponent<engine::UIImage>();
        lock->SetColor(UISkin::kDim);
        lock->SetRaycastTarget(false);
        cell->lockimg = lock;
        cell->redpointpos = &engine::RectTransform::Of(*UIWidgets::Child(root->transform(), "redpointpos", {62, 62}, {28, 28}));
        // These parts start hidden, so a plain cell shows only its board, icon and level until one
        // of the setters turns them on.
        for (engine::SceneObject* hidden : {&cell->uprate->gameObject(), choose, &mark->gameObject(), &lock->gameObject(),
                                            &cell->equipedtext->gameObject()})
            hidden->SetActive(false);
        return root;
    };
}

void UIItemBoxEquip::SetInfo(const rec::Item& equip) {
    m_equip = equip;
    const rec::ItemData* data = Item::ItemData(equip);
    if (!data) engine::LogWarning("equipment cell: piece of record " + std::to_string(equip.itemplantformid()) +
                                  " has no record; the cell shows its quality only");
    if (engine::UIImage* board = di.Get()) {
        const int quality = equip.equip().quality();
        UIItemBox::DressBoard(*board, data ? ItemData::BoardByQuality(*data, quality) : nullptr, quality);
    }
    if (engine::UIImage* image = icon.Get()) {
        const auto picture = data ? ItemData::Icon(*data) : nullptr;
        image->SetSprite(picture);
        // A cell can be filled again with another piece: one without a picture turns the image
        // off, and a later one with a picture turns it back on.
        image->SetEnabled(picture != nullptr);
    }
    if (engine::Text* t = level.Get()) t->SetText("+" + std::to_string(equip.equip().level()));
    Show(upchoosebtn, false);
    Show(lockimg, false);
    Show(equipedtext, false);
}

// Call it after SetInfo: the worn label is decided from m_equip (shown when equippos is above 0),
// and SetInfo would hide both that label and the choose area again. It clears the chosen flag and
// the tap block, but leaves the button state to SetBtnFunction or SetBtnState.
void UIItemBoxEquip::SetUpInfo(engine::Ref<engine::SceneObject> page) {
    m_page = page;
    Show(upchoosebtn, true);
    Show(uprate, false);
    Show(chooseimg, false);
    Show(lockimg, false);
    m_isChoose = false;
    m_isCanClick = true;
    Show(equipedtext, m_equip.equip().equippos() > 0);
}

// The tests run from the closest match to the farthest and the first hit wins. The main piece
// itself gives 0, another piece of the same record 40, a different record with the same itemtype
// 20, and the rest 10. A piece whose record cannot be found also ends at 10, unless the record ids
// are equal, because that test needs no lookup.
int UIItemBoxEquip::UpRate(const rec::Item& piece, const rec::Item& mainEquip) {
    if (piece.id() == mainEquip.id()) return 0;
    if (piece.itemplantformid() == mainEquip.itemplantformid()) return kSameRecordRate;
    const rec::ItemData* mine = Item::ItemData(piece);
    const rec::ItemData* theirs = Item::ItemData(mainEquip);
    if (mine && theirs && mine->itemtype() == theirs->itemtype()) return kSameSlotRate;
    return kOtherRate;
}

void UIItemBoxEquip::SetUpRate(const rec::Item& mainEquip) {
    Show(uprate, true);
    engine::Text* t = uprate.Get();
    if (!t) return;
    const int rate = UpRate(m_equip, mainEquip);
    t->SetColor(rate == kSameRecordRate ? kGreen : rate == kSameSlotRate ? kYellow : kWhite);
    // A rate of 0 leaves the label empty, so the main piece does not read "+0%"; a rate of 20
    // reads "+20%" in yellow.
    t->SetText(rate == 0 ? std::string() : "+" + std::to_string(rate) + "%");
}

void UIItemBoxEquip::SetLock(bool on) { Show(lockimg, on); }

void UIItemBoxEquip::SetChoose() {
    Show(chooseimg, true);
    m_isChoose = true;
}

void UIItemBoxEquip::HideLevel() {
    if (engine::Text* t = level.Get())
        if (engine::Transform* parent = t->transform().parent()) parent->gameObject().SetActive(false);
}

// Disables only the button on the cell's own object. The choose button sits on a child and is not
// touched, so it still takes taps while it is shown.
void UIItemBoxEquip::CloseBtn() {
    if (auto* btn = gameObject().GetComponent<engine::Button>()) btn->SetEnabled(false);
}

void UIItemBoxEquip::CloseBtnAnimation() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetEnabled(false);
}

// The marker is made once and kept in m_redpointitem; later calls only hand it the new types. The
// old listener is reset before that, which does nothing on the first call because there is no
// marker yet.
void UIItemBoxEquip::SetRedPoint(std::vector<RedPointType> types) {
    ResetRedPointListener();
    UIManager* ui = UIManager::Ins.Get();
    if (!m_redpointitem && ui && ui->redpointitem && redpointpos) {
        if (engine::SceneObject* marker = ui->redpointitem(&redpointpos->transform())) {
            marker->transform().SetLocalPosition({0, 0, 0});
            marker->SetActive(true);
            m_redpointitem = marker->GetComponent<RedPointItem>();
        }
    }
    if (RedPointItem* dot = m_redpointitem.Get()) dot->SetInfo(std::move(types), &gameObject());
}

void UIItemBoxEquip::ResetRedPointListener() {
    if (RedPointItem* dot = m_redpointitem.Get()) dot->ResetRedPointListener();
}

void UIItemBoxEquip::OnClickEquipItem() {
    // In choose mode the cell's own button does the same as the choose button lying over it, so it
    // does not matter which of the two gets the tap.
    if (m_btnstate == 1 || m_btnstate == 2) {
        OnClickChoose();
        return;
    }
    if (m_btnstate != 0) return;
    if (IEquipInfoScreen* info = UIOpen::Push<IEquipInfoScreen>(UIType::UIEquipInfo)) {
        info->SetInfo(m_equip);
        info->SetPage(&gameObject());
    }
}

// Looked up anew on each call, so it gives null once the page is gone or when it carries no
// choosing screen. Callers must check for that; those here then do nothing or report no question.
IEquipChooseScreen* UIItemBoxEquip::Chooser() const {
    engine::SceneObject* page = m_page.Get();
    return page ? page->GetComponent<IEquipChooseScreen>() : nullptr;
}

// The lock has no flag of its own: the active state of its image is the lock. SetInfo and
// SetUpInfo hide that image and so unlock the piece, which means SetLock has to come after them.
bool UIItemBoxEquip::Locked() const {
    const engine::UIImage* lock = lockimg.Get();
    return lock && lock->gameObject().activeSelf();
}

int UIItemBoxEquip::WarningText(int warn) {
    switch (warn) {
        case 1: return kWornText;
        case 2: return kWornLevelledText;
        case 3: return kLevelledText;
        default: return 0;
    }
}

// State 2 removes the piece without looking at the chosen flag or the tap block. In state 1 a
// chosen piece is removed, while an unchosen one is checked first: with no warning it is added at
// once, otherwise only the popup opens and the piece is added when the question is confirmed. This
// class clears m_isChoose only in SetUpInfo.
void UIItemBoxEquip::OnClickChoose() {
    IEquipChooseScreen* chooser = Chooser();
    if (Locked() || !chooser) return;
    if (m_btnstate == 2) {
        chooser->RemoveChooseEquip(m_equip);
        return;
    }
    if (m_btnstate != 1 || !m_isCanClick) return;
    if (m_isChoose) {
        chooser->RemoveChooseEquip(m_equip);
        return;
    }
    const int warn = GetEquipedOrPlusState();
    if (warn == 0) {
        AddChooseEquip();
        return;
    }
    if (IEquipUpQualityTip* tip = UIOpen::Push<IEquipUpQualityTip>(UIType::UIEquipUpQualityTip))
        tip->SetInfo(WarningText(warn), &gameObject());
}

// For a second or third piece, equippos 2 with level 5 gives 2, equippos 2 with level 0 gives 1,
// equippos 0 with level 5 gives 3, and 0 with 0 gives 0.
int UIItemBoxEquip::GetEquipedOrPlusState() const {
    const IEquipChooseScreen* chooser = Chooser();
    if (!chooser || chooser->GetChooseCount() == 0) return 0;
    const bool levelled = m_equip.equip().level() > 0;
    if (m_equip.equip().equippos() <= 0) return levelled ? 3 : 0;
    return levelled ? 2 : 1;
}

void UIItemBoxEquip::AddChooseEquip() {
    IEquipChooseScreen* chooser = Chooser();
    // Counts 0 to 2 pass, so the third piece is the last one taken. The test is needed here
    // because the question's confirm comes straight to this method, and the choice may have
    // changed while the popup was open.
    if (!chooser || chooser->GetChooseCount() > 2) return;
    const rec::Item* main = chooser->MainEquip();
    const bool sameQuality = main && main->equip().quality() == m_equip.equip().quality();
    // The mark is shown from the second piece on; a piece added to an empty choice gets none here.
    if (chooser->GetChooseCount() >= 1 && sameQuality) Show(chooseimg, true);
    m_isChoose = true;
    StartCanClick();
    if (!main || sameQuality) chooser->AddChooseEquip(*this);
}

void UIItemBoxEquip::StartCanClick() {
    m_isCanClick = false;
    // An earlier timer has to be stopped, or it would lift the new block too soon: with starts at
    // 0 and 0.3 s, taps would open again at 0.5 s instead of 0.8 s.
    m_canClick.Stop();
    m_canClick = engine::Tasks::Start(*this, CanClickAfter(this));
}

// The cell can be destroyed during the wait, so the task is static and asks the Ref for the cell
// only afterwards.
engine::Task UIItemBoxEquip::CanClickAfter(engine::Ref<UIItemBoxEquip> self) {
    co_await engine::WaitSeconds(kChooseBlockSeconds);
    if (UIItemBoxEquip* me = self.Get()) me->m_isCanClick = true;
}

}  // namespace game

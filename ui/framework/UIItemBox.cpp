/*
 * Builds the item cell's object tree and fills it from an item record. ShowItem does the shared
 * work of storing a copy, clearing the number and choosing board and icon, and returns the look by
 * which SetItemInfor and SetItemInforFill decide what number to write. SetEquip fills the cell on
 * its own path. Number texts end up in numtext, and SetGot also tracks the old and new amounts
 * from which PlayAddNum works out a rising gain. A tap opens a description of the stored copy.
 */
#include "ui/framework/UIItemBox.h"

#include <string>

#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIAddNumAnimation.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIItemDes.h"
#include "ui/framework/UIOpen.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIWidgets.h"

namespace game {
namespace {

// How a group shows: a count ("X" and the amount) or none, and the icon's size.
struct GroupLook {
    bool counted;
    bool equip;
};

// Equipment shows no count but a fixed icon size and a board by quality; potions and characters
// show neither. Any kind not named here is counted, including one added later.
GroupLook LookOf(ItemGroup group) {
    switch (group) {
        case ItemGroup::Equip: return {false, true};
        case ItemGroup::Potions:
        case ItemGroup::Charactor: return {false, false};
        default: return {true, false};
    }
}

const engine::Color kEnough{1, 1, 1, 1};
const engine::Color kShort{255 / 255.0f, 114 / 255.0f, 114 / 255.0f, 1};

// The rising "+N" of a gain, in the skin's good colour.
UITemplate GainTemplate() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::SceneObject* root = engine::SceneObject::CreateChild("uiaddnumanimation", *parent);
        // Built switched off, so nothing shows until PlayAddNum has written the number and
        // activates it.
        root->SetActive(false);
        engine::RectTransform::Of(*root).SetSizeDelta({UIItemBox::kSide, 40});
        engine::Text& label = UIWidgets::Label(root->transform(), "num", {0, 0}, {UIItemBox::kSide, 40}, "", 28, UISkin::kGood);
        label.SetColor(UISkin::kGood);
        label.SetFontStyle(engine::Text::FontStyle::Bold);
        root->AddComponent<UIAddNumAnimation>()->numtext = &label;
        return root;
    };
}

}  // namespace

UITemplate UIItemBox::Template() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        // A plain rectangle, not a screen root: a cell is laid out by the list that holds it.
        engine::SceneObject* root = parent ? engine::SceneObject::CreateChild("itembox", *parent)
                                           : engine::SceneObject::Create("itembox");
        // The cell is returned inactive; whoever makes it fills it and switches it on.
        root->SetActive(false);
        engine::RectTransform& rt = engine::RectTransform::Of(*root);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta({kSide, kSide});
        rt.SetAnchoredPosition({0, 0});
        auto* box = root->AddComponent<UIItemBox>();
        auto* board = root->AddComponent<engine::UIImage>();
        UISkin::Dress(*board, UISkin::Part::Card, UISkin::QualityColor(0));
        board->SetRaycastTarget(false);
        box->di = board;
        // The tap area has a clear picture of its own, so switching that off (bought packs) lets
        // taps through to whatever holds the cell.
        engine::SceneObject* area = UIWidgets::Child(root->transform(), "itembtn", {0, 0}, {kSide, kSide});
        area->AddComponent<engine::UIImage>()->SetColor(engine::Color{0, 0, 0, 0});
        auto* tap = area->AddComponent<engine::Button>();
        // The tap area takes the pointer, so it carries the press feedback; the cell is what shrinks.
        UIPressScale::AddTo(*area, *root);
        engine::Ref<UIItemBox> ref(box);
        // The listener holds a Ref and tests it at each tap instead of keeping a bare pointer to
        // the cell.
        tap->onClick().AddListener([ref] {
            if (UIItemBox* b = ref.Get()) b->OnClickItemBox();
        });
        box->itembtn = tap;
        const float side = UIIcons::kSide;
        auto* picture = UIWidgets::Child(root->transform(), "icon", {0, 6}, {side, side})->AddComponent<engine::UIImage>();
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        box->icon = picture;
        engine::Text& count = UIWidgets::Label(root->transform(), "numtext", {0, -kSide / 2 + 16}, {kSide - 8, 30}, "",
                                               24, UISkin::kDarkText);
        count.SetFontStyle(engine::Text::FontStyle::Bold);
        count.SetAlignment(engine::TextAnchor::LowerRight);
        box->numtext = &count;
        engine::Text& single = UIWidgets::Label(root->transform(), "singletext", {0, -kSide / 2 + 18}, {kSide - 8, 34},
                                                "", 26, UISkin::kDarkText);
        single.SetFontStyle(engine::Text::FontStyle::Bold);
        single.SetAlignment(engine::TextAnchor::LowerCenter);
        // Stays hidden until SetSingleText swaps it with numtext; one of the two labels shows at a
        // time.
        single.gameObject().SetActive(false);
        box->singletext = &single;
        box->addnumpos = &engine::RectTransform::Of(*UIWidgets::Child(root->transform(), "addnumpos", {0, kSide / 2}, {kSide, 40}));
        box->uiaddnumanimation = GainTemplate();
        return root;
    };
}

// Returns the look only when the item has both a record and a kind. Without them the cell gets the
// plain card board and no icon, and the empty result tells the callers to write no number.
std::optional<UIItemBox::Look> UIItemBox::ShowItem(const rec::Item& item) {
    m_item = std::make_shared<rec::Item>(item);
    // Cleared first because a cell can be filled again: kinds without a count would otherwise keep
    // the last item's number.
    SetNum("");
    const rec::ItemData* data = Item::ItemData(item);
    const std::optional<ItemGroup> group = Item::GetItemGroup(item);
    if (!data || !group) {
        engine::LogWarning("item cell: item " + std::to_string(item.itemplantformid()) +
                           " has no record or no kind; the cell stays empty");
        SetBoard(nullptr, 0);
        SetIcon(nullptr, false);
        return std::nullopt;
    }
    const GroupLook look = LookOf(*group);
    // The equip part is read only for equipment; everything else uses quality 0.
    const int quality = look.equip ? item.equip().quality() : 0;
    SetBoard(look.equip ? ItemData::BoardByQuality(*data, quality) : ItemData::Board(*data), quality);
    SetIcon(ItemData::Icon(*data), look.equip);
    // Bought currency packs are shown, not opened: their tap area draws nothing.
    const ItemType type = ItemData::Type(*data);
    const bool bought = type == ItemType::IapGold || type == ItemType::IapGem || type == ItemType::ShopGold;
    if (engine::Button* btn = itembtn.Get())
        if (auto* image = btn->gameObject().GetComponent<engine::UIImage>(); image && image != di.Get())
            image->SetEnabled(!bought);
    return Look{look.counted, look.equip};
}

void UIItemBox::SetItemInfor(const rec::Item& item) {
    const std::optional<Look> look = ShowItem(item);
    // A count of 3 reads "X3"; equipment, potions and characters keep the empty text from
    // ShowItem.
    if (look && look->counted) SetNum("X" + std::to_string(Item::Count(item)));
}

void UIItemBox::SetItemInforFill(const rec::Item& item, float fill) {
    const std::optional<Look> look = ShowItem(item);
    if (!look || (!look->counted && !look->equip)) return;
    const int total = look->equip ? 1 : Item::Count(item);
    // The cast below drops the fraction: a count of 5 at fill 0.5 gives 2.5 and reads "2/5".
    // Equipment counts as one piece, so it reads "0/1" until fill reaches 1.
    const float got = look->equip ? fill : static_cast<float>(total) * fill;
    SetGot(static_cast<int>(got), total);
}

void UIItemBox::SetGot(int got, int total) {
    SetNum(std::to_string(got) + "/" + std::to_string(total));
    newnum = got;
    // With the rising number off, oldnum follows at once, so amounts set meanwhile are not shown
    // as a gain later. With it on, oldnum stays behind for PlayAddNum to compare: oldnum 2 and got
    // 5 raise a gain of 3.
    if (!m_isAddNum) oldnum = got;
    else PlayAddNum();
}

// Bypasses ShowItem: no kind is looked up and the tap area is left as it was. The copy is stored
// even when the record is missing, and the board then falls back to the card in the quality's
// colour.
void UIItemBox::SetEquip(const rec::Item& equip) {
    m_item = std::make_shared<rec::Item>(equip);
    SetNum("");
    const rec::ItemData* data = Item::ItemData(equip);
    const int quality = equip.equip().quality();
    SetBoard(data ? ItemData::BoardByQuality(*data, quality) : nullptr, quality);
    SetIcon(data ? ItemData::Icon(*data) : nullptr, true);
}

void UIItemBox::SetNum(int have, int need) {
    SetNum(std::to_string(have) + "/" + std::to_string(need));
    // Having exactly what is needed counts as enough: 5/5 is white, 4/5 is red.
    if (engine::Text* t = numtext.Get()) t->SetColor(have >= need ? kEnough : kShort);
}

void UIItemBox::PlayAddNum() {
    // Leaves before oldnum moves, so a gain made while the cell is hidden is kept: 2 to 5 while
    // hidden and then 6 in view shows a gain of 4.
    if (!gameObject().activeInHierarchy()) return;
    const int gain = newnum - oldnum;
    if (gain <= 0) return;
    // Marks the gain as shown before the object is made, so a second call with the same amount
    // raises nothing.
    oldnum = newnum;
    engine::RectTransform* at = addnumpos.Get();
    engine::SceneObject* obj = at && uiaddnumanimation ? uiaddnumanimation(&at->transform()) : nullptr;
    auto* number = obj ? obj->GetComponent<UIAddNumAnimation>() : nullptr;
    if (!number) return;
    obj->transform().SetLocalPosition({0, 0, 0});
    number->SetNumText(gain);
    // Activated only after its position and number are set, so it never appears with an empty
    // label.
    obj->SetActive(true);
    // Each gain has an object of its own with a delayed destroy, so gains close together can
    // overlap.
    engine::Destroy(obj, kAddNumSeconds);
}

// Copies the text and colour numtext has at this moment, so call it after the number is set. Later
// SetNum calls write only to the hidden numtext, and this has to be called again to show them.
void UIItemBox::SetSingleText() {
    engine::Text* count = numtext.Get();
    engine::Text* single = singletext.Get();
    if (!count || !single) return;
    single->SetText(count->text());
    single->SetColor(count->color());
    single->gameObject().SetActive(true);
    count->gameObject().SetActive(false);
}

void UIItemBox::SetScale(engine::Vector3 scale) { transform().SetLocalScale(scale); }

void UIItemBox::OnClickItemBox() {
    // Only states 0 and 1 open a description, state 1 the variant with the go-to button; any other
    // value makes taps do nothing.
    if (!m_item || (m_btnstate != 0 && m_btnstate != 1)) return;
    const UIType type = m_btnstate == 0 ? UIType::UIItemDes : UIType::UIItemDesHaveGoToBtn;
    if (UIItemDes* des = UIOpen::Push<UIItemDes>(type)) des->SetInfo(*m_item);
}

void UIItemBox::SetNum(int num) { SetNum(std::to_string(num)); }

void UIItemBox::SetNum(std::string_view text) {
    if (engine::Text* t = numtext.Get()) t->SetText(text);
}

void UIItemBox::SetItemBtnState(bool on) {
    if (engine::Button* btn = itembtn.Get()) btn->SetEnabled(on);
}

void UIItemBox::DressBoard(engine::UIImage& board, const std::shared_ptr<const engine::Image>& picture, int quality) {
    if (picture) {
        board.SetSprite(picture);
        // White removes the tint an earlier skin dressing may have left, so the picture shows in
        // its own colours.
        board.SetColor(engine::Color{1, 1, 1, 1});
    } else {
        UISkin::Dress(board, UISkin::Part::Card, UISkin::QualityColor(quality));
    }
}

void UIItemBox::SetBoard(const std::shared_ptr<const engine::Image>& board, int quality) {
    if (engine::UIImage* image = di.Get()) DressBoard(*image, board, quality);
}

void UIItemBox::SetIcon(const std::shared_ptr<const engine::Image>& picture, bool equip) {
    engine::UIImage* image = icon.Get();
    if (!image) return;
    image->SetSprite(picture);
    // An image without a sprite would draw as a plain rectangle, so it is switched off; a later
    // item with a picture switches it on again.
    image->SetEnabled(picture != nullptr);
    if (!picture) return;
    // Equipment pictures are forced to one square size, while other icons take the size of their
    // picture. Setting it on each call also undoes the size left by the previous item.
    if (equip)
        engine::RectTransform::Of(image->gameObject()).SetSizeDelta({kEquipIconSide, kEquipIconSide});
    else
        image->SetNativeSize();
}

}  // namespace game

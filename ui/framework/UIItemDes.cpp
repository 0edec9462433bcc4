/*
 * Builds the item details popup and fills it. One template function lays out both variants;
 * SetInfo keeps a copy of the item, replaces the cell at itempos and writes the three texts from
 * the item's record. OnClickGoToBtn passes that kept copy on to the screen of sources, so SetInfo
 * has to run before the button is used.
 */
#include "ui/framework/UIItemDes.h"

#include "data/record/Item.h"
#include "data/texts/TextData.h"
#include "engine/object/World.h"
#include "ui/framework/IGetJumpScreen.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOpen.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"

namespace game {
namespace {

using W = UISettingWidgets;

// An id of 0 or below means there is no text and gives an empty string without a lookup.
std::string TextOf(int id) { return id > 0 ? TextData::GetIns().GetText(id) : std::string(); }

engine::Text& Wrapped(engine::Transform& p, const char* name, engine::Vector2 pos, engine::Vector2 size, int fontSize) {
    engine::Text& label = W::Label(p, name, pos, size, fontSize);
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    return label;
}

}  // namespace

UITemplate UIItemDes::Template(bool goToButton) {
    return [goToButton](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, goToButton ? "UIItemDesHaveGoToBtn" : "UIItemDes");
        auto* screen = root->AddComponent<UIItemDes>();
        const float height = goToButton ? 760 : 660;
        engine::Transform& p = W::Popup(root->transform(), {600, height})->transform();
        // Texts are placed down from the top edge and buttons up from the bottom edge, so both
        // heights share one layout. With the go-to button top is 380, which puts the cell at 250,
        // go-to at -215 and close at -315; without it top is 330 and close is at -265.
        const float top = height / 2;
        screen->itempos = &engine::RectTransform::Of(*W::Child(p, "itempos", {0, top - 130}, {150, 150}));
        screen->nametext = &W::Label(p, "nametext", {0, top - 245}, {540, 56}, 38);
        screen->destext = &Wrapped(p, "destext", {0, top - 345}, {520, 130}, 28);
        screen->sourcetext = &Wrapped(p, "sourcetext", {0, top - 455}, {520, 80}, 24);
        screen->sourcetext->SetColor(UISkin::kSoftText);
        if (goToButton)
            W::AddButton(p, "ItemGoToButton", {0, -top + 165}, {400, 80}, W::kPrimary, kGoToText,
                         W::Call(*screen, &UIItemDes::OnClickGoToBtn));
        W::AddButton(p, "ItemDesCloseButton", {0, -top + 65}, {400, 80}, W::kNeutral, kCloseText,
                     W::Call(*screen, &UIItemDes::CloseUI));
        return root;
    };
}

void UIItemDes::SetInfo(const rec::Item& item) {
    m_item = item;
    UIManager* ui = UIManager::Ins.Get();
    // SetInfo may run again on the same popup; without this the new cell would lie on top of the
    // old one.
    if (UIItemBox* old = m_itembox.Get()) engine::Destroy(&old->gameObject());
    engine::RectTransform* at = itempos.Get();
    engine::SceneObject* obj = at && ui && ui->itembox ? ui->itembox(&at->transform()) : nullptr;
    if (UIItemBox* cell = obj ? obj->GetComponent<UIItemBox>() : nullptr) {
        obj->transform().SetLocalPosition({0, 0, 0});
        obj->SetActive(true);
        cell->SetItemInfor(item);
        // Has to follow SetItemInfor, which writes the item's count; the popup shows the item
        // without a number.
        cell->SetNum("");
        cell->SetBtnState(2);  // the popup's own picture of the item opens nothing more
        m_itembox = cell;
    }
    const rec::ItemData* data = Item::ItemData(item);
    // Without a record all three labels are emptied, so no text of an earlier item stays behind.
    if (engine::Text* t = nametext.Get()) t->SetText(data ? TextOf(data->nameid()) : std::string());
    if (engine::Text* t = destext.Get()) t->SetText(data ? TextOf(data->desid()) : std::string());
    if (engine::Text* t = sourcetext.Get()) t->SetText(data ? TextOf(data->resdesid()) : std::string());
}

void UIItemDes::OnClickGoToBtn() {
    if (auto* jump = UIOpen::Push<IGetJumpScreen>(UIType::UIGetJump)) jump->SetInfo(m_item);
}

}  // namespace game

/*
 * Shows the warning text and keeps a reference to the opening cell's object, which the confirm
 * looks up again before it adds the piece and closes the tip.
 */
#include "ui/meta/compose/UIEquipUpQualityTip.h"

#include "data/texts/TextData.h"
#include "ui/framework/UIItemBoxEquip.h"

namespace game {

void UIEquipUpQualityTip::SetInfo(int textid, engine::Ref<engine::SceneObject> page) {
    m_page = page;
    if (engine::Text* t = destext.Get()) t->SetText(TextData::GetIns().GetText(textid));
}

void UIEquipUpQualityTip::OnClickDtermine() {
    engine::SceneObject* obj = m_page.Get();
    UIItemBoxEquip* cell = obj ? obj->GetComponent<UIItemBoxEquip>() : nullptr;
    if (!cell) return;
    cell->AddChooseEquip();
    CloseUI();
}

}  // namespace game

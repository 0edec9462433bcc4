#include "ui/meta/compose/UIEquipUpQualityTip.h"

#include "data/texts/TextData.h"
#include "ui/meta/compose/ComposeCell.h"

namespace game {

void UIEquipUpQualityTip::SetInfo(int textid, engine::Ref<engine::SceneObject> page) {
    m_page = page;
    if (engine::Text* t = destext.Get()) t->SetText(TextData::GetIns().GetText(textid));
}

void UIEquipUpQualityTip::OnClickDtermine() {
    engine::SceneObject* obj = m_page.Get();
    ComposeCell* cell = obj ? obj->GetComponent<ComposeCell>() : nullptr;
    if (!cell) return;
    cell->AddChooseEquip();
    CloseUI();
}

}  // namespace game

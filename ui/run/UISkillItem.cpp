/*
 * Fills the card from one skill record: the name and description are looked up by the record's
 * text ids, the picture by the energy attribute's own icon lookup.
 */
#include "ui/run/UISkillItem.h"

#include "combat/actors/EnergyAttribute.h"
#include "data/texts/TextData.h"
#include "core/ResLoader.h"

namespace game {

void UISkillItem::SetInfo(const rec::EnergyAttributeData& data) {
    if (engine::UIImage* img = skillicon.Get())
        if (auto sprite = EnergyAttribute::Icon(data)) img->SetSprite(sprite);
    if (engine::Text* label = skillname.Get()) label->SetText(TextData::GetIns().GetText(data.skillnameid()));
    if (engine::Text* label = skilldes.Get()) label->SetText(TextData::GetIns().GetText(data.skilldesid()));
}

}  // namespace game

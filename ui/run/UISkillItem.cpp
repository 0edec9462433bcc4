#include "ui/run/UISkillItem.h"

#include "core/ResLoader.h"
#include "data/texts/TextData.h"

namespace game {

void UISkillItem::SetInfo(const rec::EnergyAttributeData& data) {
    if (engine::UIImage* img = skillicon.Get())
        if (auto sprite = ResLoader::GetSprite(ResLoader::SkillGroup, data.energyskillicon())) img->SetSprite(sprite);
    if (engine::Text* label = skillname.Get()) label->SetText(TextData::GetIns().GetText(data.skillnameid()));
    if (engine::Text* label = skilldes.Get()) label->SetText(TextData::GetIns().GetText(data.skilldesid()));
}

}  // namespace game

#pragma once
// The energy-skill card of the hero chooser: icon, name and description of a skill record.
#include "EnergyAttributeData.pb.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UISkillItem : public engine::Component {
public:
    engine::Ref<engine::UIImage> skillicon;
    engine::Ref<engine::Text> skillname, skilldes;

    // A missing icon keeps the current picture.
    void SetInfo(const rec::EnergyAttributeData& data);
};

}  // namespace game

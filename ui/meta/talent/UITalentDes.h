#pragma once
// One line of the talent page's summary: what a learned talent or its rune gives.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UITalentDes : public engine::Component {
public:
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> des;

    void SetTalentDes(const std::string& text) {
        if (engine::Text* t = des.Get()) t->SetText(text);
    }
};

}  // namespace game

#pragma once
// The labels of a header bar (level, gold, gems, energy and its bar), filled by the screen that
// owns the header. No behaviour of its own.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UITop : public engine::Component {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::Text> gem;
    engine::Ref<engine::Text> energytext;
    engine::Ref<engine::UIImage> energybar;
};

}  // namespace game

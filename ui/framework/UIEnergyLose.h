#pragma once
// The label of an energy cost, filled by the screen that shows it. No behaviour of its own.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIEnergyLose : public engine::Component {
public:
    engine::Ref<engine::Text> num;
};

}  // namespace game

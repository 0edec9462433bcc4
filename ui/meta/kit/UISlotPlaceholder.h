#pragma once
// Stands in a screen manager slot whose screen is built later (the tutorial overlay, for one), so
// the slot is named and filled rather than left empty. No behaviour.
#include <string>

#include "engine/object/Component.h"

namespace game {

class UISlotPlaceholder : public engine::Component {
public:
    std::string slot;
};

}  // namespace game

#pragma once
// A pointing hand on a screen that hides while another screen is stacked over the scene's default
// screen (a pause or any popup), and shows again once none is.
#include "engine/object/Component.h"

namespace game {

class UIHandShow : public engine::Component {
public:
    void Update() override;
};

}  // namespace game

#pragma once
// One row of the mail screen; tapping it opens the mail's content popup over the list.
#include "engine/object/Component.h"

namespace game {

class UIEmailItem : public engine::Component {
public:
    void OnClickItem();
};

}  // namespace game

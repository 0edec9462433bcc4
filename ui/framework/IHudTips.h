#pragma once
// What the screen manager needs of the run HUD to queue a tip card. Implemented by the HUD's
// screen component (which derives from engine::Component as well).
#include <any>

#include "ui/framework/TipType.h"

namespace game {

class IHudTips {
public:
    virtual ~IHudTips() = default;
    // obj: the picked-up item for Item, the buff record for Buff, empty for Level.
    virtual void AddTip(const std::any& obj, TipType type) = 0;
};

}  // namespace game

#pragma once
// What the item details popup needs of the item sources list (UIType UIGetJump) it opens: the
// item whose sources to list. Implemented by that screen's component.
#include "Item.pb.h"

namespace game {

class IGetJumpScreen {
public:
    virtual ~IGetJumpScreen() = default;
    virtual void SetInfo(const rec::Item& item) = 0;
};

}  // namespace game

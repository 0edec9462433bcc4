#pragma once
// Raised by a paged view with the index of the page (or card) it settled on.
#include "engine/ui/UIEvent.h"

namespace game {

class ScrollPageEvent : public engine::UIEvent<int> {};

}  // namespace game

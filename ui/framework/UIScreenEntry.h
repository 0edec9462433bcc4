#pragma once
// One entry of a scene's screen table: which screen type the scene can show, how it is made, and
// whether it is an in-scene screen (made once with the manager, parked and reused, never destroyed
// by the manager) or made anew from its template at every opening.
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

struct UIScreenEntry {
    UIType uitype = UIType::UIMain;
    bool isInScene = false;
    // Empty: the template registered for uitype (UITemplates).
    UITemplate build;
};

}  // namespace game

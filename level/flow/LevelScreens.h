#pragma once
// The few screen-manager calls the level flow makes, each safe in a scene without a manager: then
// no screen is on top and nothing opens.
#include "ui/framework/UIRes.h"
#include "ui/framework/UIType.h"

namespace game {

class LevelScreens {
public:
    // True when the scene's top screen (or its default screen, with an empty stack) is of type.
    static bool TopIs(UIType type);
    // Pushes a screen through the manager directly.
    static void Push(UIType type);
    // Pushes a screen through the event bus, executed at once.
    static void PushByEvent(UIType type);
    // The topmost stacked screen of type, else the default screen's entry (empty without manager).
    static UIRes TopmostOfType(UIType type);
};

}  // namespace game

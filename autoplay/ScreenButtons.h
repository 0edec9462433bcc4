#pragma once
// Presses screen buttons the way a person's tap does: a pointer down and up at the centre of the
// button, sent through the window's pointer sink, so the press travels the real event path.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace game {

class ScreenButtons {
public:
    // The screen centre of the front-most active raycast target whose scene object is named name,
    // when a press there would reach it; nothing when no such target is on screen.
    static std::optional<engine::Vector2> FindTarget(const std::string& name);
    // Presses and releases the mouse at point.
    static void Tap(engine::Vector2 point);
    // Taps the target named name; false when it is not on screen.
    static bool Click(const std::string& name);
    // Taps the target of the first of names that is on screen, as Click on each in turn would,
    // with one look over the screens; which one, or nothing.
    static std::optional<size_t> ClickFirst(std::span<const std::string_view> names);
    // The front-most raycast target a press at point would reach; null when none lies there.
    static engine::SceneObject* FrontAt(engine::Vector2 point);
};

}  // namespace game

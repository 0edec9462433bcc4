#pragma once
// A screen template in code: a function that builds a widget tree under parent (the scene's root
// when parent is null) and returns its root, or null when it cannot. Build the tree under an
// inactive root (UIScreenTemplate::CreateRoot does that) and set every field before returning:
// whoever called the template activates the root, so every component's Awake already sees the
// values the template gave it.
#include <functional>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {

using UITemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;

}  // namespace game

#pragma once
// What every screen template starts from: a root stretched over its parent, with a canvas group
// and an animator playing the screen states "show", "hide" and "destroy" (plus the resting states
// they lead to). UIScreenFade turns the states into the root's alpha; UIDestroyAction ends the
// screen when "destroy" is over.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {

class UIScreenTemplate {
public:
    static constexpr const char* kShow = "show";
    static constexpr const char* kHide = "hide";
    static constexpr const char* kDestroy = "destroy";
    // The resting states the three lead to, and the state a new animator starts in.
    static constexpr const char* kShown = "shown";
    static constexpr const char* kHidden = "hidden";
    static constexpr const char* kDestroyed = "destroyed";
    // Length of "show", "hide" and "destroy".
    static constexpr float kStateSeconds = 0.2f;

    // The shared controller of the screen states.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    // A new screen root under parent (the scene's root when null), inactive, stretched over the
    // parent, with its canvas group, animator (unscaled), fade and destroy action.
    static engine::SceneObject* CreateRoot(engine::Transform* parent, std::string name);

    // A child with a rectangle (centred, 100 x 100). Building block for templates: under an
    // inactive root its components wake only when the root is activated.
    static engine::SceneObject* CreateChild(engine::Transform& parent, std::string name);
};

}  // namespace game

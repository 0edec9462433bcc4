/*
 * Copies the main camera's rotation to the label in LateUpdate, and leaves it unchanged while
 * there is no main camera.
 */
#include "ui/run/UIStartEndText.h"

#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"

namespace game {

void UIStartEndText::LateUpdate() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Text* label = text.Get();
    engine::Transform& t = label ? label->transform() : transform();
    t.SetRotation(cam->transform().rotation());
}

}  // namespace game

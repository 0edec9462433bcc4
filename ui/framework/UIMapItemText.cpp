/*
 * Copies the spawn entry into the scene again on every late update, so a change to the record
 * shows without any notification.
 */
#include "ui/framework/UIMapItemText.h"

#include <string>

#include "core/WVector3.h"
#include "engine/camera/Camera.h"

namespace game {

void UIMapItemText::LateUpdate() {
    engine::Text* label = text.Get();
    // Without a main camera the label keeps its last rotation, while scale, text and position
    // still follow.
    if (const engine::Camera* cam = engine::Camera::main()) {
        engine::Transform& facing = label ? label->transform() : transform();
        facing.SetRotation(cam->transform().rotation());
    }
    if (engine::SceneObject* cube = cubeview.Get()) {
        cube->transform().SetLocalScale(static_cast<engine::Vector3>(ToVector3Int(MonsterInfor.size())));
    }
    if (label) label->SetText(itemname + ":" + std::to_string(MonsterInfor.group()));
    transform().SetPosition(ToVector3(MonsterInfor.pos()));
}

}  // namespace game

#pragma once
// What an equipment cell needs of the composing screen's question (UIType UIEquipUpQualityTip):
// the question's text and the cell whose AddChooseEquip its confirm calls. Implemented by that
// screen's component.
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class IEquipUpQualityTip {
public:
    virtual ~IEquipUpQualityTip() = default;
    virtual void SetInfo(int textId, engine::Ref<engine::SceneObject> cell) = 0;
};

}  // namespace game

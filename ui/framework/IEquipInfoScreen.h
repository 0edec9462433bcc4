#pragma once
// What an equipment cell needs of the equipment info screen (UIType UIEquipInfo) it opens: the
// piece to show and the cell that opened it. Implemented by that screen's component.
#include "Item.pb.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class IEquipInfoScreen {
public:
    virtual ~IEquipInfoScreen() = default;
    virtual void SetInfo(const rec::Item& equip) = 0;
    virtual void SetPage(engine::Ref<engine::SceneObject> page) = 0;
};

}  // namespace game

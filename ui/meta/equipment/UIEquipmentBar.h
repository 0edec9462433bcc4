#pragma once
// The frame of one equipment slot on the equipment page: shows the slot's placeholder icon while
// nothing is worn there.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class UIEquipmentBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> diicon;  // the placeholder icon

    void SetDiIcon(bool show) {
        if (engine::SceneObject* o = diicon.Get()) o->SetActive(show);
    }
};

}  // namespace game

#pragma once
// What the screen manager needs of the guide arrow component on the arrow template's object. The
// arrow removes this component from its object once its hero or target is gone; the manager then
// replaces the arrow on the next request. Implementers derive from engine::Component as well.
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/ArrowType.h"

namespace game {

class ITargetArrow {
public:
    virtual ~ITargetArrow() = default;
    // The arrow follows heropt and points at targetpt.
    virtual void SetArrow(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> targetpt,
                          ArrowType arrowtype) = 0;
};

}  // namespace game

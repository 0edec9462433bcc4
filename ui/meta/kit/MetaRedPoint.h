#pragma once
// The red point of a screen element, made once from the screen manager's shared template under a
// marker of the element and bound to the element's red-point types and page.
#include <vector>

#include "data/inventory/RedPointItem.h"
#include "data/inventory/RedPointType.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MetaRedPoint {
public:
    // The existing marker when one is given and alive; otherwise a copy of UIManager.redpointitem
    // under at, at local position zero, bound by SetInfo. Null (logged) when there is no screen
    // manager, no template, or the copy carries no RedPointItem.
    static engine::Ref<RedPointItem> Ensure(engine::Ref<RedPointItem> existing, engine::SceneObject* at,
                                            std::vector<RedPointType> types, engine::Ref<engine::SceneObject> page);
    // The same under the marker rectangle at (null while it is gone).
    static engine::Ref<RedPointItem> Ensure(engine::Ref<RedPointItem> existing,
                                            const engine::Ref<engine::RectTransform>& at, std::vector<RedPointType> types,
                                            engine::Ref<engine::SceneObject> page);
};

}  // namespace game

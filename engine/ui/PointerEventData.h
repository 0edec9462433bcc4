#pragma once
// What a pointer handler is told: where the pointer is and was pressed (screen pixels, origin
// top-left, y down), what it hit, and which objects took the press and the drag.
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;  // of the canvas hit
    int depth = 0;         // drawing index of the graphic across all canvases (higher is in front)
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // now
    Vector2 delta;          // since the pointer's previous event
    Vector2 pressPosition;  // where it went down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerPress;     // took the press (a down or click handler), cleared when a drag takes over
    Ref<SceneObject> rawPointerPress;  // the object hit at the press
    Ref<SceneObject> pointerDrag;      // the drag handler found at the press
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of InitializePotentialDrag may switch this off to start dragging at once.
    bool useDragThreshold = true;
    bool isPressed = false;
};

}  // namespace engine

#pragma once
// Helpers for building widget trees in code.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Anchors and pivots the rectangle at its parent's top-left corner and places it by its own
// top-left corner, topLeft units right of and below the parent's (y grows downwards here).
inline RectTransform& PlaceFromTopLeft(RectTransform& rt, Vector2 topLeft, Vector2 size) {
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rt;
}

// A label on the rectangle that lets touches through.
inline Text& AddLabel(RectTransform& rt, const std::string& text, int size, Color color, TextAnchor align) {
    auto* t = rt.gameObject().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return *t;
}

}  // namespace engine

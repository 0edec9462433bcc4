/*
 * Creates a child object, sets up its rectangle and adds a tinted image that ignores raycasts.
 */
#include "combat/base/HudStrip.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace game {

engine::UIImage& HudStrip::Make(engine::Transform& parent, const char* name, const engine::Color& color, bool leftAligned) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild(name, parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    if (leftAligned) {
        rt.SetAnchors({0, 0.5f}, {0, 0.5f});
        rt.SetPivot({0, 0.5f});
    }
    // The offset runs from anchor to pivot, so it is zeroed after both are set.
    rt.SetAnchoredPosition({});
    auto* image = obj->AddComponent<engine::UIImage>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

}  // namespace game

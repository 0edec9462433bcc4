/*
 * Converts the safe area from pixels to canvas units and lays the rectangle over it. Awake
 * captures the pixel rectangles; Start picks the reference size and maps them.
 */
#include "ui/framework/UISafeArea.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "ui/framework/UIManager.h"

namespace game {

engine::UIRect UISafeArea::ClampToPortrait(engine::UIRect safe) {
    // The height test comes first so that the division cannot meet zero.
    if (safe.height <= 0 || safe.width / safe.height <= kPortraitAspect) return safe;
    float width = safe.height * 0.0625f * 9;
    // Uses the old width, so it must run before the next line. A 1200 x 1600 area gets width 900
    // and x 150.
    safe.x = (safe.width - width) * 0.5f;
    safe.width = width;
    return safe;
}

void UISafeArea::MapToCanvas(const engine::UIRect& screen, const engine::UIRect& safe, engine::Vector2 reference,
                             engine::Vector2& size, engine::Vector2& corner) {
    // The screen is never smaller than one pixel, so the divisions are safe.
    size = {safe.width / screen.width * reference.x, safe.height / screen.height * reference.y};
    corner = {safe.x / screen.width * reference.x, safe.y / screen.height * reference.y};
}

void UISafeArea::Awake() {
    screenArea = {0, 0, static_cast<float>(engine::UIScreen::width()), static_cast<float>(engine::UIScreen::height())};
    safeArea = ClampToPortrait(engine::UIScreen::safeArea());
}

void UISafeArea::Start() {
    engine::Canvas* canvas = nullptr;
    if (UIManager* manager = UIManager::Ins.Get()) canvas = manager->uicanvas.Get();
    engine::RectTransform* parent = nullptr;
    if (engine::Transform* p = transform().parent()) parent = engine::RectTransform::Find(p->gameObject());
    // With neither a canvas nor a parent rectangle there is no reference size, and the layout
    // stays untouched.
    if (canvas)
        sizedelta = canvas->size();
    else if (parent)
        sizedelta = parent->size();
    else
        return;
    MapToCanvas(screenArea, safeArea, sizedelta, newsize, newpos);
    engine::RectTransform& rt = engine::RectTransform::Of(gameObject());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(newsize);
    // Half the size is added to get from the lower-left corner to the centre: corner 75 and height
    // 1350 give 750.
    rt.SetAnchoredPosition(newpos + newsize * 0.5f);
}

}  // namespace game

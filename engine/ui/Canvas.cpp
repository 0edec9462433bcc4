#include "engine/ui/Canvas.h"

#include <typeinfo>

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
uint64_t g_nextCanvas = 1;
}

Canvas::Canvas() : m_creationIndex(g_nextCanvas++) {}

float Canvas::scaleFactor() const {
    const Vector2 screen{static_cast<float>(UIScreen::width()), static_cast<float>(UIScreen::height())};
    // The first live scaler is a remembered answer, asked many times a frame; only when it is
    // disabled does the walk go on to later ones (the class is final: its exact type finds them).
    const CanvasScaler* first = gameObject().GetComponent<CanvasScaler>();
    if (!first) return 1.0f;
    if (first->enabled()) return first->ScaleFactorFor(screen);
    for (const auto& c : gameObject().components())
        if (c->IsAlive() && c->enabled() && typeid(*c) == typeid(CanvasScaler))
            return static_cast<const CanvasScaler*>(c.get())->ScaleFactorFor(screen);
    return 1.0f;
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(UIScreen::width()) / s, static_cast<float>(UIScreen::height()) / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
    float s = scaleFactor();
    return {(p.x - static_cast<float>(UIScreen::width()) * 0.5f) / s,
            (static_cast<float>(UIScreen::height()) * 0.5f - p.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    float s = scaleFactor();
    return {p.x * s + static_cast<float>(UIScreen::width()) * 0.5f,
            static_cast<float>(UIScreen::height()) * 0.5f - p.y * s};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;  // a remembered answer, no casts
    return true;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::Awake() {
    // A canvas inside another is an ordinary element of that tree and keeps its own size.
    if (isRootCanvas()) FitScreen();
}

void Canvas::OnEnable() { UISystem::Get().AddCanvas(*this); }

void Canvas::OnDisable() { UISystem::Get().RemoveCanvas(*this); }

void Canvas::FitScreen() {
    RectTransform& rt = rectTransform();
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size());
}

}  // namespace engine

#pragma once
// Taps the way a player's finger does, through the pointer event system at the centre of an
// element on screen, and what such a tap would reach first.
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace game::test {

inline engine::Vector2 CentreOf(const engine::RectTransform& rt) {
    engine::UISystem::Get().Layout();
    engine::UIRect r = rt.GetScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

inline void Tap(const engine::RectTransform& rt) {
    const engine::Vector2 at = CentreOf(rt);
    engine::EventSystem::Get().PointerDown(at, 0);
    engine::EventSystem::Get().PointerUp(at, 0);
}

// Whether a tap at the centre of rt reaches obj (or one of its children) first.
inline bool TapReaches(const engine::RectTransform& rt, const engine::SceneObject& obj) {
    std::vector<engine::RaycastResult> hits = engine::EventSystem::Get().RaycastAll(CentreOf(rt));
    const engine::SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &obj) return true;
    return false;
}

}  // namespace game::test

#include "engine/ui/CanvasGroup.h"

#include <typeinfo>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {
// Buttons ask this of every ancestor each frame, so it walks the components in place, and only on
// objects that hold a group at all: the object's remembered GetComponent answer says so without
// casting each of its components again.
template <class F>
void ForEachGroupOn(const SceneObject& o, F f) {
    if (!o.GetComponent<CanvasGroup>()) return;
    // The class is final, so comparing the exact type finds every group without a cast
    // through each component's class tree.
    for (const auto& c : o.components())
        if (c->IsAlive() && typeid(*c) == typeid(CanvasGroup))
            if (const auto* g = static_cast<const CanvasGroup*>(c.get()); g->enabled()) f(*g);
}

template <class F>
void ForEachGroup(const SceneObject& obj, F f) {
    for (const Transform* t = &obj.transform(); t; t = t->parent()) ForEachGroupOn(t->gameObject(), f);
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaFor(const SceneObject& obj) {
    float a = 1;
    ForEachGroup(obj, [&](const CanvasGroup& g) { a *= g.m_alpha; });
    return a;
}

bool CanvasGroup::InteractableFor(const SceneObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { on = on && g.m_interactable; });
    return on;
}

bool CanvasGroup::ActiveAndInteractable(const SceneObject& obj) {
    bool on = true;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        const SceneObject& o = t->gameObject();
        if (!o.activeSelf() || !o.IsAlive()) return false;
        ForEachGroupOn(o, [&](const CanvasGroup& g) { on = on && g.m_interactable; });
    }
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { on = on && g.m_blocksRaycasts; });
    return on;
}

}  // namespace engine

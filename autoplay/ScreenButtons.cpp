#include "autoplay/ScreenButtons.h"

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/window/PointerInput.h"

namespace game {
namespace {

constexpr int kMousePointer = -1;  // the id the window gives the mouse

// Below an object active in the hierarchy, a child is active there when it is active itself, so
// the walk never climbs back up to ask.
void CollectActive(engine::SceneObject& obj, const std::string& name, std::vector<engine::SceneObject*>& out) {
    if (obj.name() == name)
        if (const engine::Graphic* g = obj.GetComponent<engine::Graphic>(); g && g->raycastTarget() && g->enabled())
            out.push_back(&obj);
    for (engine::Transform* child : obj.transform().children())
        if (engine::SceneObject& c = child->gameObject(); c.activeSelf() && c.IsAlive()) CollectActive(c, name, out);
}

void Collect(engine::SceneObject& obj, const std::string& name, std::vector<engine::SceneObject*>& out) {
    if (obj.activeInHierarchy()) CollectActive(obj, name, out);
}

}  // namespace

std::optional<engine::Vector2> ScreenButtons::FindTarget(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (engine::Canvas* canvas : engine::UISystem::Get().Canvases()) Collect(canvas->gameObject(), name, found);
    // Most names asked for are not on screen; what is on screen does not depend on the layout,
    // so the canvases are laid out only when some target's rectangle is to be read.
    if (found.empty()) return std::nullopt;
    engine::UISystem::Get().Layout();
    // Front-most first: later canvases and later siblings draw over earlier ones. A target only
    // counts when a press at its centre would reach it, as a person's tap would.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const engine::RectTransform* rt = engine::RectTransform::Find(**it);
        if (!rt) continue;
        engine::UIRect r = rt->GetScreenRect();
        engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        const engine::SceneObject* hit = FrontAt(centre);
        if (hit && hit->transform().IsChildOf((*it)->transform())) return centre;
    }
    return std::nullopt;
}

engine::SceneObject* ScreenButtons::FrontAt(engine::Vector2 point) {
    std::vector<engine::RaycastResult> hits = engine::EventSystem::Get().RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void ScreenButtons::Tap(engine::Vector2 point) {
    engine::PointerInput::Send({engine::PointerEvent::Down, point, kMousePointer});
    engine::PointerInput::Send({engine::PointerEvent::Up, point, kMousePointer});
}

bool ScreenButtons::Click(const std::string& name) {
    std::optional<engine::Vector2> at = FindTarget(name);
    if (!at) return false;
    Tap(*at);
    return true;
}

}  // namespace game

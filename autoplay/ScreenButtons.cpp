#include "autoplay/ScreenButtons.h"

#include <cstdint>
#include <string_view>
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

// The raycast targets named as each of the names asked for, in walk order, one list per name.
using Found = std::vector<std::vector<engine::SceneObject*>>;

// A bit per name length (names of 63 characters or more share the last), so that an object whose
// name is as long as none of those asked for is passed over with one test.
uint64_t LengthBit(size_t length) { return uint64_t{1} << (length < 63 ? length : 63); }

struct Asked {
    std::span<const std::string_view> names;
    uint64_t lengths = 0;
};

// Below an object active in the hierarchy, a child is active there when it is active itself, so
// the walk never climbs back up to ask.
void CollectActive(engine::SceneObject& obj, const Asked& asked, Found& out) {
    if (const std::string& own = obj.name(); asked.lengths & LengthBit(own.size()))
        for (size_t i = 0; i < asked.names.size(); ++i)
            if (own == asked.names[i])
                if (const engine::Graphic* g = obj.GetComponent<engine::Graphic>(); g && g->raycastTarget() && g->enabled())
                    out[i].push_back(&obj);
    for (engine::Transform* child : obj.transform().children())
        if (engine::SceneObject& c = child->gameObject(); c.activeSelf() && c.IsAlive()) CollectActive(c, asked, out);
}

// One walk of the canvases answers every name asked for.
Found Collect(std::span<const std::string_view> names) {
    Asked asked{names};
    for (std::string_view name : names) asked.lengths |= LengthBit(name.size());
    Found found(names.size());
    for (engine::Canvas* canvas : engine::UISystem::Get().Canvases())
        if (engine::SceneObject& obj = canvas->gameObject(); obj.activeInHierarchy()) CollectActive(obj, asked, found);
    return found;
}

// The centre of the front-most of the found targets that a press there would reach.
std::optional<engine::Vector2> Reachable(const std::vector<engine::SceneObject*>& found) {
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
        const engine::SceneObject* hit = ScreenButtons::FrontAt(centre);
        if (hit && hit->transform().IsChildOf((*it)->transform())) return centre;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vector2> ScreenButtons::FindTarget(const std::string& name) {
    const std::string_view names[] = {name};
    return Reachable(Collect(names).front());
}

std::optional<size_t> ScreenButtons::ClickFirst(std::span<const std::string_view> names) {
    const Found found = Collect(names);
    for (size_t i = 0; i < names.size(); ++i)
        if (std::optional<engine::Vector2> at = Reachable(found[i])) {
            Tap(*at);
            return i;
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

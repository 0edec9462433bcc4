/*
 * Switches a component on or off and passes the change on to the world.
 */
#include "engine/object/Component.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return IsAlive() && m_enabled && m_owner && m_owner->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || !IsAlive()) return;
    m_enabled = enabled;
    m_owner->transform().NoteTreeChange();
    if (enabled) {
        // Under an inactive object only the flag changes; RefreshActivation hands the component to
        // the world later.
        if (m_owner->activeInHierarchy()) World::Get().Activate(*this);
    } else {
        World::Get().Deactivate(*this);
    }
}

}  // namespace engine

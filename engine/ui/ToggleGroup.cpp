/*
 * Tracks member toggles by handle and works together with Toggle::Set: a toggle that goes on calls
 * NotifyToggleOn, which calls back into the others to switch them off. Adding a member twice has
 * no effect.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle& toggle) {
    Ref<Toggle> r(&toggle);
    for (const Ref<Toggle>& t : m_toggles)
        if (t == r) return;
    m_toggles.push_back(r);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(m_toggles, Ref<Toggle>(&toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Switching a toggle off can run listeners that join or leave the group, so the walk uses a
    // copy.
    std::vector<Ref<Toggle>> copy = m_toggles;
    for (const Ref<Toggle>& r : copy) {
        Toggle* t = r.Get();
        if (!t || t == &toggle || !t->isOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : m_toggles)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = m_allowSwitchOff;
    // Without this, Toggle::Set would refuse to switch off the last toggle that is on.
    m_allowSwitchOff = true;
    std::vector<Ref<Toggle>> copy = m_toggles;
    for (const Ref<Toggle>& r : copy)
        if (Toggle* t = r.Get()) t->SetIsOn(false);
    m_allowSwitchOff = old;
}

}  // namespace engine

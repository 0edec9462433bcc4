#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching off
// is allowed, the toggle that is on cannot be turned off by itself.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }

    bool AnyTogglesOn() const;
    // The live toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace engine

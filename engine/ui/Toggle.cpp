/*
 * Clicks and both setters go through Set, which checks whether the group forbids the change,
 * stores the value, updates the graphic and lets the group switch its others off before raising
 * this toggle's own event. SetGroup and OnDestroy keep the group's member list in step with
 * m_group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* g = group();
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff()) {
        // The group keeps one toggle on: switching off the only one that is on does nothing.
        bool another = false;
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    m_isOn = on;
    ShowGraphic();
    // m_isOn is already true here. When the group then turns toggle A off, A's own Set finds this
    // one among the active toggles and does not refuse.
    if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

Graphic* Toggle::graphic() const { return m_graphic.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    ShowGraphic();
}

ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Remove(*this);
    m_group = Ref<ToggleGroup>(group);
    if (!group) return;
    group->Add(*this);
    // A toggle that joins while on wins over one that was on before.
    if (m_isOn && group->isActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.Get()) g->Remove(*this);
}

}  // namespace engine

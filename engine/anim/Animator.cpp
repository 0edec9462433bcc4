/*
 * Runs the layered state machine of a controller on its scene object. An update moves a layer's
 * normalized time, picks the first transition whose exit time and conditions hold, consumes its
 * triggers and changes state, which sends Exit and Enter events. Play and SetController reach the
 * same state change from outside. Listeners may call back into the animator, so after a
 * notification the code checks whether the object died, the controller was swapped or a newer
 * change, seen by the layer's serial, has taken over.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace engine {

using Controller = AnimatorController;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The states of the old controller end here; their listeners hear it. A listener that sets
    // yet another controller wins.
    std::shared_ptr<const AnimatorController> old = m_controller;
    for (int l = 0; l < layerCount(); ++l) {
        LayerState& ls = m_layers[l];
        if (ls.state < 0 || !ls.entered) continue;
        // Cleared before the call, so a listener that sets another controller does not cause a
        // second Exit for the same state. The raised serial also drops an Enter still being
        // delivered for it.
        ls.entered = false;
        Notify(AnimatorStateEvent::Exit, l, old->layers()[l].states[ls.state].name, ++ls.serial);
        if (!IsAlive() || m_controller != old) return;
    }
    m_controller = std::move(controller);
    m_layers.clear();
    m_params.clear();
    if (!m_controller) return;
    // m_params runs parallel to the controller's parameters, so one index serves both. Values set
    // under the old controller are lost, and the defaults apply again.
    for (const auto& p : m_controller->parameters()) m_params.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    m_layers.resize(m_controller->layers().size());
    std::shared_ptr<const AnimatorController> keep = m_controller;
    for (int l = 0; l < layerCount(); ++l) {
        int state = keep->layers()[l].defaultState;
        // A layer that a listener has already put into a state through Play is left alone;
        // otherwise the default state would replace it.
        if (state >= 0 && m_controller == keep && m_layers[l].state < 0) ChangeState(l, state, 0);
        if (!IsAlive()) return;
    }
}

// --- Parameters ---

void Animator::WarnOnce(const std::string& key, const std::string& line) const {
    // insert tells whether the key is new, so a faulty call repeated on each frame logs one line
    // and not a stream of them.
    if (m_warned.insert(key).second) LogWarning("animator on '" + gameObject().name() + "': " + line);
}

// Gives the index into m_params, or -1 after a warning. On -1 the setters do nothing and the
// getters return 0 or false, so a wrong name or type does not stop the caller.
int Animator::Param(std::string_view name, Controller::ParamType type) const {
    if (!m_controller) {
        WarnOnce("nocontroller", "no controller for parameter '" + std::string(name) + "'");
        return -1;
    }
    int p = m_controller->FindParameter(name);
    if (p < 0) {
        WarnOnce("param:" + std::string(name), "no parameter '" + std::string(name) + "'");
        return -1;
    }
    if (m_controller->parameters()[p].type != type) {
        WarnOnce("type:" + std::string(name), "parameter '" + std::string(name) + "' used with the wrong type");
        return -1;
    }
    return p;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger uses the bool field and stays set across updates until a transition that tests it
    // is taken, ResetTrigger clears it or a controller is set.
    if (int p = Param(name, Controller::ParamType::Trigger); p >= 0) m_params[p].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int p = Param(name, Controller::ParamType::Trigger); p >= 0) m_params[p].b = false;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int p = Param(name, Controller::ParamType::Float); p >= 0) m_params[p].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int p = Param(name, Controller::ParamType::Float);
    return p >= 0 ? m_params[p].f : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Param(name, Controller::ParamType::Bool); p >= 0) m_params[p].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int p = Param(name, Controller::ParamType::Bool);
    return p >= 0 && m_params[p].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int p = Param(name, Controller::ParamType::Int); p >= 0) m_params[p].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int p = Param(name, Controller::ParamType::Int);
    return p >= 0 ? m_params[p].i : 0;
}

// --- Playback ---

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    std::string name(stateName);
    if (!m_controller) {
        WarnOnce("nocontroller", "no controller to play '" + name + "'");
        return false;
    }
    int state = -1;
    // With -1 the layers are searched in order and the first that has the state wins; layer then
    // holds its index for the code below.
    if (layer == -1) {
        for (int l = 0; l < layerCount() && state < 0; ++l)
            if ((state = m_controller->FindState(l, stateName)) >= 0) layer = l;
    } else {
        state = m_controller->FindState(layer, stateName);
    }
    if (state < 0) {
        WarnOnce("play:" + name + "@" + std::to_string(layer),
                 "no state '" + name + "' in layer " + std::to_string(layer));
        return false;
    }
    bool keep = normalizedTime == kKeepTime;
    // A NaN or an infinity would persist in normalizedTime as updates add to it, so the state
    // starts at 0 instead.
    if (!keep && !std::isfinite(normalizedTime)) normalizedTime = 0;
    // Playing the current state only moves its time and sends no events. With kKeepTime even the
    // time is left alone, whereas a change to another state then starts at 0.
    if (m_layers[layer].state == state) {
        if (!keep) m_layers[layer].normalizedTime = normalizedTime;
        return true;
    }
    ChangeState(layer, state, keep ? 0.0f : normalizedTime);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    // An unknown layer, or one without a state, gives the default info rather than an error.
    if (layer < 0 || layer >= layerCount() || m_layers[layer].state < 0) return info;
    const Controller::State& s = m_controller->layers()[layer].states[m_layers[layer].state];
    info.name = s.name;
    info.normalizedTime = m_layers[layer].normalizedTime;
    info.length = s.lengthSeconds;
    info.loop = s.loop;
    info.speed = s.speed;
    return info;
}

void Animator::Update() {
    Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    if (!m_controller) return;
    std::shared_ptr<const AnimatorController> keep = m_controller;  // a listener may swap it
    for (int l = 0; l < layerCount() && m_controller == keep && IsAlive(); ++l) AdvanceLayer(l, seconds);
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& ls = m_layers[layer];
    if (ls.state < 0) return;
    const Controller::State& s = m_controller->layers()[layer].states[ls.state];
    float before = ls.normalizedTime;
    // Time is counted in passes of the state: at speed 1, a step of 0.5 seconds in a state of 2
    // seconds adds 0.25. It is not wrapped, so a looping state reads 3.25 in its fourth pass.
    float after = s.lengthSeconds > 0 ? before + seconds * m_speed * s.speed / s.lengthSeconds
                                      : std::max(before, 1.0f);  // a state without length is over at once
    // With a negative speed the time runs back to 0 and stops there.
    after = std::max(after, 0.0f);
    ls.normalizedTime = after;
    const Controller::Transition* t = Pick(layer, before, after);
    if (!t) return;
    // Triggers are cleared before the change, because its listeners may set them again for the
    // next transition or swap the controller that the indices belong to.
    ConsumeTriggers(*t);
    ChangeState(layer, t->destination, 0);
}

const Controller::Transition* Animator::Pick(int layer, float before, float after) const {
    const Controller::Layer& l = m_controller->layers()[layer];
    bool loop = l.states[m_layers[layer].state].loop;
    // Transitions from any state go before the state's own, and in each list the first that holds
    // wins, so the order in the controller is the priority.
    for (const auto& t : l.anyState)
        if (Holds(t, loop, before, after)) return &t;
    for (const auto& t : l.states[m_layers[layer].state].transitions)
        if (Holds(t, loop, before, after)) return &t;
    return nullptr;
}

bool Animator::Holds(const Controller::Transition& t, bool loop, float before, float after) const {
    // Take exit time 0.75 in a looping state. A step from 1.5 to 1.8 gives 0.75 + floor(1.05) =
    // 1.75, which is above 1.5, so it may fire. The next step from 1.8 to 2.1 gives 1.75 again,
    // not above 1.8, so it may not. Without looping, the transition stays open once the exit time
    // is reached.
    if (t.hasExitTime) {
        if (after < t.exitTime) return false;
        // A looping state passes its exit time once per pass: fire only in the step that crossed it.
        if (loop && t.exitTime + std::floor(after - t.exitTime) <= before) return false;
    }
    // All conditions must hold. A transition without conditions depends on its exit time alone,
    // and one with neither is taken in the next step.
    for (const auto& c : t.conditions) {
        const ParamValue& v = m_params[c.parameter];
        Controller::ParamType type = m_controller->parameters()[c.parameter].type;
        // Integers are compared as floats, which is exact up to 16777216. The If and IfNot modes
        // read the bool and ignore this value.
        float value = type == Controller::ParamType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case Controller::ConditionMode::If: ok = v.b; break;
            case Controller::ConditionMode::IfNot: ok = !v.b; break;
            case Controller::ConditionMode::Greater: ok = value > c.threshold; break;
            case Controller::ConditionMode::Less: ok = value < c.threshold; break;
            case Controller::ConditionMode::Equals: ok = value == c.threshold; break;
            case Controller::ConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Only triggers that the taken transition tests are cleared; the others stay set for later
// transitions.
void Animator::ConsumeTriggers(const Controller::Transition& t) {
    for (const auto& c : t.conditions)
        if (m_controller->parameters()[c.parameter].type == Controller::ParamType::Trigger) m_params[c.parameter].b = false;
}

// --- State changes and callbacks ---

void Animator::ChangeState(int layer, int state, float normalizedTime) {
    LayerState& ls = m_layers[layer];
    int old = ls.state;
    bool wasEntered = ls.entered;
    // The serial identifies this change. If a listener starts another one on the layer, the number
    // no longer matches and the rest of this change is dropped.
    uint32_t serial = ++ls.serial;
    ls.state = state;
    ls.normalizedTime = normalizedTime;
    // Stays false until the Exit has been delivered. A state that is replaced during that time was
    // not announced, so it sends no Exit of its own.
    ls.entered = false;
    std::shared_ptr<const AnimatorController> keep = m_controller;
    if (old >= 0 && wasEntered) {
        Notify(AnimatorStateEvent::Exit, layer, keep->layers()[layer].states[old].name, serial);
        // An exit listener that played another state or swapped the controller overtook this change.
        if (!IsAlive() || m_controller != keep || m_layers[layer].serial != serial) return;
    }
    m_layers[layer].entered = true;
    Notify(AnimatorStateEvent::Enter, layer, keep->layers()[layer].states[state].name, serial);
}

void Animator::Notify(AnimatorStateEvent::Kind kind, int layer, std::string state, uint32_t serial) {
    AnimatorStateEvent event{kind, layer, state};
    std::vector<Listener> listeners = m_listeners;  // listeners may add or remove listeners
    for (const Listener& l : listeners) {
        if (!IsAlive()) return;
        // Every listener hears an exit; an enter that was overtaken is not news any more.
        if (kind == AnimatorStateEvent::Enter &&
            (layer >= layerCount() || m_layers[layer].serial != serial))
            return;
        // The loop runs over a copy, so a listener removed by an earlier one in the same round is
        // found missing here and skipped. One added during the round first hears the next event.
        bool registered = std::any_of(m_listeners.begin(), m_listeners.end(), [&](const Listener& x) { return x.id == l.id; });
        if (registered) l.fn(*this, event);
    }
}

int Animator::AddStateListener(StateListener listener) {
    // Ids count up and are not given out again, so removing with an old id does not hit a later
    // listener.
    int id = m_nextListener++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void Animator::RemoveStateListener(int id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine

/*
 * Turns a decoded controller record into the index-based form that animators play, and keeps each
 * loaded result by name. Load fetches the record from the bundle and hands it to FromRecord, where
 * a builder fills a new controller that is then returned as const. The builder resolves names
 * through the controller's own FindParameter and FindState, so parameters and states must be in
 * place before transitions are read. Bad entries are logged and left out while the rest of the
 * controller is kept.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <string>

#include "AnimatorControllerData.pb.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

using C = AnimatorController;

// A type outside the three listed cases becomes Float.
C::ParamType ParamTypeOf(rec::AnimatorParameter::Type t) {
    switch (t) {
        case rec::AnimatorParameter::INT: return C::ParamType::Int;
        case rec::AnimatorParameter::BOOL: return C::ParamType::Bool;
        case rec::AnimatorParameter::TRIGGER: return C::ParamType::Trigger;
        default: return C::ParamType::Float;
    }
}

// A mode outside the listed cases becomes If.
C::ConditionMode ModeOf(rec::AnimatorCondition::Mode m) {
    switch (m) {
        case rec::AnimatorCondition::IF_NOT: return C::ConditionMode::IfNot;
        case rec::AnimatorCondition::GREATER: return C::ConditionMode::Greater;
        case rec::AnimatorCondition::LESS: return C::ConditionMode::Less;
        case rec::AnimatorCondition::EQUALS: return C::ConditionMode::Equals;
        case rec::AnimatorCondition::NOT_EQUAL: return C::ConditionMode::NotEqual;
        default: return C::ConditionMode::If;
    }
}

// Record index of the first state with that name in the layer.
int FirstIndexOf(const rec::AnimatorLayer& l, const std::string& name) {
    // Counts record entries, repeats included, so the result can differ from the compiled state
    // index: with states A, A, B it gives 2 for B, while B sits at 1 in the built layer.
    for (int i = 0; i < l.states_size(); ++i)
        if (l.states(i).name() == name) return i;
    return -1;
}

}  // namespace

// Builds the compiled form in three passes: parameters, then every layer's states (so that a
// transition may name a state that comes later), then the transitions.
class AnimatorControllerBuilder {
public:
    AnimatorControllerBuilder(const rec::AnimatorControllerData& data, C& out) : m_data(data), m_out(out) {}

    void Build() {
        m_out.m_name = m_data.name();
        ReadParameters();
        // Adds one layer per record layer, even one without states, so the same index fits both
        // lists in the next pass.
        for (const auto& l : m_data.layers()) m_out.m_layers.push_back(ReadStates(l));
        for (int li = 0; li < m_data.layers_size(); ++li) ReadTransitions(li);
    }

private:
    std::string Where(const std::string& layer, const std::string& state) const {
        return "animator controller '" + m_out.m_name + "' layer '" + layer + "' state '" + state + "'";
    }

    void ReadParameters() {
        for (const auto& p : m_data.parameters()) {
            // The search covers only the parameters added so far, so the first of two equal names
            // wins. A skipped entry takes no index.
            if (p.name().empty() || m_out.FindParameter(p.name()) >= 0) {
                LogWarning("animator controller '" + m_out.m_name + "': parameter '" + p.name() +
                           "' is unnamed or repeated; ignored");
                continue;
            }
            m_out.m_parameters.push_back(
                {p.name(), ParamTypeOf(p.type()), p.defaultfloat(), p.defaultint(), p.defaultbool()});
        }
    }

    C::Layer ReadStates(const rec::AnimatorLayer& l) const {
        C::Layer layer;
        layer.name = l.name();
        for (int i = 0; i < l.states_size(); ++i) {
            const auto& s = l.states(i);
            if (FirstIndexOf(l, s.name()) != i) {
                LogWarning(Where(layer.name, s.name()) + " is repeated; the first one is used");
                continue;
            }
            layer.states.push_back({s.name(), s.length(), s.loop(), s.speed(), {}});
        }
        // Provisional: ReadTransitions replaces it when the record names a default that exists.
        if (!layer.states.empty()) layer.defaultState = 0;
        return layer;
    }

    void ReadTransitions(int li) {
        const auto& l = m_data.layers(li);
        C::Layer& layer = m_out.m_layers[li];
        // The default has to be settled before any transition is read, because a transition
        // without a destination goes to it.
        if (!l.defaultstate().empty()) {
            int d = m_out.FindState(li, l.defaultstate());
            if (d >= 0)
                layer.defaultState = d;
            else
                LogWarning("animator controller '" + m_out.m_name + "' layer '" + layer.name + "': default state '" +
                           l.defaultstate() + "' does not exist; the first state is used");
        }
        for (const auto& t : l.anystatetransitions()) {
            C::Transition tr;
            if (ReadTransition(li, t, "any state", tr)) layer.anyState.push_back(std::move(tr));
        }
        for (int ri = 0; ri < l.states_size(); ++ri) {
            const auto& s = l.states(ri);
            if (FirstIndexOf(l, s.name()) != ri) continue;  // a dropped repeat takes its transitions along
            // The lookup cannot fail here, since ReadStates kept the first state of each name. The
            // reference stays valid because this pass adds no states or layers.
            C::State& state = layer.states[m_out.FindState(li, s.name())];
            for (const auto& t : s.transitions()) {
                C::Transition tr;
                if (ReadTransition(li, t, s.name(), tr)) state.transitions.push_back(std::move(tr));
            }
        }
    }

    // False (after a log line) for a transition that cannot work.
    bool ReadTransition(int li, const rec::AnimatorTransition& t, const std::string& from, C::Transition& out) const {
        const C::Layer& layer = m_out.m_layers[li];
        std::string where = Where(layer.name, from);
        // An empty destination means the layer's default state. In a layer without states that is
        // -1, so the transition is dropped below.
        out.destination = t.destination().empty() ? layer.defaultState : m_out.FindState(li, t.destination());
        if (out.destination < 0) {
            LogWarning(where + ": transition to unknown state '" + t.destination() + "' dropped");
            return false;
        }
        out.hasExitTime = t.hasexittime();
        out.exitTime = t.exittime();
        // The output may be half filled when a condition fails; callers store it only after a true
        // result.
        for (const auto& cond : t.conditions()) {
            int p = m_out.FindParameter(cond.parameter());
            if (p < 0) {
                LogWarning(where + ": transition condition on unknown parameter '" + cond.parameter() +
                           "' dropped the transition");
                // One bad condition drops the whole transition. Leaving out just that condition
                // would loosen the rule: "grounded and missing" would become "grounded" alone.
                return false;
            }
            out.conditions.push_back({p, ModeOf(cond.mode()), cond.threshold()});
        }
        // Without either of them, nothing would say when the transition is due.
        if (out.conditions.empty() && !out.hasExitTime) {
            LogWarning(where + ": transition with neither conditions nor exit time dropped");
            return false;
        }
        return true;
    }

    const rec::AnimatorControllerData& m_data;
    C& m_out;
};

// The controller is writable only while the builder runs. The builder holds plain references to
// the record and the controller, so it must not outlive this call.
std::shared_ptr<const AnimatorController> AnimatorController::FromRecord(const rec::AnimatorControllerData& data) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerBuilder(data, *c).Build();
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // Failures are remembered as null too, so a missing controller is looked for only once.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    // The key is the name without its suffix: "door" is looked up as "door" but read from the
    // asset "door.controller". The static map holds a reference to each controller, so a loaded
    // one stays alive until the program ends.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string asset = name + ".controller";
    std::unique_ptr<rec::AnimatorControllerData> data =
        AssetBundles::LoadRecord<rec::AnimatorControllerData>(AssetBundles::kResBundle, asset);
    if (!data) LogWarning("animator controller '" + asset + "' could not be loaded");
    std::shared_ptr<const AnimatorController> c = data ? FromRecord(*data) : nullptr;
    cache.emplace(name, c);
    return c;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    // Callers may pass any layer number; a negative or too large one gives -1 instead of an
    // out-of-range access.
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return -1;
    const auto& states = m_layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine

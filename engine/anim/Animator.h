#pragma once
// Plays an animator controller on a scene object: one current state per layer with its normalized
// time, parameters that drive transitions, and state enter/exit callbacks. The controller is shared
// and read-only; parameters and layer states belong to this component. States carry timing only:
// whatever moves on screen in a state is driven by whoever listens.
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // scaled frame time: stops at time scale 0
    UnscaledTime,  // unscaled frame time: screens animate while the game is stopped
};

struct AnimatorStateInfo {
    std::string name;          // empty when the layer plays nothing
    float normalizedTime = 0;  // 0 at the start, 1 at the end of one pass; keeps counting past 1
    float length = 0;          // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1;           // the state's own speed
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

struct AnimatorStateEvent {
    enum Kind { Enter, Exit };
    Kind kind = Enter;
    int layer = 0;
    std::string_view state;
};

class Animator : public Component {
public:
    // Every layer starts in its default state at time 0 (an Enter per layer); parameters take
    // their defaults. Null clears the controller.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }

    // --- Parameters (an unknown name or a wrong type logs once per name and does nothing) ---
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // --- Playback ---
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Switches the layer to the state at once (layer -1: the first layer that has the state).
    // With kKeepTime the state starts at 0, or keeps its time if it is already playing; any other
    // value sets the normalized time. Exit and Enter fire only when the state changes.
    // Returns false (and logs once per name) for an unknown state or layer.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    int layerCount() const { return static_cast<int>(m_layers.size()); }
    // An empty info for a layer out of range or without a state.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    // Moves every layer on by the given seconds and takes at most one transition per layer.
    // Update calls it with the frame time of the update mode; tests may call it directly.
    void Advance(float seconds);

    // --- Callbacks ---
    // Called on state changes, from Play, SetController and Advance. A listener may play other
    // states or destroy the object; later listeners of a change that was overtaken are skipped.
    using StateListener = std::function<void(Animator&, const AnimatorStateEvent&)>;
    int AddStateListener(StateListener listener);
    void RemoveStateListener(int id);

    void Update() override;

private:
    struct LayerState {
        int state = -1;
        float normalizedTime = 0;
        uint32_t serial = 0;   // bumped on every change, so a stale notification can tell
        bool entered = false;  // its Enter went out, so leaving it sends an Exit
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Listener {
        int id;
        StateListener fn;
    };

    // Index of the parameter if it exists with that type, else -1 (with a log line once per name).
    int Param(std::string_view name, AnimatorController::ParamType type) const;
    void ChangeState(int layer, int state, float normalizedTime);
    void Notify(AnimatorStateEvent::Kind kind, int layer, std::string state, uint32_t serial);
    void AdvanceLayer(int layer, float seconds);
    // The first transition that fires for the layer this step, or null.
    const AnimatorController::Transition* Pick(int layer, float before, float after) const;
    bool Holds(const AnimatorController::Transition& t, bool loop, float before, float after) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    void WarnOnce(const std::string& key, const std::string& line) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerState> m_layers;
    std::vector<ParamValue> m_params;
    std::vector<Listener> m_listeners;
    int m_nextListener = 1;
    float m_speed = 1;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    mutable std::set<std::string, std::less<>> m_warned;
};

}  // namespace engine

#pragma once
// The playable form of an animator controller record: names resolved to indices once, shared
// read-only by every animator that plays it. Building it checks the record; bad references are
// logged and dropped, so an animator never has to look a name up while it runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rec {
class AnimatorControllerData;
}

namespace engine {

class AnimatorController {
public:
    enum class ParamType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = 0;  // index into parameters()
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int destination = 0;  // state index in the same layer
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalized time of the source state
    };
    struct State {
        std::string name;
        float lengthSeconds = 1;  // 0 or less: over as soon as it starts
        bool loop = false;
        float speed = 1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int defaultState = -1;  // -1 only when the layer has no state
        std::vector<Transition> anyState;
    };

    static std::shared_ptr<const AnimatorController> FromRecord(const rec::AnimatorControllerData& data);
    // The asset "<name>.controller" of the "res" bundle, built once and shared; null (logged once)
    // when it is missing or does not decode.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);

    const std::string& name() const { return m_name; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    const std::vector<Layer>& layers() const { return m_layers; }
    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    friend class AnimatorControllerBuilder;
    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
};

}  // namespace engine

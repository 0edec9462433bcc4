#pragma once
// A behaviour of animated templates: when the animator on its object enters the named state, the
// animator's object is destroyed. Needs the Animator on its own object, added before this
// component (object templates add their animator before their behaviours).
#include <string>

#include "engine/object/Component.h"

namespace game {

class DestroyAction : public engine::Component {
public:
    static constexpr const char* kDefaultState = "destroy";
    std::string state = kDefaultState;  // the state this behaviour sits on

    void Awake() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
};

}  // namespace game

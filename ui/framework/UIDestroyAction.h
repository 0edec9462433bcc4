#pragma once
// Ends a screen when its animator leaves the state "destroy": hands the object to the scene's
// screen manager (UIManager::PlayDestroyEnd), which parks or destroys it once. Without a manager
// the object destroys itself. Needs the Animator on its own object, added before this component.
#include "engine/object/Component.h"

namespace game {

class UIDestroyAction : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
};

}  // namespace game

#pragma once
// The screen of the scene "loading": waits one second of real time (so a frozen game still moves
// on), tells the game root the switch has begun, then loads the target scene asynchronously.
#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/object/Component.h"

namespace game {

class UILoading : public engine::Component {
public:
    static constexpr float kWaitRealSeconds = 1.0f;

    void Update() override;
    float Progress() const { return m_load ? m_load->progress() : 0.0f; }

    // Registers the scene "loading" with the scene manager.
    static void RegisterScene();

private:
    double m_waited = 0;
    std::shared_ptr<engine::AsyncOperation> m_load;
};

}  // namespace game

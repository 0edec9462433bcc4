#pragma once
// The screen of the scene "loading": waits one second of real time (so a frozen game still moves
// on), tells the game root the switch has begun, then loads the target scene asynchronously. Its
// bar is half driven by the wait and half by the load's progress: p = wait x 50 + load x 50
// percent of the bar's full width.
#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UILoading : public engine::Component {
public:
    static constexpr float kWaitRealSeconds = 1.0f;

    // Template fields: the two bar images whose widths show the progress, and the tip label
    // (left as the template wrote it).
    engine::Ref<engine::UIImage> progressPic;
    engine::Ref<engine::UIImage> fill;
    engine::Ref<engine::Text> tipsText;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The bar's value, 0 to 100.
    float Percent() const;
    // The load's progress, 0 before it started.
    float Progress() const { return m_load ? m_load->progress() : 0.0f; }

    // Registers the scene "loading" with the scene manager.
    static void RegisterScene();

private:
    void SetBarWidth(engine::Ref<engine::UIImage>& image, float width);

    float m_delay = 0;  // real seconds waited, 0 to 1
    engine::Vector2 progrespicSize;
    std::shared_ptr<engine::AsyncOperation> m_load;
};

}  // namespace game

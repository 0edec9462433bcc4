#pragma once
// The simple shadow of the low picture quality: a behaviour on an actor. It applies the picture
// quality when created and at every picture-quality change event: the engine quality level
// follows the setting, and the shadow object shows at the lowest setting only.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ActorLowQualityShadow : public engine::Component {
public:
    static constexpr int kListenPriority = 10;
    static constexpr int kLowQuality = -2;

    // The stored picture-quality setting (-2 low, -1 medium, 0 high, 1 ultra). The player-data
    // layer installs it; without one the setting reads high.
    using QualitySource = std::function<int()>;
    static void SetQualitySource(QualitySource source);
    // The engine quality level of a setting: -2 -> 0, -1 -> 1, 1 -> 3, anything else -> 2.
    static int QualityLevelOf(int setting);

    // Listens for the change event and applies the setting once. The shadow is the child named
    // "shadow" when not set.
    void Awake() override;
    void OnDestroy() override;
    void ResetPictureQuality();

    engine::Ref<engine::SceneObject> shadow;
};

}  // namespace game

#pragma once
// Pulls the camera rig towards the actor for the window: at the first frame the actor becomes an
// extra target of the given weight and the rig stops keeping the hero on screen; at the end frame
// and when the action ends the weight goes back to 1 and the hero is kept on screen again. An
// action that ends before its first frame gives back nothing, because it took nothing.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace rec {
class AddCameraTargetData;
}

namespace game {

class AddCameraTarget : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override { GiveBack(); }

private:
    void GiveBack();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::AddCameraTargetData* m_data = nullptr;
    engine::Ref<engine::SceneObject> m_target;
    bool m_applied = false;  // the first frame ran with a rig
};

}  // namespace game

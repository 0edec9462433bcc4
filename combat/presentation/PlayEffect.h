#pragma once
// Spawns a visual effect at the window's first frame: an effect template of the actor's anchors
// at one of its anchors, or a weapon effect at the current gun's anchor. The instance is placed at
// the anchor's pose at scale 1, optionally as the anchor's child; it is kept until the end frame
// or the action's end, or destroyed after 1, 2 or 3 seconds whatever the action does.
#include <memory>

#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace rec {
class PlayEffectData;
class PrefabData;
}  // namespace rec

namespace engine {
class Transform;
}

namespace game {

class GameEntity;

class PlayEffect : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override { DestroyKept(); }

    engine::SceneObject* KeptInstance() const { return m_effectobj.Get(); }

private:
    void Spawn();
    void DestroyKept();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::PlayEffectData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::SceneObject> m_effectobj;
};

}  // namespace game

#pragma once
// The sound twin of PlayEffect: at the window's first frame a positional copy of an actor or
// weapon clip plays at the anchor (a child of it when asked, keeping its world position); it is
// kept and stopped at the end frame or the action's end, or destroyed after 1, 2 or 3 seconds.
#include "combat/actors/IActionEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace rec {
class PlaySoundData;
}

namespace game {

class GameEntity;

class PlaySound : public IActionEffect {
public:
    // Seconds the service lets a positional copy play at most.
    static constexpr float kPlaySeconds = 5;

    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override { StopKept(); }

    engine::AudioSource* KeptSource() const { return m_audio.Get(); }

private:
    void Play();
    void StopKept();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::PlaySoundData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::AudioSource> m_audio;
};

}  // namespace game

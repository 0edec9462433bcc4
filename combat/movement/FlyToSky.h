#pragma once
// A leap onto the target, on authored frames only. At the window's first frame the actor's body
// is taken away, so nothing pushes it in the air; it rises to height over toSkyFram frames, hangs,
// and at warningFrame picks its landing point (the AI's target, else where it took off) and may
// mark it with a warning circle; over the last toSkyFram frames it falls onto that point, and at
// the end frame it gets a new body from its template there. A window too short for a rise and a
// fall jumps to full height at once and lands at the end frame. An action that ends before the
// end frame gives the body back at the point below the actor, so no actor is left without one.
#include "combat/actors/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace rec {
class FlyToSkyData;
}

namespace game {

class GameEntity;

class FlyToSky : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override;

    int FlyEndFrame() const { return m_flyEndFrame; }
    int DownStartFrame() const { return m_downStartFrame; }
    engine::Vector3 DownPos() const { return m_downpos; }

private:
    void TakeOff(GameEntity& e);
    void Hover(GameEntity& e, int frame);
    void ChooseLandingPoint(GameEntity& e);
    // Places the actor at pos and gives it a new body from its template's body record.
    void Land(GameEntity& e, engine::Vector3 pos);

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::FlyToSkyData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Vector3 m_flypos;
    engine::Vector3 m_downpos;
    engine::Vector3 m_groundPos;  // the point below the actor at its last placement
    int m_flyEndFrame = 0;
    int m_downStartFrame = 0;
    int m_showWarningFrame = 0;
    bool m_bodyTaken = false;  // this effect removed the body and has not given one back
};

}  // namespace game

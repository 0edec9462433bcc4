#pragma once
// The shape every repeating shot effect shares: it keeps its record and its entity, and on each
// authored frame inside its window fires at the window's first frame and then every interval + 1
// frames (the interval read from the record). The window ends before the end frame, or with it
// when ThroughEndFrame is set.
#include <cstdint>

#include "ActionEffectBase.pb.h"
#include "combat/base/FrameState.h"
#include "combat/actors/IActionEffect.h"
#include "combat/actors/StateBase.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/object/Ref.h"

namespace game {

class GameEntity;

template <class Data, const auto& Extension, int32_t (Data::*Interval)() const, bool ThroughEndFrame = false>
class RepeatingEffect : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override {
        m_aeb = &aeb;
        m_data = &aeb.GetExtension(Extension);
        m_entity = state.GetGameEntity();
        m_counter.Reset();
    }
    void UpdateEffect(int frame, float) override {
        const int fs = FrameState(*m_aeb, frame);
        if (fs < 0 || fs > (ThroughEndFrame ? 2 : 1)) return;
        if (m_counter.Tick((m_data->*Interval)())) Fire();
    }
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

protected:
    virtual void Fire() = 0;

    const rec::ActionEffectBase* m_aeb = nullptr;
    const Data* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;

private:
    IntervalCounter m_counter;
};

}  // namespace game

#pragma once
// Base of the timed effects an actor's PassiveEffect runs, keyed by ID: a newer effect of a
// running ID is handed to the running one's Overlap instead of running beside it.
namespace game {

class DynamicEffectBase {
public:
    DynamicEffectBase(int id, float maxSeconds) : ID(id), maxDt(maxSeconds) {}
    virtual ~DynamicEffectBase() = default;

    // Every logic step with the step time; false once the effect is over (it is then dropped).
    virtual bool Update(float) { return false; }
    // When the effect joins the running list.
    virtual void EffectStart() {}
    // A newer effect of the same ID arrived; it is dropped after this call.
    virtual void Overlap(DynamicEffectBase&) {}

    int ID = 0;
    float maxDt = 0;  // lifetime in seconds
    float m_dt = 0;   // seconds lived
};

}  // namespace game

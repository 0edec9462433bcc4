#pragma once
// Makes the actor immune to hits from the window's first frame until its end frame, or until the
// action ends if that comes first: it raises the life's immunity counter once inside the window
// and lowers it again on any frame outside it and at the action's end. The counter lets windows,
// effects and timed buffs overlap; the actor stays immune until the last of them lets go. Only
// the very life that was raised is ever lowered, and only while it exists.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class LifeAttribute;

class ImmunityDamage : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override { Lower(); }

    bool HasAdd() const { return m_hasAdd; }

protected:
    // The life this effect makes immune; null when there is none.
    virtual LifeAttribute* Subject();

private:
    void Raise();
    void Lower();

    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<LifeAttribute> m_life;
    engine::Ref<LifeAttribute> m_raised;
    bool m_hasAdd = false;
};

}  // namespace game

#pragma once
// The shape of the effects that hold attribute bonuses for a window: Init builds one bundle from
// the record's paired arrays (pairs stop at the shorter array; a repeated type adds up), the
// bundle is pushed onto the actor at the window's first frame and taken off at its end frame and
// again when the action ends (taking off a bundle that is not on does nothing).
#include <algorithm>
#include <memory>

#include "ActionEffectBase.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttributeBuff.h"
#include "combat/base/FrameState.h"
#include "combat/actors/IActionEffect.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"
#include "engine/object/Ref.h"

namespace game {

template <class Data, const auto& Extension>
class BuffWindowEffect : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override {
        m_aeb = &aeb;
        const Data& data = aeb.GetExtension(Extension);
        GameEntity* e = state.GetGameEntity().Get();
        m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
        m_attBuff = std::make_shared<AttributeBuff>();
        const int n = std::min(data.atts_size(), data.values_size());
        for (int i = 0; i < n; ++i) m_attBuff->AddAtt(static_cast<AttType>(data.atts(i)), data.values(i));
        if (const ActorAttribute* att = m_att.Get()) Extend(*m_attBuff, *att);
    }
    void UpdateEffect(int frame, float) override {
        const int fs = FrameState(*m_aeb, frame);
        ActorAttribute* att = m_att.Get();
        if (!att) return;
        if (fs == 0)
            att->AddBuffData(m_attBuff);
        else if (fs == 2)
            att->RemoveAddBuffData(m_attBuff.get());
    }
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {
        if (ActorAttribute* att = m_att.Get()) att->RemoveAddBuffData(m_attBuff.get());
    }

    const AttributeBuff& Bundle() const { return *m_attBuff; }

protected:
    // Adds what the kind gives beyond the record's pairs; the actor's attributes are read once.
    virtual void Extend(AttributeBuff&, const ActorAttribute&) {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<ActorAttribute> m_att;
    std::shared_ptr<AttributeBuff> m_attBuff;
};

}  // namespace game

#pragma once
// Plays single action effects, made by the effect factory from record text, on bare states of
// test entities: one authored frame at a time, then the action's end.
#include <memory>
#include <string>
#include <vector>

#include "ActionEffectBase.pb.h"
#include "combat/actors/ActionEffectCreater.h"
#include "combat/actors/IActionEffect.h"
#include "combat/presentation/ActionScreens.h"
#include "combat/presentation/RegisterPresentation.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {

// An effect record of kind with the window [start, end] and the kind's own record text.
inline std::string EffectText(int kind, int start, int end, const std::string& ext) {
    return "actionType: " + std::to_string(kind) + " startfram: " + std::to_string(start) + " endfram: " + std::to_string(end) +
           " " + ext;
}

class PresentationFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        RegisterPresentationEffects();
    }
    void TearDown() override {
        ActionScreens::Get() = {};
        CombatFixture::TearDown();
    }

    // The effect of the record text after its Init on a bare state of e (which may be null);
    // records and states live as long as the fixture.
    std::shared_ptr<IActionEffect> Make(GameEntity* e, const std::string& text) {
        m_records.push_back(std::make_unique<rec::ActionEffectBase>(ParseText<rec::ActionEffectBase>(text)));
        m_states.push_back(std::make_unique<PlainState>(e));
        return ActionEffectCreater::CreatActionEffectByData(*m_records.back(), *m_states.back());
    }
    template <class T>
    std::shared_ptr<T> MakeAs(GameEntity* e, const std::string& text) {
        auto effect = std::dynamic_pointer_cast<T>(Make(e, text));
        EXPECT_TRUE(effect) << text;
        return effect;
    }
    // Authored frames first..last in order.
    static void Frames(IActionEffect& effect, int first, int last, float dtscale = 1) {
        for (int f = first; f <= last; ++f) effect.UpdateEffect(f, dtscale);
    }
private:
    std::vector<std::unique_ptr<rec::ActionEffectBase>> m_records;
    std::vector<std::unique_ptr<PlainState>> m_states;
};

}  // namespace game::test

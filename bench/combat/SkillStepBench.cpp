// One logic step of 200 actors, each playing a looping three-action skill whose actions carry two
// effects (a length rescale and a windowed effect) and two switches (a command test that does not
// fire and an end-of-action switch to the next action).
#include <benchmark/benchmark.h>

#include <google/protobuf/text_format.h>

#include <deque>
#include <string>

#include "ComData.pb.h"
#include "combat/actors/ActionEffectCreater.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/base/FrameState.h"
#include "combat/actors/IActionEffect.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/IGameCom.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace {

// A windowed effect with the per-frame work of a light presentation effect.
class WindowEffect : public game::IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, game::StateBase&) override { m_aeb = &aeb; }
    void UpdateEffect(int frame, float dtscale) override {
        if (game::FrameState(*m_aeb, frame) <= 2) m_acc += dtscale;
    }
    void RepeatUpdateEffect(int frame, float dtscale) override { UpdateEffect(frame, dtscale); }
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    float m_acc = 0;
};

std::string Action(int next) {
    return "actionDatas { framecount: 10 actionBody: UpperBody "
           "actionEffects { actionType: 7 [rec.actionScaleData] { weaponAtt: 2003 } } "
           "actionEffects { actionType: 0 startfram: 2 endfram: 8 } "
           "switchdatas { switchtrigger { triggerType: 2 commandTriggerData { CommandTypes: 1 CommandStates: 0 equalType: And } } "
           "actionindex: 0 } "
           "switchdatas { switchtrigger { triggerType: 1 } actionindex: " +
           std::to_string(next) + " } }";
}

void BM_SkillStep(benchmark::State& state) {
    engine::SetLogEcho(false);
    engine::World::Get().Reset();
    game::RegisterCombatComponents();
    game::ActionEffectCreater::Register<WindowEffect>(game::ActionEffectType::PlayAnim);
    game::GameMain& root = game::GameMain::GetIns();
    std::deque<rec::ComData> records;
    auto parse = [&records](const std::string& text) {
        records.emplace_back();
        google::protobuf::TextFormat::ParseFromString(text, &records.back());
        return &records.back();
    };
    const rec::ComData* atts = parse("actorAttributeData { defaultAtts { key: 2003 value: 0.5 } }");
    const rec::ComData* skills = parse("actorSkillData { skillDatas { " + Action(1) + Action(2) + Action(0) + " } }");
    const rec::ComData* command = parse("actorCommandData {}");
    const int actors = static_cast<int>(state.range(0));
    for (int i = 0; i < actors; ++i) {
        game::GameEntity* e = game::GameEntity::CreatEmptyGameEntity("actor");
        std::vector<game::IGameCom*> coms = {game::GameEntity::CreatGameCom(*e, game::GameComType::ActorAttribute, atts),
                                             game::GameEntity::CreatGameCom(*e, game::GameComType::ActorSkill, skills),
                                             game::GameEntity::CreatGameCom(*e, game::GameComType::ActorCommand, command)};
        for (game::IGameCom* c : coms) c->GameComStart();
        // Spread the actors over the timeline so that action starts fall in every step.
        for (int k = 0; k < i % 45; ++k) root.GameFixedUpdate(root.FixedDelta());
    }
    for (auto _ : state) root.GameFixedUpdate(root.FixedDelta());
    state.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(actors) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Get().Reset();
}
BENCHMARK(BM_SkillStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

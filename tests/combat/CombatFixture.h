#pragma once
// A fresh world, clock, game root and combat registry for each test, with helpers that build
// entities from text-format component records kept alive by the fixture.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ComData.pb.h"
#include "combat/actors/ActionEffectCreater.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "combat/base/CombatRun.h"
#include "combat/actors/HeroAttributeSource.h"
#include "combat/actors/IActionEffect.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/IGameCom.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "tests/ParseText.h"

namespace game::test {

// An effect that writes every call into a shared log as "U<frame>", "R<frame>", "S" (stop),
// prefixed with the window start of its record so that effects of one action can be told apart.
class ProbeEffect : public IActionEffect {
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> c;
        return c;
    }
    // Runs inside UpdateEffect when set (tests use it to remove things mid-walk).
    static std::function<void(int frame)>& OnUpdate() {
        static std::function<void(int)> f;
        return f;
    }
    void Init(const rec::ActionEffectBase& aeb, StateBase&) override;
    void UpdateEffect(int frame, float) override {
        Calls().push_back(m_tag + "U" + std::to_string(frame));
        if (OnUpdate()) OnUpdate()(frame);
    }
    void RepeatUpdateEffect(int frame, float) override { Calls().push_back(m_tag + "R" + std::to_string(frame)); }
    void StopEffect() override { Calls().push_back(m_tag + "S"); }

private:
    std::string m_tag;
};

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Time::Reset();
        GameEntity::ClearCaches();
        CombatLog::Reset();
        CombatRun::Install(nullptr);
        HeroAttributeSource::Install(nullptr);
        CombatRandom::SetSource([] { return 0.5f; });
        RegisterCombatComponents();
        // The probe plays kind 0, which has no class of its own in this library.
        ActionEffectCreater::Register<ProbeEffect>(ActionEffectType::PlayAnim);
        ProbeEffect::Calls().clear();
        ProbeEffect::OnUpdate() = nullptr;
        GameMain::GetIns();
    }
    void TearDown() override {
        ActionEffectCreater::Register(ActionEffectType::PlayAnim, nullptr);
        ProbeEffect::OnUpdate() = nullptr;
        CombatRandom::SetSource(nullptr);
        CombatRun::Install(nullptr);
        HeroAttributeSource::Install(nullptr);
        GameMain::GetHooks().createHero = nullptr;
        engine::World::Get().Reset();
        engine::Time::Reset();
    }

    static GameMain& Root() { return GameMain::GetIns(); }
    static void Step() { Root().GameFixedUpdate(Root().FixedDelta()); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

    // A component record from text ("actorSkillData { ... }"), kept for the fixture's life.
    const rec::ComData* Record(const std::string& text) {
        m_records.push_back(ParseText<rec::ComData>(text));
        return &m_records.back();
    }

    // An entity with one component per (kind, record text), initialised in order, then started;
    // beforeInit runs on the bare entity first (to add behaviours its components look up).
    GameEntity* MakeEntity(const std::string& name, const std::vector<std::pair<GameComType, std::string>>& coms,
                           engine::Vector3 pos = {}, const std::function<void(GameEntity&)>& beforeInit = nullptr) {
        GameEntity* e = GameEntity::CreatEmptyGameEntity(name);
        e->transform().SetPosition(pos);
        if (beforeInit) beforeInit(*e);
        std::vector<engine::Ref<engine::Component>> made;
        for (const auto& [kind, text] : coms)
            if (IGameCom* c = GameEntity::CreatGameCom(*e, kind, Record(text))) made.emplace_back(dynamic_cast<engine::Component*>(c));
        for (auto& ref : made)
            if (auto* c = dynamic_cast<IGameCom*>(ref.Get())) c->GameComStart();
        return e;
    }

private:
    std::deque<rec::ComData> m_records;
};

inline void ProbeEffect::Init(const rec::ActionEffectBase& aeb, StateBase&) {
    m_tag = aeb.startfram() == 0 ? "" : std::to_string(aeb.startfram()) + ":";
}

}  // namespace game::test

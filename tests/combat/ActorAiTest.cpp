/*
 * Checks how a monster's AI picks a skill, moves between its states and chooses a target. An
 * AiState read from text yields a skill number; ActorAi turns that number into a new SkillState,
 * runs it, and on a switch or at its end enters another state. Targets come from the other
 * entities in the scene, filtered by group mask and life. The tests advance the world with Steps,
 * as a state change takes effect across steps and not in one go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ai/ActorAi.h"
#include "combat/actors/ActorSkill.h"
#include "combat/ai/AiState.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/SkillState.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

class ActorAiTest : public CombatFixture {
protected:
    // Six one-action skills of 3 frames that end with their action; the AI record is given whole.
    GameEntity* Monster(const std::string& ai, engine::Vector3 pos = {}, int mask = 1) {
        // The loop gives the skills the numbers 0 to 5, which are the ones the AI records below
        // refer to in skillList.
        std::string skills;
        for (int i = 0; i < 6; ++i)
            skills += "skillDatas { actionDatas { framecount: 3 switchdatas { switchtrigger { triggerType: 1 } actionindex: -1 } } } ";
        return MakeEntity("monster",
                          {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } }"},
                           {GameComType::ActorSkill, "actorSkillData { " + skills + "}"},
                           {GameComType::LifeAttribute, "lifeAttributeData {}"},
                           {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 16 defaultMask: " + std::to_string(mask) + " }"},
                           {GameComType::ActorAi, "actorAiData { " + ai + " }"}},
                          pos);
    }
    GameEntity* Hero(engine::Vector3 pos) {
        return MakeEntity("hero",
                          {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } }"},
                           {GameComType::LifeAttribute, "lifeAttributeData {}"},
                           {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 1 defaultMask: 16 }"}},
                          pos);
    }
};

// List keeps its place inside the AiState and wraps round, so four calls on one object give 3, 5,
// 3, 5.
TEST_F(ActorAiTest, StatesPickTheirSkillByListWeightOrLife) {
    GameEntity* e = Monster("");
    AiState list(ParseText<rec::AiStateData>("randomtype: List skillList: [3, 5]"));
    std::vector<int> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(list.GetSkill(*e));
    EXPECT_EQ(picks, (std::vector<int>{3, 5, 3, 5}));

    AiState life(ParseText<rec::AiStateData>("randomtype: HpPercent skillList: [1, 2, 3] skillWeights: [70, 30, 0]"));
    LifeAttribute* hp = e->GetCom<LifeAttribute>();
    // The weights act as lower bounds of life in percent, tried in order: 100 reaches 70 and gives
    // skill 1, 50 reaches only 30 and gives skill 2, 20 and 0 reach only the last bound, 0, and
    // give skill 3.
    for (auto [percent, skill] : {std::pair{1.0f, 1}, {0.5f, 2}, {0.2f, 3}, {0.0f, 3}}) {
        hp->LifePercent = percent;
        EXPECT_EQ(life.GetSkill(*e), skill) << "at " << percent;
    }

    AiState weighted(ParseText<rec::AiStateData>("randomtype: Random skillList: [4, 5] skillWeights: [1, 3]"));
    // The draw is scaled by the total weight 4 and skill 4 owns the part below 1: 0.2 gives 0.8
    // and stays in it, 0.25 gives exactly 1 and already belongs to skill 5. A draw of 1 lands on
    // 4, past every share, hence -1.
    for (auto [draw, skill] : {std::pair{0.2f, 4}, {0.25f, 5}, {0.9f, 5}, {1.0f, -1}}) {
        CombatRandom::SetSource([d = draw] { return d; });
        EXPECT_EQ(weighted.GetSkill(*e), skill) << "draw " << draw;
    }
    AiState empty(ParseText<rec::AiStateData>("randomtype: List"));
    EXPECT_EQ(empty.GetSkill(*e), -1);
}

TEST_F(ActorAiTest, EveryEntryBuildsAFreshSkillAndSwitchesNameTheNextState) {
    // State 0 runs skill 1 and switches at once to state 2 (skill 4), which has no switches: once
    // its action ends, the default state is entered again.
    GameEntity* e = Monster(
        "defaultsistate: 0 "
        "aistates { key: 0 value { randomtype: List skillList: 1 } } "
        "aistates { key: 2 value { randomtype: List skillList: 4 } } "
        "ais { key: 0 value { switchtrigger { triggerType: 0 } actionindex: 2 } } "
        "ais { key: 2 }");
    auto* ai = e->GetCom<ActorAi>();
    const ActorSkill* skills = e->GetCom<ActorSkill>();
    // Each entry builds a new SkillState, so a skill is recognised by the address of its data
    // record, and ended ones are passed over.
    auto running = [&](int skill) -> std::shared_ptr<SkillState> {
        for (const auto& s : ai->RunningSkills())
            if (!s->IsEnd && &s->Data() == skills->GetSkillData(skill)) return s;
        return nullptr;
    };
    std::shared_ptr<SkillState> a = ai->GetSkillByAistate(2);
    std::shared_ptr<SkillState> b = ai->GetSkillByAistate(2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(ai->GetSkillByAistate(7), nullptr) << "no such AI state";

    EXPECT_TRUE(running(1));
    Steps(2);  // the switch fires in the first step; the new skill joins in the next
    // Holding the pointer keeps the old state's memory in use, so the later comparison cannot be
    // fooled by a new state placed at the same address.
    std::shared_ptr<SkillState> fourth = running(4);
    ASSERT_TRUE(fourth);
    EXPECT_FALSE(running(1));
    // Skill 4's action ends with no state to go to; the default state is entered again and
    // switches on at once, to a fresh copy of skill 4.
    Steps(5);
    std::shared_ptr<SkillState> again = running(4);
    ASSERT_TRUE(again);
    EXPECT_NE(again, fourth);
    ai->ChangeState(*ai->RunningSkills().front(), 9);  // unknown state: the skill ends, nothing starts
    EXPECT_TRUE(ai->PendingSkills().empty());
}

TEST_F(ActorAiTest, TheTargetIsTheNearestLivingEnemyAndIsKeptWhileItLives) {
    GameEntity* monster = Monster("", {0, 0, 0}, 1);
    // On the ground it is 3 away, the same as the next hero; with its height counted it would be
    // about 5.8 away and lose.
    GameEntity* left = Hero({-3, 5, 0});  // height does not count
    Hero({3, 0, 0});
    auto* ai = monster->GetCom<ActorAi>();
    EXPECT_EQ(ai->GetTarget().Get(), left) << "a tie keeps the earlier one";
    GameEntity* near = Hero({1, 0, 0});
    EXPECT_EQ(ai->GetTarget().Get(), left) << "kept while it lives";
    left->GetCom<LifeAttribute>()->IsDead = true;
    EXPECT_EQ(ai->GetTarget().Get(), near);

    EXPECT_EQ(ai->GetTargetInAttackRange().Get(), nullptr) << "attack range 0";
    // Range 1.5 takes in the hero at distance 1. The other monster on the same spot is in group
    // 16, outside mask 1, so it is no candidate.
    GameEntity* armed = Monster("attackRange: 1.5", {0, 0, 0}, 1);
    EXPECT_EQ(armed->GetCom<ActorAi>()->GetTargetInAttackRange().Get(), near);
    EXPECT_EQ(Monster("", {}, 4)->GetCom<ActorAi>()->GetTarget().Get(), nullptr) << "no enemy in its mask";
}

}  // namespace
}  // namespace game::test

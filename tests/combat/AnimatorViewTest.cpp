/*
 * Checks how AnimatorView turns a frame cursor per layer into a state and normalized time on the
 * engine's Animator. Setters change only the view's own layer data; FrameUpdate then plays it and
 * moves the cursor on, while FixUpdate ends the step in which a newly set state is protected from
 * a return to the default. The tests drive both updates by hand, so each call counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AnimatorControllerData.pb.h"
#include "combat/bodies/AnimatorView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

constexpr const char* kController = R"(
  name: "actor"
  layers { name: "Base" defaultState: "idle"
           states { name: "idle" length: 1 loop: true } states { name: "run" length: 1 loop: true } }
  layers { name: "Upper" defaultState: "aim" states { name: "aim" loop: true } states { name: "shoot" } }
)";

class AnimatorViewTest : public CombatFixture {
protected:
    // The Animator and its controller are added in the entity's set-up callback. The default names
    // and lengths are listed by layer: idle with 30 frames, aim with 20.
    AnimatorView* View() {
        GameEntity* e = MakeEntity(
            "actor", {{GameComType::AnimatorView, "animatorViewData { defaulAnims: [\"idle\", \"aim\"] defaulAnimFrames: [30, 20] }"}},
            {}, [](GameEntity& bare) {
                auto* anim = bare.gameObject().AddComponent<engine::Animator>();
                anim->SetController(engine::AnimatorController::FromRecord(ParseText<rec::AnimatorControllerData>(kController)));
            });
        m_anim = e->gameObject().GetComponent<engine::Animator>();
        return e->GetCom<AnimatorView>();
    }
    engine::AnimatorStateInfo Played(int layer) const { return m_anim->GetCurrentStateInfo(layer); }
    engine::Animator* m_anim = nullptr;
};

TEST_F(AnimatorViewTest, TheCursorWrapsIntoANormalTimeBelowOne) {
    struct Case {
        float cursor, length, expected;
    };
    // The cursor wraps by its length: 45 of 30 gives 0.5, and -15 also gives 0.5. A length of 0
    // answers 0 instead of dividing. 29.999 of 30 would be 0.99997 and is held at 0.9999, so the
    // time never reaches 1.
    const Case cases[] = {{45, 30, 0.5f}, {30, 30, 0}, {29.999f, 30, 0.9999f}, {12, 0, 0}, {-15, 30, 0.5f}};
    for (const Case& c : cases) {
        AnimatorView::AnimData d;
        d.currectframe = c.cursor;
        d.totolframe = c.length;
        EXPECT_FLOAT_EQ(d.GetNormalTime(), c.expected) << c.cursor << " of " << c.length;
    }
}

TEST_F(AnimatorViewTest, ASetStatePlaysAtItsCursorFirstThenAdvancesByScaledFrameTime) {
    AnimatorView* view = View();
    ASSERT_EQ(view->LayerCount(), 2);
    // Length 30, cursor 6 and scale 2, so the first frame shows 6 / 30 = 0.2.
    view->SetAnimData(0, "run", 30, 6, 2);
    view->FrameUpdate(0.1f);  // the first frame plays the cursor as set
    EXPECT_TRUE(Played(0).IsName("run"));
    EXPECT_NEAR(Played(0).normalizedTime, 0.2f, 1e-5f);
    view->FrameUpdate(0.1f);  // scale 2: 15 frames a second
    // 0.1 s at 15 frames a second adds 1.5 to the cursor, and 7.5 / 30 = 0.25.
    EXPECT_NEAR(view->Layer(0).currectframe, 7.5f, 1e-5f);
    EXPECT_NEAR(Played(0).normalizedTime, 0.25f, 1e-5f);

    view->SetAnimData(0, "run", 30, 6, 2);  // the same name restarts at the given cursor
    view->FrameUpdate(0.1f);
    EXPECT_NEAR(Played(0).normalizedTime, 0.2f, 1e-5f);
}

TEST_F(AnimatorViewTest, AReturnToTheDefaultYieldsToAStateSetInTheSameStepUnlessForced) {
    AnimatorView* view = View();
    view->SetAnimData(1, "shoot", 10, 3, 1);
    view->SetToDefaultAnim(1, false);
    EXPECT_EQ(view->Layer(1).animname, "shoot");
    view->SetToDefaultAnim(1, true);
    EXPECT_EQ(view->Layer(1).animname, "aim");
    // The length has to come back with the name; keeping shoot's 10 would wrap aim at the wrong
    // frame.
    EXPECT_EQ(view->Layer(1).totolframe, 20);

    view->SetAnimData(1, "shoot", 10, 3, 1);
    view->FixUpdate(1.0f / 30);  // the step ends: the next return applies
    view->SetToDefaultAnim(1, false);
    EXPECT_EQ(view->Layer(1).animname, "aim");

    view->SetAnimData(2, "run", 30, 0, 1);  // one past the last layer: ignored by both setters
    view->SetToDefaultAnim(2, true);
    view->SetAnimData(0, "run", 30, 9, 1);
    // The call without arguments overrides the protection: run was set in this same step and still
    // gives way to idle.
    view->SetToDefaultAnim();  // every layer, flags cleared
    EXPECT_EQ(view->Layer(0).animname, "idle");
    EXPECT_FALSE(view->Layer(0).hasSetAnim);
    view->FrameUpdate(0.1f);
    EXPECT_TRUE(Played(0).IsName("idle"));
    EXPECT_TRUE(Played(1).IsName("aim"));
}

}  // namespace
}  // namespace game::test

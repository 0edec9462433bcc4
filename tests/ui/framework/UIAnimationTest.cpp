/*
 * Checks UIAnimation's timing and the map label of UIMapItemText inside the UI fixture, which
 * moves frames and game time on. MakeList builds an animation that is already playing when it is
 * returned; the tests then run time forward and look at IsPlaying and step. The label test fills
 * in a spawn entry and reads text, scale, position and facing after one frame.
 */
#include "core/WVector3.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIMapItemText.h"

namespace game::test {
namespace {

using UIAnimationTest = UiFixture;

// A list of three steps of 0.1, 0.2 and 0.3 s whose sortIDs are given out of order.
UIAnimation& MakeList(int length) {
    engine::SceneObject* obj = engine::SceneObject::Create("anim");
    // Kept inactive until the list and its length are set, so the component does not become active
    // with an empty list. The tests find it playing after SetActive(true), without a call to Play.
    obj->SetActive(false);
    engine::SceneObject* target = UIScreenTemplate::CreateChild(obj->transform(), "target");
    engine::RectTransform::Of(*target).SetAnchoredPosition({10, 20});
    auto* anim = obj->AddComponent<UIAnimation>();
    // By sortID the times run 0.2, 0.3 and 0.1 s, 0.6 s in all.
    const int sortIds[] = {2, 0, 1};
    const float times[] = {0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 3; ++i)
        anim->animationlist.push_back({sortIds[i], times[i], UIChangeType::Move, &engine::RectTransform::Of(*target)});
    // The length is set apart from the list's size, so a test can ask for more steps than there
    // are entries.
    anim->animationlength = length;
    obj->SetActive(true);
    return *anim;
}

TEST_F(UIAnimationTest, PlaysItsStepsInGameTimeAndChangesNoTarget) {
    UIAnimation& anim = MakeList(3);
    // sortID 1 belongs to the third entry, so a lookup by list index would give 0.2 instead.
    EXPECT_EQ(anim.GetanimationBySortID(1)->time, 0.3f);
    EXPECT_EQ(anim.GetanimationBySortID(5), nullptr);
    ASSERT_TRUE(anim.IsPlaying());

    SetGameTimeScale(0);
    Run(1);
    EXPECT_EQ(anim.step(), 0);  // game time stands still
    SetGameTimeScale(1);
    // 0.55 s falls just short of the 0.6 s total, and the next 0.1 s passes it.
    Run(0.55f);
    EXPECT_TRUE(anim.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_EQ(anim.step(), 3);
    const engine::RectTransform* target = anim.animationlist[0].target.Get();
    // The steps are of type Move, yet the target must still be where MakeList put it.
    EXPECT_EQ(target->anchoredPosition(), (engine::Vector2{10, 20}));

    anim.Play();  // starts over
    EXPECT_TRUE(anim.IsPlaying());
    EXPECT_EQ(anim.step(), 0);
}

TEST_F(UIAnimationTest, LengthPastTheListLogsAndEndsThere) {
    // Capturing starts before the list is made, so a message logged on activation is caught too.
    engine::LogCapture log;
    UIAnimation& anim = MakeList(5);
    Run(1);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_TRUE(log.Contains("runs past its 3 entries"));
}

TEST_F(UIAnimationTest, MapItemLabelFacesTheCameraAndFollowsItsSpawnEntry) {
    engine::SceneObject* camObj = engine::SceneObject::Create("cam");
    // A turned camera makes the facing check count, since an unturned label would not match it.
    camObj->transform().SetRotation(engine::Quaternion::Euler(57, 30, 0));
    camObj->AddComponent<engine::Camera>();
    engine::SceneObject* obj = engine::SceneObject::Create("spawn");
    auto* label = obj->AddComponent<engine::Text>();
    engine::SceneObject* cube = engine::SceneObject::CreateChild("cube", obj->transform());
    auto* item = obj->AddComponent<UIMapItemText>();
    item->text = label;
    item->cubeview = cube;
    item->itemname = "Area";
    item->MonsterInfor.set_group(2);
    *item->MonsterInfor.mutable_size() = ToWVector3Int({3, 1, 4});
    *item->MonsterInfor.mutable_pos() = ToWVector3({5, 0, -2});
    Frame();
    EXPECT_EQ(label->text(), "Area:2");
    ExpectPos(cube->transform().localScale(), {3, 1, 4});
    ExpectPos(obj->transform().position(), {5, 0, -2});
    // The label's forward must equal the camera's, so it stands parallel to the view and does not
    // point at the camera's position.
    const engine::Vector3 facing = obj->transform().forward(), view = camObj->transform().forward();
    ExpectPos(facing, view);
}

}  // namespace
}  // namespace game::test

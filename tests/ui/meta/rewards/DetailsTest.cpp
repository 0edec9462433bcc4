/*
 * Checks two small pieces of the rewards interface: a row that shows an attribute beside a
 * compared value, and a burst of icons that flies to a target. The row comes from its own template
 * and is read back through its text fields. The effect is put together by hand and driven through
 * burst, rest and collection by advancing the fixture's time, so the Run lengths in its test
 * depend on the three durations set in Effect.
 */
#include "AttData.pb.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/meta/rewards/UIAttDataDes.h"
#include "ui/meta/rewards/UICollectAni.h"

namespace game::test {
namespace {

class DetailsTest : public UiFixture {
public:
    UICollectAni& Effect() {
        engine::SceneObject* obj = engine::SceneObject::Create("collect");
        // The object stays inactive until its fields are filled, so that whatever activation
        // triggers finds the template, the counts and the timings in place.
        obj->SetActive(false);
        auto* fx = obj->AddComponent<UICollectAni>();
        engine::SceneObject* icon = engine::SceneObject::CreateChild("icon", obj->transform());
        fx->icontemplate = icon->AddComponent<engine::UIImage>();
        fx->maxIcon = 20;
        fx->minIcon = 5;
        fx->maxCurrency = 100;
        fx->range = 50;
        fx->timeToBoom = 0.5f;
        fx->timeToStop = 0.5f;
        fx->timeToCollect = 0.5f;
        obj->SetActive(true);
        Frame();
        return *fx;
    }
    static int Icons(const UICollectAni& fx) {
        engine::SceneObject* parent = fx.parent().Get();
        return parent ? static_cast<int>(parent->transform().childCount()) : 0;
    }
};

TEST_F(DetailsTest, AttributeRowShowsValuesAndTheComparedValue) {
    engine::SceneObject* obj = UIAttDataDes::Template()(nullptr);
    obj->SetActive(true);
    auto* row = obj->GetComponent<UIAttDataDes>();
    AttData now, next;
    now.nameID = next.nameID = 700;
    now.Value = 12;
    now.PlusAddValue = 3;
    next.Value = 15;
    row->SetCompareInfo(now, next);
    EXPECT_EQ(row->attname->text(), now.Name());
    // The added 3 stays out of this text, which is Value alone.
    EXPECT_EQ(row->attvalue->text(), "12");
    EXPECT_EQ(row->attcomparevalue->text(), "15");
    row->SetBaseInfo(now);
    EXPECT_EQ(row->attvalue->text(), now.BaseValueStr());
    row->SetCompareInfo("Speed", "1", "2");
    EXPECT_EQ(row->attname->text(), "Speed");
    EXPECT_EQ(row->attcomparevalue->text(), "2");
}

TEST_F(DetailsTest, CollectEffectIconCountsByAmount) {
    UICollectAni& fx = Effect();
    struct Case {
        int amount, icons;
    };
    // The amount is a threshold, not a proportion: 99 is one short of maxCurrency and gives
    // minIcon, while 100 and 1000 both give maxIcon.
    for (const Case& c : {Case{99, 5}, Case{100, 20}, Case{1000, 20}, Case{0, 5}}) EXPECT_EQ(fx.IconCount(c.amount), c.icons) << c.amount;
    fx.maxCurrency = 0;
    EXPECT_EQ(fx.IconCount(50), 5) << "no amount for the full count: the fewest icons";
}

// One run at a time: the icons burst, rest, land on the target and vanish; a stop in the rest
// removes them at once and lets a new run start.
TEST_F(DetailsTest, CollectEffectRunsOnceAtATimeAndStops) {
    UICollectAni& fx = Effect();
    EXPECT_FALSE(fx.icontemplate->gameObject().activeSelf());
    const engine::Vector3 target{300, 200, 0};
    fx.BoombToCollectCurrency(150, target);
    ASSERT_TRUE(fx.isPlaying());
    engine::Ref<engine::SceneObject> first = fx.parent();
    EXPECT_EQ(Icons(fx), 20);
    fx.BoombToCollectCurrency(10, target);
    EXPECT_EQ(fx.parent(), first) << "a second click during a run does nothing";
    engine::Ref<engine::SceneObject> icon(&first->transform().GetChild(0)->gameObject());
    // Just past the 0.5 s burst, so the icon is resting when its position is taken.
    Run(0.55f);
    const engine::Vector3 burst = icon->transform().position();
    EXPECT_LE(engine::Vector3::Distance(burst, fx.startPos()), fx.range + 0.01f) << "the burst stays in its radius";
    // This brings the run to 1.45 s, 0.05 s before the three phases of 0.5 s end, so the icon
    // still exists and is close to the target.
    Run(0.5f + 0.4f);
    ASSERT_TRUE(icon);
    EXPECT_LT(engine::Vector3::Distance(icon->transform().position(), target),
              0.3f * engine::Vector3::Distance(burst, target)) << "most of the way to the target";
    Run(0.2f);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(first) << "the icons vanish with their parent";

    fx.BoombToCollectCurrency(10, target);
    EXPECT_EQ(Icons(fx), 5);
    // 0.7 s falls in the rest, which lasts from 0.5 s to 1.0 s.
    Run(0.7f);
    engine::Ref<engine::SceneObject> resting = fx.parent();
    fx.StopAni();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(resting);
    fx.BoombToCollectCurrency(10, target);
    EXPECT_TRUE(fx.isPlaying());
}

}  // namespace
}  // namespace game::test

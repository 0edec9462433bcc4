// The body-side pieces: anchors bound from templates, the aim ring, the HP bar and its trailing
// image, damage numbers, the energy gauge, the picture-quality shadow and the death of a model.
#include <memory>
#include <string>

#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/hud/ActorFootHud.h"
#include "combat/passive/ActorLowQualityShadow.h"
#include "combat/hud/DamageText.h"
#include "combat/hud/EnergyBar.h"
#include "combat/hud/HPBar.h"
#include "combat/hud/MonsterDeadEffect.h"
#include "combat/passive/RegisterPassive.h"
#include "core/CameraTargets.h"
#include "core/EventData.h"
#include "core/GameEvent.h"
#include "core/GameEventSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

// Projects a world point to ten HUD units per metre.
class FlatHud : public CombatRun {
public:
    // Depth and the canvas transform are ignored, so expected positions can be worked out by hand:
    // (2, 1, 0) lands at (20, 10). It never answers nullopt, so no point counts as off screen.
    std::optional<engine::Vector2> WorldToHudPoint(engine::Vector3 p, const engine::Transform&) const override {
        return engine::Vector2{p.x * 10, p.y * 10};
    }
    // Only the id behind the miss text has an entry; the damage number test relies on it for
    // "Miss!".
    std::string Text(int id) const override { return id == 17006 ? "Miss!" : ""; }
};

// Shared ground for the body-side tests: it installs the flat projection, steps frames at a fixed
// rate and builds a ready HP bar. The helpers return raw pointers into the world, which are good
// only until the object is destroyed.
class AnchorsTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        RegisterPassiveComponents();
        CombatRun::Install(std::make_shared<FlatHud>());
    }
    // These settings are process-wide and would leak into the next test. The quality source
    // matters most, since a test installs a lambda that refers to its own local variable. The
    // render system is stopped here too, in case an assertion left a test before its own Stop
    // call.
    void TearDown() override {
        engine::RenderSystem::Get().Stop();
        ActorLowQualityShadow::SetQualitySource(nullptr);
        engine::Platform::SetQualityLevel(2);
        CombatFixture::TearDown();
    }
    static void Frames(float seconds) {
        // Runs whole frames of 1/30 s. Adding 0.5 before the cast rounds to the nearest count, so
        // 0.2 s gives 6 frames even if the float product falls just under 6. Zero or negative
        // times run no frame.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) engine::FrameDriver::Get().Frame(1.0f / 30);
    }
    // Reuses a rect that is already there, so an object never gets a second one from this helper.
    static engine::RectTransform* Rect(engine::SceneObject& obj) {
        auto* r = obj.GetComponent<engine::RectTransform>();
        return r ? r : obj.AddComponent<engine::RectTransform>();
    }
    // The bar shows a percent as image width, so 0.5 on a bar 100 wide reads as 50.
    static float Width(const engine::Ref<engine::UIImage>& image) {
        return image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x;
    }

    // An HP bar 100 x 10 on a canvas, following a target 2 m above it, at full life 50.
    HPBar* Bar(engine::SceneObject*& target) {
        engine::SceneObject* canvas = engine::SceneObject::Create("hud");
        canvas->AddComponent<engine::Canvas>();
        Rect(*canvas);
        engine::SceneObject* obj = engine::SceneObject::CreateChild("hpbar", canvas->transform());
        Rect(*obj);
        auto* bar = obj->AddComponent<HPBar>();
        // The slots point at the bar's own fields, so each pass creates an image and binds it to
        // the matching field. Both must be bound before InitHpBar, which otherwise draws its own
        // look.
        for (auto [name, slot] : {std::pair{"red", &bar->red}, std::pair{"green", &bar->green}}) {
            engine::SceneObject* img = engine::SceneObject::CreateChild(name, obj->transform());
            Rect(*img);
            *slot = img->AddComponent<engine::UIImage>();
        }
        engine::SceneObject* label = engine::SceneObject::CreateChild("text", obj->transform());
        Rect(*label);
        bar->text = label->AddComponent<engine::Text>();
        target = engine::SceneObject::Create("actor");
        // The target is placed before InitHpBar because the bar takes its first position during
        // that call, with no frame run in between.
        target->transform().SetPosition({3, 0, 0});
        bar->InitHpBar(50, 1, 100, 10, target, 2);
        return bar;
    }
};

TEST_F(AnchorsTest, TemplateAnchorsBindByNameAndLookupsAnswerNoneOutOfRange) {
    // Two nodes share the name GunAchor, one nested under RightHand and one directly under the
    // root, which makes the search order visible. The spelling is part of the lookup, as binding
    // goes by node name.
    auto tpl = ParseText<rec::PrefabData>(R"(root { name: "hero" components { className: "ActorAnchor" }
        children { name: "RightHand" children { name: "GunAchor" position { z: 0.5 } } }
        children { name: "GunAchor" } children { name: "BuffPos" position { y: 2 } } })");
    engine::SceneObject* model = engine::PrefabInstantiator::Instantiate(tpl, {}, engine::Quaternion::identity());
    ASSERT_NE(model, nullptr);
    ActorAnchor* anchor = model->GetComponent<ActorAnchor>();
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(anchor->GetTransByAnchor(ActorAnchorType::GunAchor), nullptr);
    EXPECT_EQ(anchor->GetTransByAnchor(ActorAnchorType::GunAchor)->parent()->gameObject().name(), "RightHand");  // depth first
    EXPECT_NEAR(anchor->GetTransByAnchor(ActorAnchorType::BuffPos)->position().y, 2, 1e-6);
    EXPECT_EQ(anchor->GetTransByAnchor(ActorAnchorType::Head), nullptr);
    // A destroyed first anchor answers none rather than a later one.
    engine::Destroy(&anchor->GetTransByAnchor(ActorAnchorType::GunAchor)->gameObject());
    // No flush comes between the Destroy call and this lookup, so the anchor has to count as gone
    // at once.
    EXPECT_EQ(anchor->GetTransByAnchor(ActorAnchorType::GunAchor), nullptr);

    anchor->effects = {std::make_shared<rec::PrefabData>(tpl)};
    // With one effect in the list only index 0 is valid. Index 1 is the first past the end, and -1
    // covers a negative index.
    for (int index : {-1, 1, 5}) {
        EXPECT_EQ(anchor->GetEffect(index), nullptr) << index;
        EXPECT_EQ(anchor->GetSound(index), nullptr) << index;
    }
    EXPECT_NE(anchor->GetEffect(0), nullptr);
}

TEST_F(AnchorsTest, AimRingScalesToTheRangeAndTintsByTarget) {
    engine::SceneObject* ring = engine::SceneObject::Create("ring");
    ring->AddComponent<engine::MeshRenderer>();
    auto* hud = ring->AddComponent<ActorFootHud>();
    // Taken before the first SetAnimRound, so the ring must go on tinting this same instance of
    // the material for the checks below to see the colours.
    auto* mat = ring->GetComponent<engine::MeshRenderer>()->material().get();
    // The range becomes the scale on all three axes, 6 giving (6, 6, 6), and the flag picks the
    // tint: red for true, green for false.
    hud->SetAnimRound(6, true);
    EXPECT_EQ(ring->transform().localScale(), (engine::Vector3{6, 6, 6}));
    EXPECT_EQ(mat->GetColor("_TintColor"), (engine::Color{1, 0, 0, 1}));
    hud->SetAnimRound(4, false);
    EXPECT_EQ(ring->transform().localScale(), (engine::Vector3{4, 4, 4}));
    EXPECT_EQ(mat->GetColor("_TintColor"), (engine::Color{0, 1, 0, 1}));
}

TEST_F(AnchorsTest, AimRingKeepsItsOwnOpacityUnderTheTint) {
    engine::SceneObject* ring = engine::SceneObject::Create("ring");
    auto* renderer = ring->AddComponent<engine::MeshRenderer>();
    renderer->material()->SetColor({1, 1, 1, 0.55f});
    auto* hud = ring->AddComponent<ActorFootHud>();
    hud->SetAnimRound(8, true);
    EXPECT_EQ(renderer->material()->color(), (engine::Color{1, 0, 0, 0.55f}));
    // The second tint has to replace the first. Multiplying green onto red would give black, and
    // the opacity of 0.55 must also survive both calls unchanged.
    hud->SetAnimRound(8, false);
    EXPECT_EQ(renderer->material()->color(), (engine::Color{0, 1, 0, 0.55f}));
}

TEST_F(AnchorsTest, HpBarGreenJumpsRedTrailsAndFollowsItsTarget) {
    engine::SceneObject* target = nullptr;
    HPBar* bar = Bar(target);
    EXPECT_EQ(bar->text->text(), "50");
    EXPECT_FLOAT_EQ(Width(bar->red), 100);
    // The 2 m offset projects to 20 and the bar stands another 30 units above it: (0 + 2) * 10 +
    // 30 = 50. The later check at y = 1 gives 60 by the same sum.
    EXPECT_EQ(bar->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition(), (engine::Vector2{30, 50}));

    // The number and the width come from separate arguments. 24.2 is rounded up to 25, while the
    // width follows the given 0.5, although 24.2 of 50 would be 0.484.
    bar->SetPercent(24.2f, 0.5f);
    EXPECT_EQ(bar->text->text(), "25");
    EXPECT_FLOAT_EQ(Width(bar->green), 50);
    EXPECT_FLOAT_EQ(Width(bar->red), 100);
    // Six frames are enough for the red image to leave 100 but not to arrive at 50. The checks
    // bound it on both sides without fixing the speed of the trail.
    Frames(0.2f);
    const float midway = Width(bar->red);
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 50);
    // A second change stops the trail where it stands and trails on from there.
    bar->SetPercent(10, 0.2f);
    EXPECT_FLOAT_EQ(Width(bar->green), 20);
    // Red must not jump to the old goal of 50 or back to 100 when the new change arrives; the
    // tolerance allows for float error only.
    EXPECT_NEAR(Width(bar->red), midway, 1e-3);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(Width(bar->red), 20);
    EXPECT_FLOAT_EQ(bar->OldPercent(), 0.2f);

    // Only the target moves here. The bar has to pick up the new place by itself during the frames
    // that follow.
    target->transform().SetPosition({-1, 1, 0});
    Frames(0.1f);
    EXPECT_EQ(bar->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition(), (engine::Vector2{-10, 60}));
}

TEST_F(AnchorsTest, HpBarFromATemplateWithoutImagesDrawsItsOwnLook) {
    engine::SceneObject* canvas = engine::SceneObject::Create("hud");
    canvas->AddComponent<engine::Canvas>();
    Rect(*canvas);
    // The template names the component but binds no images or text, which makes InitHpBar build
    // them itself.
    auto tpl = ParseText<rec::PrefabData>(R"(root { name: "hpbar" components { className: "HPBar" } })");
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(tpl, {}, engine::Quaternion::identity(), &canvas->transform());
    ASSERT_NE(obj, nullptr);
    HPBar* bar = obj->GetComponent<HPBar>();
    ASSERT_NE(bar, nullptr);
    engine::SceneObject* target = engine::SceneObject::Create("actor");
    bar->InitHpBar(40, 0.25f, 60, 8, target, 2);
    ASSERT_TRUE(bar->green && bar->red);
    // Both images start at the opening percent, 60 * 0.25 = 15, so a bar that appears on a hurt
    // actor has nothing to trail.
    EXPECT_FLOAT_EQ(Width(bar->green), 15);
    EXPECT_FLOAT_EQ(Width(bar->red), 15);
    EXPECT_NE(bar->green->color(), bar->red->color());
    // A second start keeps the one look it has.
    bar->InitHpBar(40, 1, 60, 8, target, 2);
    // InitHpBar may run again on the same bar. Building the look each time would leave eight
    // children here and stack a second set of images over the first.
    EXPECT_EQ(obj->transform().children().size(), 4u);  // backing, red, green, the number
    EXPECT_FLOAT_EQ(Width(bar->green), 60);
    // The number shows on a bar tall enough for it (the hero's) and not on a thin one.
    ASSERT_TRUE(bar->text);
    EXPECT_FALSE(bar->text->gameObject().activeSelf());
    // Height decides whether the number shows: 8 hides it and 16 brings it back on the same bar.
    // The value 37.2 is rounded up to 38.
    bar->InitHpBar(37.2f, 0.5f, 120, 16, target, 2);
    EXPECT_TRUE(bar->text->gameObject().activeSelf());
    EXPECT_EQ(bar->text->text(), "38");
}

TEST_F(AnchorsTest, HpBarWithTheTrailedPercentSetsBothImagesToIt) {
    engine::SceneObject* target = nullptr;
    HPBar* bar = Bar(target);
    // Starts a trail from 1 towards 0.5 and leaves it unfinished after 0.2 s, so the red image
    // stands between the two widths.
    bar->SetPercent(25, 0.5f);
    Frames(0.2f);
    // A heal straight back to the percent the red image last reached, while it still trails.
    bar->SetPercent(50, 1);
    EXPECT_EQ(bar->text->text(), "50");
    EXPECT_FLOAT_EQ(Width(bar->green), 100);
    // A trail from percent 1 to percent 1 has no distance to run, yet the red image stands part
    // way. It therefore has to be set to the full width directly, or it would stay short.
    EXPECT_FLOAT_EQ(Width(bar->red), 100);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(Width(bar->red), 100);
    // The show time restarts with each accepted change. Only the 0.6 s since the heal have been
    // used up, not the 0.2 s before it.
    EXPECT_NEAR(bar->ShowTime(), HPBar::kShowSeconds - 0.6f, 1e-4);
}

TEST_F(AnchorsTest, HpBarHidesAfterItsShowTimeUnlessAlwaysShownOrWithoutTarget) {
    for (bool always : {false, true}) {
        SCOPED_TRACE(always);
        engine::SceneObject* target = nullptr;
        HPBar* bar = Bar(target);
        bar->SetPercent(40, 0.8f);
        bar->AllwaysShow = always;
        // The two waits bracket the show time: still visible after 1.4 s, hidden after 1.6 s
        // unless the bar is always shown.
        Frames(1.4f);
        EXPECT_TRUE(bar->gameObject().activeSelf());
        Frames(0.2f);
        EXPECT_EQ(bar->gameObject().activeSelf(), always);
        // Losing the target overrides the always-shown flag, so from here on both passes expect a
        // hidden bar.
        engine::Destroy(target);
        Frames(0.1f);
        EXPECT_FALSE(bar->gameObject().activeSelf());
        bar->SetPercent(10, 0.2f);  // no target: ignored
        // The text still holds the 40 from the earlier call, which shows that a change without a
        // target leaves the bar untouched.
        EXPECT_EQ(bar->text->text(), "40");
    }
}

TEST_F(AnchorsTest, DamageNumbersPickTextColourAndStateByResult) {
    struct Case {
        DamageResultType type;
        float value;
        std::string text;
        engine::Color color;
        std::string state;
    };
    // Values are rounded up in the mathematical sense, so damage loses its fraction, -30.5 giving
    // "-30", while a heal gains one, 7.2 giving "+8". A miss takes its text from the run's Text
    // call and ignores the value.
    const Case cases[] = {
        {DamageResultType::Normal, -12.3f, "-12", {1, 1, 1, 1}, "Normal2"},  // the random digit reads 0.5
        {DamageResultType::Crit, -30.5f, "-30", {1, 0.92f, 0.016f, 1}, "Crit"},
        {DamageResultType::Miss, 0, "Miss!", {1, 1, 1, 1}, "Normal0"},
        {DamageResultType::AddLife, 7.2f, "+8", {0, 1, 0, 1}, "Normal0"},
        {DamageResultType::Null, 0, "", {1, 1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::SceneObject* canvas = engine::SceneObject::Create("hud");
        canvas->AddComponent<engine::Canvas>();
        Rect(*canvas);
        engine::SceneObject* obj = engine::SceneObject::CreateChild("number", canvas->transform());
        Rect(*obj);
        obj->AddComponent<engine::Text>();
        // Added after the Text, since the number finds the label on its own object; textpro is
        // never assigned here.
        auto* number = obj->AddComponent<DamageText>();
        number->SetData({2, 1, 0}, {c.type, c.value});
        EXPECT_EQ(number->textpro->text(), c.text);
        // The Null result sets no state, so its colour is left unchecked.
        if (!c.state.empty()) {
            EXPECT_EQ(number->textpro->color(), c.color);
        }
        EXPECT_EQ(number->State(), c.state);
        EXPECT_EQ(obj->GetComponent<engine::RectTransform>()->anchoredPosition(), (engine::Vector2{20, 10}));
    }
}

TEST_F(AnchorsTest, DamageNumberWithoutAnimationRisesFadesAndEndsItself) {
    engine::SceneObject* canvas = engine::SceneObject::Create("hud");
    canvas->AddComponent<engine::Canvas>();
    Rect(*canvas);
    // The template has neither a label nor an animator, so the component has to create its own
    // text and move it by code.
    auto tpl = ParseText<rec::PrefabData>(R"(root { name: "damagetext" components { className: "DamageText" } })");
    auto spawn = [&] {
        engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(tpl, {}, engine::Quaternion::identity(), &canvas->transform());
        auto* number = obj->GetComponent<DamageText>();
        number->SetData({2, 1, 0}, {DamageResultType::Crit, -30});
        return number;
    };
    DamageText* number = spawn();
    ASSERT_TRUE(number->textpro);
    EXPECT_EQ(number->textpro->text(), "-30");
    EXPECT_EQ(number->textpro->fontSize(), DamageText::kPlainCritFontSize);
    // A Ref turns false once its object is destroyed, which lets the test ask about the end of the
    // number. The raw label pointer is used only while the number is alive.
    engine::Ref<engine::SceneObject> obj = &number->gameObject();
    auto* label = number->textpro->gameObject().GetComponent<engine::RectTransform>();
    // The three waits reach 0.4, 0.8 and 1.1 of the plain lifetime: risen but still opaque, then
    // fading, then gone.
    Frames(DamageText::kPlainSeconds * 0.4f);
    EXPECT_GT(label->anchoredPosition().y, 10);  // above the hit point at (20, 10)
    EXPECT_FLOAT_EQ(number->textpro->color().a, 1);
    Frames(DamageText::kPlainSeconds * 0.4f);
    EXPECT_LT(number->textpro->color().a, 1);
    Frames(DamageText::kPlainSeconds * 0.3f);
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(obj);
    // An older number hurries away when told to.
    DamageText* older = spawn();
    engine::Ref<engine::SceneObject> olderObj = &older->gameObject();
    // At triple speed half the lifetime counts as one and a half, 0.5 * 3 = 1.5, so the number is
    // past its end when the wait is over.
    older->SetSpeed(3);
    Frames(DamageText::kPlainSeconds / 2);
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(olderObj);
}

TEST_F(AnchorsTest, WhereFramesAreNotDrawnBarsAndNumbersKeepTheirTimesButAreNotPlaced) {
    auto tpl = ParseText<rec::PrefabData>(R"(root { name: "damagetext" components { className: "DamageText" } })");
    // Each backend is asked whether it draws frames, and the expectations follow that answer. Both
    // passes run the same sequence, so the timing can be compared between them.
    for (const char* backend : {"null", "none"}) {
        SCOPED_TRACE(backend);
        ASSERT_TRUE(engine::RenderSystem::Get().Start(backend, 320, 240));
        const bool drawn = engine::RenderSystem::Get().drawsFrames();
        engine::SceneObject* target = nullptr;
        HPBar* bar = Bar(target);
        auto* barRect = bar->gameObject().GetComponent<engine::RectTransform>();
        // Without drawn frames the projection is skipped and the rect keeps its zero position,
        // even though InitHpBar has run.
        EXPECT_EQ(barRect->anchoredPosition(), (drawn ? engine::Vector2{30, 50} : engine::Vector2{}));
        bar->SetPercent(40, 0.8f);
        engine::SceneObject* obj =
            engine::PrefabInstantiator::Instantiate(tpl, {}, engine::Quaternion::identity(), bar->transform().parent());
        auto* number = obj->GetComponent<DamageText>();
        number->SetData({2, 1, 0}, {DamageResultType::Crit, -30});
        engine::Ref<engine::SceneObject> numberObj = obj;
        auto* label = number->textpro->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vector2 start = label->anchoredPosition();
        EXPECT_EQ(start, (drawn ? engine::Vector2{20, 10} : engine::Vector2{}));
        target->transform().SetPosition({-1, 1, 0});

        Frames(DamageText::kPlainSeconds * 0.4f);
        EXPECT_EQ(barRect->anchoredPosition(), (drawn ? engine::Vector2{-10, 60} : engine::Vector2{}));
        // Comparing the condition with the flag tests both directions: the label has to rise when
        // frames are drawn and has to stay put when they are not.
        EXPECT_EQ(label->anchoredPosition().y > start.y, drawn);
        Frames(DamageText::kPlainSeconds * 0.4f);
        EXPECT_EQ(number->textpro->color().a < 1, drawn);
        // The number ends and the bar hides on the same frames either way.
        Frames(DamageText::kPlainSeconds * 0.3f);
        engine::World::Get().FlushDestroyed();
        EXPECT_FALSE(numberObj);
        // The earlier waits used 1.1 plain lifetimes, so this fills up to 1.4 s since SetPercent,
        // just short of the bar's hiding time. It only works while 1.1 lifetimes stay below 1.4 s.
        Frames(1.4f - DamageText::kPlainSeconds * 1.1f);
        EXPECT_TRUE(bar->gameObject().activeSelf());
        Frames(0.2f);
        EXPECT_FALSE(bar->gameObject().activeSelf());
        // Stopped at the end of each pass so that the next backend starts from a stopped system.
        engine::RenderSystem::Get().Stop();
    }
}

TEST_F(AnchorsTest, EnergyGaugeWithAFillPivotShowsThePartByItsWidth) {
    engine::SceneObject* gauge = engine::SceneObject::Create("gauge");
    engine::SceneObject* fill = engine::SceneObject::CreateChild(EnergyBar::kFillName, gauge->transform());
    engine::SceneObject* mesh = engine::SceneObject::CreateChild("clipmesh", fill->transform());
    mesh->AddComponent<engine::MeshRenderer>();
    // The gauge is added last because it looks for its parts on its own: the child named kFillName
    // becomes the pivot, and the renderer below it becomes clipmesh.
    auto* bar = gauge->AddComponent<EnergyBar>();
    EXPECT_EQ(bar->clipmesh.Get(), mesh->GetComponent<engine::MeshRenderer>());
    // Only the fraction of the energy is shown, the part of the next unit that has filled: 2.4
    // gives 0.4, and exactly 1.0 gives an empty bar rather than a full one.
    for (auto [e, width] : {std::pair{2.4f, 0.4f}, std::pair{1.0f, 0.0f}, std::pair{0.75f, 0.75f}}) {
        bar->SetEnergy(e);
        EXPECT_NEAR(fill->transform().localScale().x, width, 1e-5) << e;
        EXPECT_FLOAT_EQ(fill->transform().localScale().y, 1);
    }
}

TEST_F(AnchorsTest, EnergyGaugeShowsTheFillingBarAndFacesTheCamera) {
    engine::SceneObject* gauge = engine::SceneObject::Create("gauge");
    engine::SceneObject* mesh = engine::SceneObject::CreateChild("mesh", gauge->transform());
    mesh->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* rigObj = engine::SceneObject::Create("rig");
    rigObj->transform().SetRotation(engine::Quaternion::Euler(40, 30, 0));
    Root().cameraTargets = rigObj->AddComponent<CameraTargets>();
    auto* bar = gauge->AddComponent<EnergyBar>();
    // Without a fill pivot the same fraction goes to the material's _clip property instead of a
    // scale.
    for (auto [e, clip] : {std::pair{2.4f, 0.4f}, std::pair{1.0f, 0.0f}, std::pair{0.75f, 0.75f}}) {
        bar->SetEnergy(e);
        EXPECT_NEAR(bar->Material()->GetFloat("_clip"), clip, 1e-5) << e;
    }
    Frames(0.1f);
    // Measured as an angle because a quaternion and its negative stand for the same rotation, so
    // comparing components could fail on equal poses.
    EXPECT_LT(engine::Quaternion::Angle(gauge->transform().rotation(), rigObj->transform().rotation()), 0.01f);
}

TEST_F(AnchorsTest, PictureQualitySetsTheEngineLevelAndTheSimpleShadow) {
    int setting = 0;
    // The lambda reads the local by reference, so changing the variable is enough to change what
    // the next event finds.
    ActorLowQualityShadow::SetQualitySource([&setting] { return setting; });
    engine::SceneObject* actor = engine::SceneObject::Create("actor");
    engine::SceneObject* shadow = engine::SceneObject::CreateChild("shadow", actor->transform());
    actor->AddComponent<ActorLowQualityShadow>();
    // The setting is applied when the component is added; no event has been sent yet.
    EXPECT_EQ(engine::Platform::QualityLevel(), 2);
    EXPECT_FALSE(shadow->activeSelf());
    struct Case {
        int setting, level;
        bool shadow;
    };
    // Settings from -2 to 1 map to levels 0 to 3 by adding 2, and a value outside that range, such
    // as 5, falls back to level 2. The simple shadow belongs to level 0 alone.
    for (Case c : {Case{-2, 0, true}, Case{-1, 1, false}, Case{0, 2, false}, Case{1, 3, false}, Case{5, 2, false}}) {
        SCOPED_TRACE(c.setting);
        setting = c.setting;
        EventData event(GameEvent::PictureQualityChange);
        Root().GetGameEventSystem().ExecuteEvent(event);
        EXPECT_EQ(engine::Platform::QualityLevel(), c.level);
        EXPECT_EQ(shadow->activeSelf(), c.shadow);
    }
    // Destroyed, it stops listening.
    engine::Destroy(actor->GetComponent<ActorLowQualityShadow>());
    engine::World::Get().FlushDestroyed();
    // The last case left level 2, so a listener that was still attached would now lower it to 0.
    setting = -2;
    EventData event(GameEvent::PictureQualityChange);
    Root().GetGameEventSystem().ExecuteEvent(event);
    EXPECT_EQ(engine::Platform::QualityLevel(), 2);
}

// Adds a mortal model to the shared helpers. Each test sets the wait before the fade through
// removeTime, and the fade itself lasts 0.5 s.
class DeadEffectTest : public AnchorsTest {
protected:
    // A model with one renderer, a fade material, and a one-bone ragdoll.
    MonsterDeadEffect* Model(float removeTime) {
        engine::SceneObject* owner = engine::SceneObject::Create("entity");
        // The model hangs under an entity so that its detachment at death can be seen as a change
        // of parent.
        engine::SceneObject* model = engine::SceneObject::CreateChild("model", owner->transform());
        model->transform().SetPosition({0, 0, 0});
        model->AddComponent<engine::MeshRenderer>();
        engine::SceneObject* bone = engine::SceneObject::CreateChild("bone", model->transform());
        bone->transform().SetLocalPosition({0, 1, 0});
        bone->AddComponent<engine::BoxCollider>();
        auto* body = bone->AddComponent<engine::Rigidbody>();
        // Kinematic until death, so physics does not move the bone while the model is still
        // animated.
        body->SetIsKinematic(true);
        auto* effect = model->AddComponent<MonsterDeadEffect>();
        effect->removeTime = removeTime;
        effect->fadetime = 0.5f;
        effect->forcehight = 1;
        effect->hitFlashTime = 0.2f;
        effect->hitStartColor = {1, 0.5f, 0.5f, 1};
        effect->fadeoutmats = {std::make_shared<engine::Material>()};
        effect->rigidbodies = {body};
        Frames(1.0f / 30);  // started: the ragdoll's colliders go off
        return effect;
    }
    static engine::Rigidbody* Bone(MonsterDeadEffect* e) { return e->rigidbodies[0].Get(); }
};

TEST_F(DeadEffectTest, BlastCentreSitsBehindTheModelAtItsHeight) {
    // The direction has length 3 but the centre moves back by 2, so only its heading counts: z is
    // 1 - 2 = -1. The height argument supplies y.
    EXPECT_EQ(MonsterDeadEffect::BlastCentre({1, 0, 1}, 1.5f, {0, 0, 3}), (engine::Vector3{1, 1.5f, -1}));
    // Beyond the radius nothing, nearer the centre more.
    EXPECT_EQ(MonsterDeadEffect::BlastVelocity({0, 0, 6}, {}, 15, 5, 2), engine::Vector3{});
    EXPECT_GT(MonsterDeadEffect::BlastVelocity({0, 0, 1}, {}, 15, 5, 2).magnitude(),
              MonsterDeadEffect::BlastVelocity({0, 0, 3}, {}, 15, 5, 2).magnitude());
    // Point and centre are level with each other, so the upward part comes from the lift and not
    // from the direction between them.
    EXPECT_GT(MonsterDeadEffect::BlastVelocity({0, 0, 1}, {}, 15, 5, 2).y, 0);  // lifted
}

TEST_F(DeadEffectTest, HitFlashRunsOnlyForHits) {
    MonsterDeadEffect* e = Model(1);
    engine::Material* mat = e->renderers[0]->material().get();
    // A miss carries no hit, so the flash colour must not be written at all.
    e->HitEffect({DamageResultType::Miss, 0});
    EXPECT_NE(mat->GetColor("_Hitcolor"), e->hitStartColor);
    e->HitEffect({DamageResultType::Normal, -5});
    EXPECT_EQ(mat->GetColor("_Hitcolor"), e->hitStartColor);
    // The flash lasts 0.2 s. After 0.3 s it has ended, and the colour must be fully back to zero
    // rather than close to it.
    Frames(0.3f);
    EXPECT_EQ(mat->GetColor("_Hitcolor"), (engine::Color{0, 0, 0, 0}));
}

TEST_F(DeadEffectTest, DeathDetachesThenRagdollsOrFadesAtOnce) {
    // A removeTime of 0 skips the ragdoll and starts the fade inside DeadEffect; 1 throws the
    // ragdoll first and fades a second later.
    for (float removeTime : {0.0f, 1.0f}) {
        SCOPED_TRACE(removeTime);
        MonsterDeadEffect* e = Model(removeTime);
        engine::Ref<engine::SceneObject> model = &e->gameObject();
        EXPECT_FALSE(Bone(e)->gameObject().GetComponent<engine::Collider>()->enabled());
        e->DeadEffect({0, 0, 1}, 15);
        EXPECT_EQ(model->transform().parent(), nullptr);
        EXPECT_EQ(e->Fading(), removeTime == 0);
        // Without a wait the ragdoll stays inert; with one it is thrown.
        EXPECT_EQ(Bone(e)->isKinematic(), removeTime == 0);
        EXPECT_EQ(Bone(e)->gameObject().GetComponent<engine::Collider>()->enabled(), removeTime > 0);
        EXPECT_EQ(Bone(e)->velocity().magnitude() > 1, removeTime > 0);
        Frames(removeTime + 0.1f);
        // Guards the lines below, which go through the raw pointer e and are valid only while the
        // model exists.
        ASSERT_TRUE(model);
        EXPECT_TRUE(e->Fading());
        EXPECT_EQ(e->renderers[0]->sharedMaterial(), e->fadeoutmats[0]);
        // At least 0.5 s of fading have passed after this wait in both cases, so the model has
        // destroyed itself.
        Frames(0.5f);
        EXPECT_FALSE(model);
    }
}

TEST_F(DeadEffectTest, WithoutAFadeMaterialTheModelsOwnColourFadesOut) {
    MonsterDeadEffect* e = Model(0);
    e->fadeoutmats.clear();
    engine::Ref<engine::SceneObject> model = &e->gameObject();
    // Fetched before death so the test can show that the renderer keeps this very material when
    // there is no fade material to swap in.
    const std::shared_ptr<engine::Material> own = e->renderers[0]->material();
    e->DeadEffect({0, 0, 1}, 15);
    // About half of the 0.5 s fade. The wide bounds on alpha only ask that it is under way, not
    // which curve it follows.
    Frames(0.25f);
    ASSERT_TRUE(model);
    EXPECT_EQ(e->renderers[0]->sharedMaterial(), own);
    EXPECT_GT(own->color().a, 0.1f);
    EXPECT_LT(own->color().a, 0.9f);
    Frames(0.35f);
    EXPECT_FALSE(model);
}

}  // namespace
}  // namespace game::test

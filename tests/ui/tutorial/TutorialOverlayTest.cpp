/*
 * Drives the tutorial overlay with real taps and checks what it lets through, how its mask mesh is
 * laid out, how its hand moves and how it fades away. The fixture counts taps per button, so a
 * blocked tap shows as a counter that stays put. Frame and Run move time on between an action and
 * its checks, which makes their order part of each test.
 */
#include <cmath>
#include <string>

#include "engine/app/Time.h"
#include "engine/ui/Button.h"
#include "tests/ui/framework/UiFixture.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/UIHandShow.h"
#include "ui/tutorial/UIMaskFullScreen.h"
#include "ui/tutorial/UITutorial.h"

namespace game::test {
namespace {

// A scene's screen manager with the overlay and two buttons on the default screen: one to point
// at, one elsewhere.
class TutorialOverlayTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain), Entry(UIType::UISetting)},
                              [](UIManager& m) { TutorialTemplates::Overlay(m); });
        overlay = dynamic_cast<UITutorial*>(ui.uitutorial.Get());
        // A fatal failure in SetUp also keeps the test body from running, so the tests use overlay
        // without a null check.
        ASSERT_NE(overlay, nullptr);
        engine::Transform& screen = ui.GetMainUIRes().uiobj->transform();
        target = &AddButton(screen, "target", {100, -200}, {200, 80}, targetTaps);
        other = &AddButton(screen, "other", {-200, 300}, {200, 80}, otherTaps);
        Frame();
    }

    static engine::RectTransform& AddButton(engine::Transform& parent, const char* name, engine::Vector2 pos,
                                           engine::Vector2 size, int& taps) {
        engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
        engine::RectTransform& rt = engine::RectTransform::Of(*obj);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        obj->AddComponent<engine::UIImage>();
        // The listener keeps a reference to the counter, which must therefore outlive the button;
        // the tests pass members of the fixture.
        obj->AddComponent<engine::Button>()->onClick().AddListener([&taps] { ++taps; });
        return rt;
    }
    UIMaskFullScreen& Mask() { return *overlay->mask; }
    engine::RectTransform& Hole() { return *overlay->round; }
    engine::Transform& HandAt() { return overlay->hand->transform(); }

    UITutorial* overlay = nullptr;
    engine::RectTransform* target = nullptr;
    engine::RectTransform* other = nullptr;
    int targetTaps = 0, otherTaps = 0;
};

// otherTaps tells the stages apart: 1 before the lesson, still 1 while the hole is over target, 2
// once the light is hidden.
TEST_F(TutorialOverlayTest, PointingOpensAHoleOverTheTargetThatAloneTakesTouches) {
    Tap(*other);
    EXPECT_EQ(otherTaps, 1);  // no lesson yet: nothing is masked

    overlay->SetFrameLightTarget(*target);
    overlay->PressHand();
    Frame();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(Hole().sizeDelta(), (engine::Vector2{200, 80}));
    ExpectPos(Hole().transform().position(), target->transform().position());
    EXPECT_FALSE(Hole().gameObject().GetComponent<engine::UIImage>()->enabled());  // no frame
    EXPECT_EQ(Mask().size, (engine::Vector2{200, 80}));  // the mesh followed the hole
    ExpectPos(HandAt().position(), target->transform().position());

    Tap(*target);
    Tap(*other);
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(otherTaps, 1);

    // The icon is centred on target, so SetRoundSize has to shrink the hole from 200 by 80 to 90
    // by 90 without moving it.
    engine::RectTransform& icon = AddButton(target->transform(), "icon", {0, 0}, {90, 90}, otherTaps);
    overlay->SetRoundSize(icon);
    EXPECT_EQ(Hole().sizeDelta(), (engine::Vector2{90, 90}));
    ExpectPos(Hole().transform().position(), target->transform().position());

    overlay->HideLightInmidiertily();
    Tap(*other);
    EXPECT_EQ(otherTaps, 2);
}

TEST_F(TutorialOverlayTest, MaskMeshIsFourBandsAroundTheHole) {
    overlay->SetFrameLightTarget(*target);
    Frame();
    const float a = Mask().color().a;
    // All_dark keeps the mask's alpha on every vertex, while Round_dark drops it to 0 on the four
    // outer ones, so the darkness fades out away from the hole.
    struct Case {
        UIMaskFullScreen::ColorType type;
        float edgeAlpha;
    } cases[] = {{UIMaskFullScreen::ColorType::All_dark, a}, {UIMaskFullScreen::ColorType::Round_dark, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Mask().colortype = c.type;
        Mask().SetVerticesDirty();
        const engine::UIMesh& mesh = Mask().GetMesh();
        // Four bands with 4 corners and 2 triangles each give 16 and 8. The vertex count is a
        // fatal check because the code below indexes up to 15.
        ASSERT_EQ(mesh.vertexCount(), 16);
        EXPECT_EQ(mesh.triangleCount(), 8);
        for (int i = 0; i < 16; ++i) {
            const bool screenEdge = i == 0 || i == 1 || i == 10 || i == 11;
            EXPECT_NEAR(mesh.vertices()[static_cast<size_t>(i)].color.a, screenEdge ? c.edgeAlpha : a, 0.01f) << i;
        }
        // The hole's corners, in the mask's space.
        EXPECT_FLOAT_EQ(mesh.vertices()[13].position.x, 100 - 100);
        // The target is centred on (100, -200) and measures 200 by 80, so vertex 13 is the hole's
        // lower left corner at (0, -240) and vertex 7 the upper right at (200, -160).
        EXPECT_FLOAT_EQ(mesh.vertices()[13].position.y, -200 - 40);
        EXPECT_FLOAT_EQ(mesh.vertices()[7].position.x, 100 + 100);
        EXPECT_FLOAT_EQ(mesh.vertices()[7].position.y, -200 + 40);
    }
}

TEST_F(TutorialOverlayTest, PressingStopsALoopingHandAndTheFadeGivesTheColoursBack) {
    overlay->SetFrameLightTarget(*target);
    struct Case {
        const char* name;
        void (*loop)(UITutorial&);
    } cases[] = {{"drag left", [](UITutorial& o) { o.DrogLeft(); }},
                 {"drag", [](UITutorial& o) { o.DrogHand(); }},
                 {"circle", [](UITutorial& o) { o.RoundHand(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.loop(*overlay);
        // The hand must have left the hole before the press; otherwise the position check after it
        // would also pass for a hand that never moved.
        Run(0.6f);
        const engine::Vector3 at = HandAt().position(), hole = target->transform().position();
        EXPECT_GT(std::abs(at.x - hole.x) + std::abs(at.y - hole.y), 1);  // away on its loop
        overlay->PressHand();
        Run(1.5f);
        ExpectPos(HandAt().position(), hole);
        ExpectPos(HandAt().localScale(), {1, 1, 1});
    }

    const engine::Color before = Mask().color();
    overlay->HideLight();
    Run(0.2f);
    EXPECT_TRUE(overlay->ishide);
    EXPECT_LT(Mask().color().a, before.a);
    overlay->HideLight();  // already fading: nothing new starts
    // Outlasts the fade. The alpha it lowered must be back afterwards, or the next lesson would
    // start with a faded mask.
    Run(1.5f);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(overlay->ishide);
    EXPECT_EQ(Mask().color(), before);
    EXPECT_EQ(Hole().gameObject().GetComponent<engine::UIImage>()->color(), before);
}

TEST_F(TutorialOverlayTest, HandShowHidesWhileAScreenIsStacked) {
    engine::SceneObject* hand = TutorialTemplates::Hand(target->transform());
    hand->SetActive(true);
    hand->AddComponent<UIHandShow>();
    // Hiding is read from the image's enabled flag, not from the object's active state, and a
    // Frame after each change gives UIHandShow time to react.
    auto* image = hand->GetComponent<engine::UIImage>();
    Frame();
    EXPECT_TRUE(image->enabled());
    Open(UIType::UISetting);
    Frame();
    EXPECT_FALSE(image->enabled());
    Close(UIManager::Ins->GetTopUIRes().uiobj);
    Frame();
    EXPECT_TRUE(image->enabled());
}

}  // namespace
}  // namespace game::test

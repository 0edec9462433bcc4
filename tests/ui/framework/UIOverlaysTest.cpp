/*
 * Exercises what UIManager shows on top of its screens: the transition veil, toasts, the hint
 * panel, arrows, HUD tips, the network error box and the damage flash. The tests build a manager
 * through the fixture, call one of its services and read the scene objects that result; the last
 * test uses a bare manager instead. Timed effects are stepped with Run, often at game time scale
 * zero, so that any progress shows they count real time. Small fake components record what the
 * manager hands to arrows, the HUD and the prompt.
 */
#include <any>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/IHudTips.h"
#include "ui/framework/ITargetArrow.h"
#include "ui/framework/IUIPrompt.h"
#include "ui/framework/UIDamageScreen.h"
#include "ui/framework/UITextInfo.h"
#include "ui/framework/UITextTishi.h"

namespace game::test {
namespace {

class UIOverlaysTest : public UiFixture {
public:
    // Puts the row of the default screen first and moves the extra rows in behind it, so a test
    // names only the screens it adds.
    UIManager& Lobby(std::vector<UIScreenEntry> more = {}) {
        std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
        for (auto& e : more) table.push_back(std::move(e));
        return Build(UIType::UIMain, std::move(table));
    }
};

TEST_F(UIOverlaysTest, VeilHasNoCounterSoOneHideEndsTwoShows) {
    UIManager& m = Lobby();
    engine::SceneObject& veil = *m.uitransition;
    EXPECT_FALSE(veil.activeSelf());  // hidden when the manager wakes
    m.ShowUITransition(true, "wait");
    EXPECT_TRUE(veil.activeSelf());
    for (engine::Transform* child : veil.transform().children()) EXPECT_TRUE(child->gameObject().activeSelf());
    // The flag decides about the veil's children: true switches them on, false switches them off
    // again although the veil was already up.
    m.ShowUITransition(false, "");
    for (engine::Transform* child : veil.transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
    // Two shows came before this single hide. A veil that counted its shows would still be up
    // afterwards.
    m.HideUITransition();
    EXPECT_FALSE(veil.activeSelf());
}

TEST_F(UIOverlaysTest, VeilLabelsTakeTheText) {
    UIManager& m = Lobby();
    // The label joins the veil only after the manager has woken, so the text must reach labels
    // found at the time of the show, not a list gathered on waking.
    engine::SceneObject* label = engine::SceneObject::CreateChild("label", m.uitransition->transform());
    auto* text = label->AddComponent<engine::Text>();
    m.ShowUITransition(true, "loading");
    EXPECT_EQ(text->text(), "loading");
}

TEST_F(UIOverlaysTest, ToastRunsItsTimelineInRealTimeAlsoAtTimeScaleZero) {
    UIManager& m = Lobby();
    // At scale zero game time stands still, so every step of the timeline below must come from
    // real time.
    SetGameTimeScale(0);
    m.PushUITextTiShi("saved");
    ASSERT_EQ(m.uipara->transform().childCount(), 2);
    engine::SceneObject* toast = &m.uipara->transform().GetChild(1)->gameObject();
    // The Ref turns false once the object is destroyed. The plain pointers would dangle by then,
    // so the last two checks go through the Ref alone.
    engine::Ref<engine::SceneObject> ref(toast);
    UITextTishi* tishi = toast->GetComponent<UITextTishi>();
    ASSERT_NE(tishi, nullptr);
    engine::Text* label = tishi->tishitext.Get();
    EXPECT_EQ(label->text(), "saved");
    float y0 = toast->transform().localPosition().y;
    // For the first 0.95 s the toast only stands: same height, full alpha.
    Run(0.95f);
    EXPECT_FLOAT_EQ(toast->transform().localPosition().y, y0);
    EXPECT_FLOAT_EQ(label->color().a, 1);
    Run(0.3f);  // 1.25 s: rising and fading
    float y = toast->transform().localPosition().y;
    EXPECT_GT(y, y0);
    // The whole rise is 200 units, so part of the way through the height must lie strictly between
    // y0 and y0 + 200, just as alpha lies between 1 and 0.
    EXPECT_LT(y, y0 + 200);
    EXPECT_GT(label->color().a, 0);
    EXPECT_LT(label->color().a, 1);
    Run(0.4f);  // 1.65 s: done moving, still there
    EXPECT_FLOAT_EQ(toast->transform().localPosition().y, y0 + 200);
    EXPECT_FLOAT_EQ(label->color().a, 0);
    EXPECT_FLOAT_EQ(toast->GetComponent<engine::UIImage>()->color().a, 0);
    Run(0.25f);  // 1.9 s
    EXPECT_TRUE(ref);
    // The steps so far add up to 0.95 + 0.3 + 0.4 + 0.25 = 1.9 s with the faded toast still alive.
    // Its removal must therefore fall between 1.9 and 2.05 s.
    Run(0.15f);  // 2.05 s
    EXPECT_FALSE(ref);
}

TEST_F(UIOverlaysTest, HintPanelSlidesInFromHideposAndASecondHintStartsOver) {
    UIManager& m = Lobby();
    UITextInfo& hint = *m.textinfor;
    // Reads the position anew on each call, because the slide keeps moving the panel between
    // checks.
    auto anchored = [&] { return engine::RectTransform::Of(hint.gameObject()).anchoredPosition3D(); };
    ExpectPos(anchored(), hint.hidepos);
    SetGameTimeScale(0);  // the slide counts real time
    hint.ShowTextInfor(nullptr, "first");
    // A null picture falls back to the panel's default one; the second hint below brings its own
    // picture and must replace it.
    EXPECT_EQ(hint.icon->sprite(), hint.defaultpic);
    EXPECT_EQ(hint.infor->text(), "first");
    Run(0.25f);
    engine::Vector3 mid = anchored();
    // Only a change from hidepos is asked for here, so the test does not depend on the easing of
    // the slide.
    EXPECT_NE(mid.y, hint.hidepos.y);
    auto picture = std::make_shared<engine::Image>();
    hint.ShowTextInfor(picture, "second");
    EXPECT_EQ(hint.icon->sprite(), picture);
    ExpectPos(anchored(), hint.hidepos);  // the first slide was completed, the new one starts over
    // Counted from the second hint, 0.55 s is enough for a complete slide.
    Run(0.55f);
    ExpectPos(anchored(), hint.showpos);
    // Hiding has no slide: the panel is back at hidepos with no Run in between. It is hidden by
    // position alone, and its object stays active.
    hint.HideTextInfor();
    ExpectPos(anchored(), hint.hidepos);
    EXPECT_TRUE(hint.gameObject().activeSelf());
}

TEST_F(UIOverlaysTest, HintPanelInvokeHideCountsGameTime) {
    UIManager& m = Lobby();
    UITextInfo& hint = *m.textinfor;
    hint.ShowTextInfor(nullptr, "x");
    hint.InvokeHide(1);
    SetGameTimeScale(0);
    // Two real seconds pass but no game time. The slide still finishes at showpos, while the
    // one-second delay of InvokeHide has not moved on at all.
    Run(2);
    ExpectPos(engine::RectTransform::Of(hint.gameObject()).anchoredPosition3D(), hint.showpos);
    SetGameTimeScale(1);
    // With the scale back at 1 the delay runs from its beginning, and 1.1 s carries it past the
    // requested second.
    Run(1.1f);
    ExpectPos(engine::RectTransform::Of(hint.gameObject()).anchoredPosition3D(), hint.hidepos);
}

TEST_F(UIOverlaysTest, OpeningAScreenHidesTheHintPanel) {
    UIManager& m = Lobby({Entry(UIType::UISetting)});
    m.textinfor->ShowTextInfor(nullptr, "x");
    // A slide begins at hidepos, so without this wait the check below could pass even if opening
    // the screen hid nothing.
    Run(0.6f);
    Open(UIType::UISetting);
    ExpectPos(engine::RectTransform::Of(m.textinfor->gameObject()).anchoredPosition3D(), m.textinfor->hidepos);
}

// --- Arrows ---

class FakeArrow : public engine::Component, public ITargetArrow {
public:
    // Keeps only the latest call. A second SetArrow would overwrite the target, which is how the
    // tests notice that an arrow in use was aimed again.
    void SetArrow(engine::Ref<engine::SceneObject> h, engine::Ref<engine::SceneObject> t, ArrowType type) override {
        hero = h;
        target = t;
        kind = type;
    }
    engine::Ref<engine::SceneObject> hero, target;
    ArrowType kind = ArrowType::TargetArr;
};

// Builds the arrow under the given parent, or at the scene's root when the parent is null; the
// goal arrow test expects the root.
UITemplate ArrowTemplate() {
    return [](engine::Transform* parent) {
        engine::SceneObject* obj = parent ? engine::SceneObject::CreateChild("arrow", *parent)
                                          : engine::SceneObject::Create("arrow");
        obj->AddComponent<FakeArrow>();
        return obj;
    };
}

TEST_F(UIOverlaysTest, GoalArrowIsMadeOnceAndHintsUntilTheMoveLessonIsDone) {
    // State 0 leaves the move lesson open, so the hint is due; state 1 marks it done, so no hint
    // text may appear.
    for (int moveState : {0, 1}) {
        SCOPED_TRACE(moveState);
        Clean();
        {
            engine::LogCapture quiet;  // the sign-in's configuration tables are not needed here
            // Stored before SetTargetArr runs, because that call decides by this state whether to
            // give the hint.
            PrefileData::LoadPrefileData("player")->SetTutorialStepState(TutorialStep::Move, moveState, false);
        }
        UseTexts(LangText::en, {{16034, "walk to the door"}});
        // The template has to be in targetarr before the first arrow is requested; without one the
        // manager logs and makes nothing.
        UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain)}, [](UIManager& mm) { mm.targetarr = ArrowTemplate(); });
        engine::Ref<engine::SceneObject> hero = engine::SceneObject::Create("hero");
        engine::Ref<engine::SceneObject> door = engine::SceneObject::Create("door");
        m.SetTargetArr(hero, door);
        engine::Ref<engine::SceneObject> arrow = m.targetArrow();
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->transform().parent(), nullptr);  // at the scene's root
        FakeArrow* fa = arrow->GetComponent<FakeArrow>();
        EXPECT_EQ(fa->target, door);
        EXPECT_EQ(fa->kind, ArrowType::TargetArr);
        // A different target on purpose: while the arrow exists, a further request must neither
        // make a second one nor aim the first anew, so the door remains the target.
        m.SetTargetArr(hero, hero);
        EXPECT_EQ(m.targetArrow(), arrow);
        EXPECT_EQ(fa->target, door);
        UITextInfo& hint = *m.textinfor;
        if (moveState == 0) {
            EXPECT_EQ(hint.infor->text(), "walk to the door");
            // The hint also changes where the panel slides to, not just its text.
            ExpectPos(hint.showpos, {0, 110, 0});
        } else {
            EXPECT_EQ(hint.infor->text(), "");
        }
        m.DeStroyTargetArr();
        // Both ends are checked: the object itself is gone, and the manager no longer hands out a
        // reference to it.
        EXPECT_FALSE(arrow);
        EXPECT_FALSE(m.targetArrow());
    }
}

TEST_F(UIOverlaysTest, MonsterArrowKeepsItsTargetUntilItIsSpent) {
    // Goal and monster arrows share the one targetarr template; the type passed to SetArrow tells
    // them apart.
    UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain)}, [](UIManager& mm) { mm.targetarr = ArrowTemplate(); });
    engine::Ref<engine::SceneObject> hero = engine::SceneObject::Create("hero");
    engine::Ref<engine::SceneObject> first = engine::SceneObject::Create("m1");
    engine::Ref<engine::SceneObject> second = engine::SceneObject::Create("m2");
    m.SetMonsterArr(hero, first);
    engine::Ref<engine::SceneObject> arrow = m.monsterArrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetComponent<FakeArrow>()->kind, ArrowType::MonsterArr);
    // The arrow still carries its component and counts as in use, so this request is ignored and
    // the first monster stays the target.
    m.SetMonsterArr(hero, second);
    EXPECT_EQ(m.monsterArrow(), arrow);
    EXPECT_EQ(arrow->GetComponent<FakeArrow>()->target, first);
    // The arrow lost its target and dropped its component: the next request replaces it.
    engine::Destroy(arrow->GetComponent<FakeArrow>());
    // The same request as before now succeeds. An arrow object without its component counts as
    // spent, so the manager destroys it and makes a new one aimed at the second monster.
    m.SetMonsterArr(hero, second);
    EXPECT_FALSE(arrow);
    ASSERT_TRUE(m.monsterArrow());
    EXPECT_EQ(m.monsterArrow()->GetComponent<FakeArrow>()->target, second);
}

TEST_F(UIOverlaysTest, ArrowsWithoutTemplateLogAndMakeNothing) {
    UIManager& m = Lobby();
    engine::LogCapture log;
    m.SetTargetArr({}, {});
    m.SetMonsterArr({}, {});
    EXPECT_FALSE(m.targetArrow());
    EXPECT_FALSE(m.monsterArrow());
    EXPECT_TRUE(log.Contains("no template for the goal arrow"));
}

// --- Tips, message box ---

class FakeHud : public TestScreen, public IHudTips {
public:
    // Records the type of every tip, but a payload only when it holds an int. The pointer form of
    // any_cast gives null for another type instead of throwing, so types can be longer than items:
    // an item tip of 7 and a level tip leave two types and one item.
    void AddTip(const std::any& obj, TipType type) override {
        types.push_back(type);
        if (const int* v = std::any_cast<int>(&obj)) items.push_back(*v);
    }
    std::vector<TipType> types;
    std::vector<int> items;
};

UITemplate HudTemplate() {
    return [](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "hud");
        root->AddComponent<FakeHud>();
        return root;
    };
}

TEST_F(UIOverlaysTest, TipsReachTheRunHudOnlyWhenItIsUp) {
    UIManager& level = Build(UIType::UIGamePlay, {UIScreenEntry{UIType::UIGamePlay, false, HudTemplate()}});
    level.AddTip(std::any(7), TipType::Item);
    // The first pair of parentheses fetches the hook, the second calls it. The tip reaches the HUD
    // without a direct AddTip, so the manager must have connected itself to the hook.
    GameData::LevelTipHook()();  // the run data announcing a run level gained
    FakeHud* hud = level.GetMainUIRes().uiobj->GetComponent<FakeHud>();
    EXPECT_EQ(hud->types, (std::vector<TipType>{TipType::Item, TipType::Level}));
    EXPECT_EQ(hud->items, (std::vector<int>{7}));
    // A lobby whose default screen happens to take tips is not the HUD.
    Clean();
    // The same HUD component under another screen type: it could take the tip, so an empty list
    // shows that the screen type decides.
    UIManager& lobby = Build(UIType::UIMain, {UIScreenEntry{UIType::UIMain, false, HudTemplate()}});
    lobby.AddTip(std::any(7), TipType::Item);
    EXPECT_TRUE(lobby.GetMainUIRes().uiobj->GetComponent<FakeHud>()->types.empty());
}

class FakePrompt : public TestScreen, public IUIPrompt {
public:
    void SetDesText(const std::string& text) override { des = text; }
    std::string des;
};

UITemplate PromptTemplate() {
    return [](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "prompt");
        root->AddComponent<FakePrompt>();
        return root;
    };
}

TEST_F(UIOverlaysTest, NetworkErrorFillsTheMessageBoxOnlyWhenItOpened) {
    UseTexts(LangText::en, {{10031, "no network"}});
    // Both screens carry a prompt component, so the type of the top screen is checked before its
    // text is read.
    UIManager& m = Build(UIType::UIMain, {UIScreenEntry{UIType::UIMain, false, PromptTemplate()},
                                          UIScreenEntry{UIType::UIPrompt, false, PromptTemplate()}});
    m.NetworkErrorWindow();
    ASSERT_EQ(m.GetTopUIRes().uitype, UIType::UIPrompt);
    EXPECT_EQ(m.GetTopUIRes().uiobj->GetComponent<FakePrompt>()->des, "no network");
    // Without a message box in the table the screen on top is left alone.
    Clean();
    UseTexts(LangText::en, {{10031, "no network"}});
    // The lobby screen could accept the text too. Had the manager written to whatever is on top
    // without checking that the box opened, the last check would find the message there.
    UIManager& lobby = Build(UIType::UIMain, {UIScreenEntry{UIType::UIMain, false, PromptTemplate()}});
    engine::LogCapture log;
    lobby.NetworkErrorWindow();
    EXPECT_TRUE(log.Contains("network error box did not open"));
    EXPECT_EQ(lobby.GetMainUIRes().uiobj->GetComponent<FakePrompt>()->des, "");
}

// --- Damage flash ---

TEST_F(UIOverlaysTest, DamageFlashPulsesForOneSecondAndAHitRestartsIt) {
    UIManager& m = Lobby();
    UIDamageScreen& flash = *m.uidamageScreen;
    engine::Graphic& image = *flash.gameObject().GetComponent<engine::Graphic>();
    EXPECT_FALSE(flash.gameObject().activeSelf());  // off when the manager wakes
    SetGameTimeScale(0);
    m.DamageScreen();
    EXPECT_TRUE(flash.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(image.color().a, 1);
    // One pass takes 0.2 s and brings alpha from 1 down to about 0.5; the next pass brings it back
    // up.
    Run(0.2f);
    EXPECT_NEAR(image.color().a, 0.5f, 0.02f);
    Run(0.3f);  // half way through the third pass
    // At 0.5 s the third pass is going down again. Being clearly below 1 here matters, since it
    // makes the alpha of 1 after the next hit proof of a restart.
    EXPECT_LT(image.color().a, 0.9f);
    m.DamageScreen();
    EXPECT_TRUE(flash.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(image.color().a, 1);
    // This is 1.4 s after the first hit but only 0.9 s after the second, so the end of the first
    // flash must not switch off the restarted one.
    Run(0.9f);
    EXPECT_TRUE(flash.gameObject().activeSelf());  // the restart runs its full second
    Run(0.15f);
    EXPECT_FALSE(flash.gameObject().activeSelf());
    // Five passes of 0.2 s fill the second, and the fifth is a downward one, so the flash ends at
    // 0.5.
    EXPECT_FLOAT_EQ(image.color().a, 0.5f);
}

TEST_F(UIOverlaysTest, ServicesWithoutTheirSceneObjectsDoNothing) {
    engine::SceneObject* obj = engine::SceneObject::Create("UIManager");
    // Added to an empty object, this manager has no veil, toast template, flash or font materials.
    // Each call below has to cope with that, and some must leave a log message.
    auto* m = obj->AddComponent<UIManager>();
    engine::LogCapture log;
    m->DamageScreen();
    m->AddTip({}, TipType::Level);
    m->HideUITransition();
    m->ShowUITransition(false, "");
    m->PushUITextTiShi("x");
    engine::Text* label = engine::SceneObject::Create("l")->AddComponent<engine::Text>();
    m->ApplyFontMaterial(*label, 3);
    EXPECT_TRUE(log.Contains("no transition veil"));
    EXPECT_TRUE(log.Contains("no template for the toast"));
    EXPECT_TRUE(log.Contains("no font material 3"));
    // Index 3 was out of range while the list was empty. Four entries make it the last valid one,
    // and the same call now colours the label.
    m->fontmaterials.resize(4);
    m->fontmaterials[3].color = {0, 1, 0, 1};
    m->ApplyFontMaterial(*label, 3);
    EXPECT_FLOAT_EQ(label->color().g, 1);
    EXPECT_FLOAT_EQ(label->color().r, 0);
}

}  // namespace
}  // namespace game::test

/*
 * Drives the small interface widgets one at a time: language labels and pictures, the rising gain
 * number, the press effect, the safe area, the frame-rate readout and the sound player. Each test
 * builds a few scene objects, steps frames through the fixture or advances the animator by hand,
 * then reads the widget's visible result. Several trees are built inactive, because activation is
 * what starts those widgets and their fields must be set by then. The fixture supplies a fresh
 * world, clocks, texts and hooks, so no test depends on another.
 */
#include <google/protobuf/text_format.h>

#include "AnimatorControllerData.pb.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UIAddNumAnimation.h"
#include "ui/framework/UIFps.h"
#include "ui/framework/UILocalization.h"
#include "ui/framework/UILocalizationImage.h"
#include "ui/framework/UIPlaySoundMusic.h"
#include "ui/framework/UIPressEffect.h"
#include "ui/framework/UISafeArea.h"
#include "ui/framework/UIText.h"

namespace game::test {
namespace {

using UIWidgetsTest = UiFixture;

TEST_F(UIWidgetsTest, LocalisedLabelsAndImagesFollowTheLanguage) {
    // WriteTexts only stores the Chinese file, while UseTexts also makes its language current, so
    // the screen starts in English with Chinese ready to switch to.
    WriteTexts(LangText::cn, {{5, "开始"}});
    UseTexts(LangText::en, {{5, "Start"}});
    TextData& texts = TextData::GetIns();
    auto own = std::make_shared<engine::Image>();
    auto cnPic = std::make_shared<engine::Image>();

    engine::SceneObject* root = engine::SceneObject::Create("screen");
    // Kept inactive until the label, the sprite and the picture list are in place, so the widgets
    // first run with everything they read.
    root->SetActive(false);
    engine::SceneObject* labelObj = engine::SceneObject::CreateChild("label", root->transform());
    auto* label = labelObj->AddComponent<engine::Text>();
    labelObj->AddComponent<UIText>(5);
    engine::SceneObject* bare = engine::SceneObject::CreateChild("bare", root->transform());
    bare->AddComponent<UIText>(5);  // no label: left alone
    engine::SceneObject* imageObj = engine::SceneObject::CreateChild("image", root->transform());
    auto* image = imageObj->AddComponent<engine::UIImage>();
    image->SetSprite(own);
    // Only Chinese has an entry. English therefore falls back to the image's own sprite, and
    // asking for the tw picture gives null.
    imageObj->AddComponent<UILocalizationImage>(std::vector<LangPic>{{LangText::cn, cnPic}});
    root->SetActive(true);

    EXPECT_EQ(label->text(), "Start");
    EXPECT_EQ(image->sprite(), own);  // no English picture: keeps its own
    texts.SetLang(LangText::cn);
    // Refresh takes the root of a screen and brings the widgets below it up to the language set
    // just before.
    UILocalization::Refresh(*root);
    EXPECT_EQ(label->text(), "开始");
    EXPECT_EQ(image->sprite(), cnPic);
    texts.SetLang(LangText::en);
    UILocalization::Refresh(*root);
    // The sprite was replaced by cnPic in between, so the widget has to remember the one it
    // started with to give it back.
    EXPECT_EQ(image->sprite(), own);
    EXPECT_EQ(imageObj->GetComponent<UILocalizationImage>()->GetLangPic(LangText::tw), nullptr);
}

TEST_F(UIWidgetsTest, GainNumberRisesAndFadesInRealTimeAndGoesWhenDisabled) {
    engine::SceneObject* obj = engine::SceneObject::Create("gain");
    obj->SetActive(false);
    engine::SceneObject* labelObj = engine::SceneObject::CreateChild("num", obj->transform());
    auto* label = labelObj->AddComponent<engine::Text>();
    labelObj->transform().SetLocalPosition({5, 5, 0});
    auto* gain = obj->AddComponent<UIAddNumAnimation>();
    gain->numtext = label;
    gain->SetNumText(25);
    EXPECT_EQ(label->text(), "+25");
    // A new time scale applies from the next frame, so a frame runs after setting 0 to have game
    // time stopped before the animation starts.
    Frame();
    SetGameTimeScale(0);
    Frame();
    obj->SetActive(true);
    // Enabling puts the label at the start of its path at once, whatever position it had, here (5,
    // 5, 0).
    ExpectPos(labelObj->transform().localPosition(), engine::Vector3::zero());
    EXPECT_FLOAT_EQ(label->color().a, 1);
    // 0.6 s is 36 frames of 1/60 s. With the time scale at 0, the rise to 50 and the fade to 0 can
    // only come from real time.
    Run(0.6f);
    ExpectPos(labelObj->transform().localPosition(), {0, 50, 0});
    EXPECT_FLOAT_EQ(label->color().a, 0);
    // Disabling destroys the object, so the outcome is read through a Ref, which turns false, and
    // not through obj.
    engine::Ref<engine::SceneObject> ref(obj);
    obj->SetActive(false);
    EXPECT_FALSE(ref);
}

TEST_F(UIWidgetsTest, PressEffectSetsTheAnimatorTriggers) {
    rec::AnimatorControllerData data;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
      parameters { name: "Pressed" type: TRIGGER }
      parameters { name: "Normal" type: TRIGGER }
      layers { defaultState: "normal"
        states { name: "normal" loop: true
                 transitions { destination: "pressed" conditions { mode: IF parameter: "Pressed" } } }
        states { name: "pressed" loop: true
                 transitions { destination: "normal" conditions { mode: IF parameter: "Normal" } } } })",
                                                              &data));
    engine::SceneObject* obj = engine::SceneObject::Create("button");
    auto* anim = obj->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController::FromRecord(data));
    auto* press = obj->AddComponent<UIPressEffect>();
    engine::PointerEventData ev;
    press->OnPointerDown(ev);
    // The pointer call only sets a trigger; the transition is taken when the animator next
    // advances, so each press or release needs its own step.
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateInfo(0).name, "pressed");
    press->OnPointerUp(ev);
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateInfo(0).name, "normal");
    // Without an animator nothing happens.
    UIPressEffect* bare = engine::SceneObject::Create("plain")->AddComponent<UIPressEffect>();
    bare->OnPointerDown(ev);
}

TEST_F(UIWidgetsTest, SafeAreaWiderThanNineBySixteenBecomesACentredColumn) {
    struct Case {
        const char* name;
        engine::UIRect safe;
        engine::UIRect expected;
    };
    // A column is as wide as height * 9 / 16 and centred on the full width: 2048 gives 1152 and x
    // = (1536 - 1152) / 2 = 192. For 1200 by 1600 it gives 900 and x = 150, without the inset of
    // 40. The two narrow cases are below that limit (2340 would allow 1316.25, 2160 would allow
    // 1215), so they come back unchanged, the notch offset included.
    const Case cases[] = {
        {"3:4 full", {0, 0, 1536, 2048}, {192, 0, 1152, 2048}},
        {"9:19.5 full", {0, 0, 1080, 2340}, {0, 0, 1080, 2340}},
        {"9:19.5 with a notch", {0, 90, 1080, 2160}, {0, 90, 1080, 2160}},
        {"wide with an inset: the inset is dropped", {40, 0, 1200, 1600}, {150, 0, 900, 1600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UIRect r = UISafeArea::ClampToPortrait(c.safe);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST_F(UIWidgetsTest, SafeAreaOfAThreeByFourScreenIsACentredColumnOfTheCanvas) {
    engine::UIScreen::SetSize(1536, 2048);
    UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain)});
    engine::SceneObject* obj = engine::SceneObject::CreateChild("safe", m.uipara->transform());
    auto* safe = obj->AddComponent<UISafeArea>();
    Frame();
    // The rect is laid out in canvas units and is compared with the canvas size, while safeArea
    // stays in screen pixels: 2048 * 9 / 16 = 1152.
    engine::Vector2 canvas = m.uicanvas->size();
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    EXPECT_NEAR(rt.sizeDelta().x, canvas.y * 9 / 16, 1e-2f);
    EXPECT_NEAR(rt.sizeDelta().y, canvas.y, 1e-2f);
    EXPECT_NEAR(rt.anchoredPosition().x, canvas.x / 2, 1e-2f);  // centred
    EXPECT_NEAR(rt.anchoredPosition().y, canvas.y / 2, 1e-2f);
    EXPECT_FLOAT_EQ(safe->safeArea.width, 1152);
    EXPECT_EQ(rt.anchorMin().x, 0);
    EXPECT_EQ(rt.anchorMax().y, 0);
}

TEST_F(UIWidgetsTest, FpsReadoutAveragesRealFramesInHalfSecondWindows) {
    EXPECT_EQ(UIFps::FormatFps(60), "FPS:60.00");
    struct Case {
        const char* name;
        float fps;
        float timeScale;
        const char* text;
        engine::Color color;
    };
    const Case cases[] = {
        {"60 at time scale 1", 60, 1, "FPS:60.00", {0, 1, 0, 1}},
        {"60 at time scale 0", 60, 0, "FPS:60.00", {0, 1, 0, 1}},
        {"22", 22, 1, "FPS:22.00", {1, 0.92f, 0.016f, 1}},
        {"15", 15, 1, "FPS:15.00", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so the readout and the time scale of the previous case are
        // cleared first.
        Clean();
        engine::SceneObject* obj = engine::SceneObject::Create("fps");
        auto* fps = obj->AddComponent<UIFps>();
        SetGameTimeScale(c.timeScale);
        // As many frames as the rate, each 1/fps long, make one second: 22 frames of 1/22 s, for
        // example. The case at time scale 0 must give the same text, which ties the readout to
        // real time.
        for (int i = 0; i < static_cast<int>(c.fps); ++i) Frame(1.0f / c.fps);  // two windows
        EXPECT_EQ(fps->text(), c.text);
        EXPECT_EQ(fps->label()->text(), c.text);
        // Red and green are enough to tell the three colours apart: (0, 1) is green, (1, 0.92)
        // yellow and (1, 0) red.
        EXPECT_FLOAT_EQ(fps->color().r, c.color.r);
        EXPECT_FLOAT_EQ(fps->color().g, c.color.g);
    }
}

TEST_F(UIWidgetsTest, SoundPlayerPlaysItsAwakeSoundOnceOnFirstEnable) {
    std::vector<std::string> sounds, music;
    // The hooks record clip names into the local lists by reference and stay installed until Clean
    // puts the default hooks back.
    UIFrameworkHooks::Get().playSound = [&](std::shared_ptr<const engine::AudioClip> c) { sounds.push_back(c->name()); };
    UIFrameworkHooks::Get().playMusic = [&](std::shared_ptr<const engine::AudioClip> c) { music.push_back(c->name()); };
    engine::SceneObject* obj = engine::SceneObject::Create("chest");
    obj->SetActive(false);
    auto* player = obj->AddComponent<UIPlaySoundMusic>();
    // Set while the object is inactive, since the first enable is the one moment this sound plays;
    // the second enable below adds nothing to the list.
    player->awakesound = engine::AudioClip::Create("open", 1);
    Frame();
    EXPECT_TRUE(sounds.empty());
    obj->SetActive(true);
    Frame();
    obj->SetActive(false);
    obj->SetActive(true);
    Frame();
    EXPECT_EQ(sounds, (std::vector<std::string>{"open"}));
    player->PlayMusic(engine::AudioClip::Create("theme", 10));
    // A null clip must not reach the hook, which reads the clip's name; the count of 1 below shows
    // that it was dropped.
    player->PlaySound(nullptr);
    EXPECT_EQ(music, (std::vector<std::string>{"theme"}));
    EXPECT_EQ(sounds.size(), 1u);
}

}  // namespace
}  // namespace game::test

/*
 * Builds the revive, result, hero level-up, resume and return screens in code and registers a
 * builder for each. A builder makes the root, adds the screen's component, lays out the children
 * and stores those the component has to reach in its fields. Win and loss share ResultTemplate,
 * which also adds the loot reveal and its animation list. Buttons call a method of the screen
 * through an engine::Ref, so a click that finds the screen gone is ignored. RegisterFinishScreens
 * also installs the standard fill for item cells.
 */
#include "ui/run/FinishScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIScreenTemplate.h"
#include "data/texts/TextData.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UIWidgets.h"
#include "ui/run/FinishScreenHooks.h"
#include "ui/run/ScrollingRow.h"
#include "ui/run/UIGameFailure.h"
#include "ui/run/UIGameFinish.h"
#include "ui/run/UIGameFinishAnimation.h"
#include "ui/run/UIHeroLevelUp.h"
#include "ui/run/UILastGame.h"
#include "ui/run/UIReturnGameMain.h"
#include "ui/run/UIRevive.h"

namespace game {
namespace {

using engine::RectTransform;

engine::SceneObject* Child(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size) {
    return UIWidgets::Child(parent, name, pos, size);
}

// For texts that change: the label starts empty and the caller keeps it in a field. Fixed captions
// go straight to UIWidgets::Label with their text.
engine::Text* Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos, int size) {
    return &UIWidgets::Label(parent, name, pos, {400, 40}, "", size);
}

// How a button looks: its colour, icon and caption (a text id; 0 for none).
struct Look {
    engine::Color color;
    const char* icon;
    int textId;
};
const Look kOk{UISkin::kAccent, "ui_ok", 10105};
const Look kClose{UISkin::kCardLight, "ui_close", 10106};
const Look kWatch{UISkin::kGood, "ui_video", 10512};
// No caption, because the price stands in its own label above the button.
const Look kGem{UISkin::kSecondary, "ui_gem", 0};
const Look kContinue{UISkin::kAccent, "ui_continue", 60002};
const Look kGiveUp{UISkin::kCardLight, "ui_close", 60008};
// Same colour and caption as kOk; only the icon differs.
const Look kHome{UISkin::kAccent, "ui_home", 10105};

// The texts the templates show.
constexpr int kResumeQuestionText = 60001;
constexpr int kReturnQuestionText = 60003;
constexpr int kFinishTitleText = 60004;
constexpr int kFailureTitleText = 60005;
constexpr int kLootCaptionText = 60006;
constexpr int kLevelUpTitleText = 60007;
constexpr int kReviveQuestionText = 60009;

// How a result screen tells a win from a loss at a glance: its banner's colour and title.
struct Banner {
    engine::Color color;
    int textId;
};
const Banner kFinishBanner{UISkin::kGood, kFinishTitleText};
const Banner kFailureBanner{UISkin::kDanger, kFailureTitleText};

// The question a dialog asks, over its buttons.
void Question(engine::Transform& parent, int textId, engine::Vector2 pos) {
    UIWidgets::Label(parent, "question", pos, {580, 120}, TextData::GetIns().GetText(textId), 30);
}

// A button that calls fn on the screen while the screen lives.
template <class Screen>
engine::SceneObject* AddButton(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               Screen& screen, void (Screen::*fn)(), const Look& look) {
    engine::Ref<Screen> ref(&screen);
    // Text id 0 stands for no caption, so the text table is not asked for it.
    const std::string caption = look.textId ? TextData::GetIns().GetText(look.textId) : "";
    return &UIWidgets::Button(parent, name, pos, {240, 80}, look.color, look.icon, caption, [ref, fn] {
                if (Screen* s = ref.Get()) (s->*fn)();
            }).gameObject();
}

// Used for both the revive countdown and the experience bar; the returned image goes into the
// screen's field.
engine::UIImage* FilledBar(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    return &UIWidgets::Bar(parent, name, pos, {500, 30}, UISkin::kAccent);
}

// The two ways to revive stand side by side, with the way out below them. Buttons are 240 wide, so
// centres at -160 and 160 leave a gap of 80 between them and stay inside the 640 wide backdrop.
engine::SceneObject* ReviveTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIRevive");
    auto* screen = root->AddComponent<UIRevive>();
    screen->awakesound = UISounds::Get(SoundNames::ReviveTick);
    UIWidgets::Backdrop(*root, {640, 620}, {0, 20});
    engine::Transform& t = root->transform();
    Question(t, kReviveQuestionText, {0, 255});
    screen->timetext = Label(t, "timetext", {0, 165}, 48);
    screen->timebar = FilledBar(t, "timebar", {0, 105});
    screen->gempricetext = Label(t, "gempricetext", {-160, -40}, 28);
    AddButton(t, "gembtn", {-160, -110}, *screen, &UIRevive::GemRevive, kGem);
    AddButton(t, "videobtn", {160, -110}, *screen, &UIRevive::VideoRevive, kWatch);
    // The only button of this screen that is kept in a field; the other two are reached just by
    // their clicks.
    screen->closebtn = AddButton(t, "closebtn", {0, -220}, *screen, &UIRevive::OnClickCloseBtn, kClose);
    return root;
}

// The reveal's loot steps as the screen's animation list: the caption, the loot area and the scroll
// view, each held for the reveal's own delay of that step.
void RevealTimeline(engine::SceneObject& root, const UIGameFinishAnimation& reveal,
                    const std::vector<engine::SceneObject*>& targets) {
    auto* list = root.AddComponent<UIAnimation>();
    // The delays are copied when the screen is built, so a later change to the reveal's own values
    // does not reach this list.
    const float times[] = {reveal.gettxtTime, reveal.itemStartTime, reveal.itemShowTime};
    // Targets and delays are paired by position, and the loop stops at the shorter list. Three
    // targets give steps 0, 1 and 2; a fourth would be dropped, as it has no delay.
    for (size_t i = 0; i < targets.size() && i < std::size(times); ++i)
        list->animationlist.push_back(UIAnimationData{static_cast<int>(i), times[i], UIChangeType::Scale,
                                                      &RectTransform::Of(*targets[i])});
    // Taken from the list as filled, so the length always matches the number of steps.
    list->animationlength = static_cast<int>(list->animationlist.size());
}

// Screen must derive from UIGameResult, since the exit button converts to it, and must have the
// fields set below. Only the component type, the root's name and the banner differ between win and
// loss.
template <class Screen>
engine::SceneObject* ResultTemplate(engine::Transform* parent, const std::string& name, const Banner& banner) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, name);
    auto* screen = root->AddComponent<Screen>();
    UIWidgets::Backdrop(*root, {740, 900});
    engine::Transform& t = root->transform();
    engine::UIImage& band = UIWidgets::Panel(t, "banner", {0, 505}, {740, 100}, UISkin::Part::Card, banner.color);
    // The title is a child of the band, so it moves with it, and it takes the band's colour as its
    // background.
    UIWidgets::Label(band.transform(), "title", {0, 0}, {700, 90}, TextData::GetIns().GetText(banner.textId), 48, banner.color);
    screen->chaptername = Label(t, "chaptername", {0, 380}, 36);
    screen->layerCount = Label(t, "layerCount", {0, 320}, 30);
    screen->leveltext = Label(t, "leveltext", {0, 240}, 30);
    screen->expbar = FilledBar(t, "expbar", {0, 190});
    engine::SceneObject* caption =
        &UIWidgets::Label(t, "gettextobj", {0, 100}, {400, 40}, TextData::GetIns().GetText(kLootCaptionText), 28).gameObject();
    // The caption starts hidden. The screen and the reveal both receive this same object, so a
    // change made through one is seen by the other.
    caption->SetActive(false);
    screen->gettextobj = caption;
    // A long loot list scrolls sideways inside the panel.
    ScrollingRow::Parts loot = ScrollingRow::Build(t, "scrollect", "rewardcontent", {0, -60}, {700, 260}, 12);
    // The screen keeps both parts of the row: the window of 700 by 260 and the content that
    // scrolls inside it.
    screen->scrollect = loot.window;
    screen->rewardcontent = loot.content;
    // AddButton deduces Screen from the object and from the method, and the two must agree.
    // OnClickExitBtn is a method of the base UIGameResult, so the object is passed as that base;
    // without the cast this would not compile.
    AddButton(t, "exitbtn", {0, -330}, static_cast<UIGameResult&>(*screen), &UIGameResult::OnClickExitBtn, kOk);
    // The reveal sits on the same root as the screen, which reaches it through uigamefinishani.
    auto* reveal = root->AddComponent<UIGameFinishAnimation>();
    reveal->awakesound = UISounds::Get(SoundNames::Reward);
    reveal->gettext = caption;
    screen->uigamefinishani = reveal;
    // The order must match the delays in RevealTimeline: the caption goes with gettxtTime, the
    // content with itemStartTime and the window with itemShowTime. The reveal has to exist by now,
    // because the delays are read from it.
    RevealTimeline(*root, *reveal, {caption, loot.content, loot.window});
    return root;
}

// Only the title has its text from the start. The level label is empty and the content area has no
// children yet; both are handed to UIHeroLevelUp through its fields.
engine::SceneObject* HeroLevelUpTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIHeroLevelUp");
    auto* popup = root->AddComponent<UIHeroLevelUp>();
    popup->awakesound = UISounds::Get(SoundNames::LevelUp);
    UIWidgets::Backdrop(*root, {640, 640});
    engine::Transform& t = root->transform();
    UIWidgets::Label(t, "title", {0, 270}, {580, 50}, TextData::GetIns().GetText(kLevelUpTitleText), 36);
    popup->leveltext = Label(t, "leveltext", {0, 200}, 48);
    popup->content = Child(t, "content", {0, 0}, {600, 200});
    popup->exitbtn = AddButton(t, "exitbtn", {0, -260}, *popup, &UIHeroLevelUp::OnClickExitBtn, kOk);
    return root;
}

// The question is fixed and no child is stored in a field, so UILastGame is connected to this
// layout only by the two button methods.
engine::SceneObject* LastGameTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UILastGame");
    auto* screen = root->AddComponent<UILastGame>();
    UIWidgets::Backdrop(*root, {640, 320}, {0, -60});
    Question(root->transform(), kResumeQuestionText, {0, 20});
    AddButton(root->transform(), "continuebtn", {160, -100}, *screen, &UILastGame::OnContinueBtnClick, kContinue);
    AddButton(root->transform(), "notcontinuebtn", {-160, -100}, *screen, &UILastGame::OnNotContinueBtnClick, kGiveUp);
    return root;
}

// Laid out like the resume dialog, with the button that leaves on the right and the one that stays
// on the left.
engine::SceneObject* ReturnGameMainTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIReturnGameMain");
    auto* screen = root->AddComponent<UIReturnGameMain>();
    UIWidgets::Backdrop(*root, {640, 320}, {0, -60});
    Question(root->transform(), kReturnQuestionText, {0, 20});
    AddButton(root->transform(), "ReturnLobbyButton", {160, -100}, *screen, &UIReturnGameMain::OnClickReturnGamemainBtn, kHome);
    // For the types to agree in AddButton, CloseUI must be declared in UIReturnGameMain itself;
    // one inherited from a base would need a cast, as in ResultTemplate.
    AddButton(root->transform(), "ReturnStayButton", {-160, -100}, *screen, &UIReturnGameMain::CloseUI, kClose);
    return root;
}

}  // namespace

// Registers the component types by name, then one builder for each screen type. A new screen of
// this group needs an entry in both lists.
void RegisterFinishScreens() {
    engine::ComponentRegistry::Register<UIRevive>("UIRevive");
    engine::ComponentRegistry::Register<UIGameFinish>("UIGameFinish");
    engine::ComponentRegistry::Register<UIGameFailure>("UIGameFailure");
    engine::ComponentRegistry::Register<UIGameFinishAnimation>("UIGameFinishAnimation");
    engine::ComponentRegistry::Register<UIHeroLevelUp>("UIHeroLevelUp");
    engine::ComponentRegistry::Register<UILastGame>("UILastGame");
    engine::ComponentRegistry::Register<UIReturnGameMain>("UIReturnGameMain");
    UITemplates::Register(UIType::UIRevive, ReviveTemplate);
    // A builder receives only the parent, so small lambdas add the name and the banner that
    // ResultTemplate also needs. The banners are constants of this namespace, so nothing has to be
    // captured.
    UITemplates::Register(UIType::UIGameFinish, [](engine::Transform* p) {
        return ResultTemplate<UIGameFinish>(p, "UIGameFinish", kFinishBanner);
    });
    UITemplates::Register(UIType::UIGameFailure, [](engine::Transform* p) {
        return ResultTemplate<UIGameFailure>(p, "UIGameFailure", kFailureBanner);
    });
    UITemplates::Register(UIType::UIHeroLevelUp, HeroLevelUpTemplate);
    UITemplates::Register(UIType::UILastGame, LastGameTemplate);
    UITemplates::Register(UIType::UIReturnGameMain, ReturnGameMainTemplate);
    // Replaces a fill that was set earlier, so a different one must be installed after this call.
    // The clearTutorial hook is left as it is.
    FinishScreenHooks::Get().fillItemCell = FinishScreenHooks::FillItemBox;
}

}  // namespace game

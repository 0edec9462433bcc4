/*
 * Builds the buff screens as object trees in code and registers a builder for each. When a builder
 * runs, it makes the root, adds the screen's component and stores the labels, reels and buttons it
 * creates in that component's fields. A child that a component must reach therefore has to be put
 * in its field here. Click handlers hold an engine::Ref and fetch the component at click time, so
 * a click that finds it gone does nothing. Registration also connects the reels' loop sound to the
 * sound service through BuffScreenHooks.
 */
#include "ui/run/BuffScreens.h"

#include <memory>
#include <string>
#include <utility>

#include "core/GameSound.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "data/texts/TextData.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UIWidgets.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIBuffInfo.h"
#include "ui/run/UIChooseBuff.h"

namespace game {
namespace {

using engine::RectTransform;

// The titles of the level-up choice and of the chapter's start choice.
constexpr int kLevelUpTitle = 17225;
constexpr int kPickTitle = 16031;

// Starts without text. Labels on a reel pass the card colour as background, because the default is
// the panel's.
engine::Text* Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos, int size,
                    engine::Color background = UISkin::kPanel) {
    return &UIWidgets::Label(parent, name, pos, {300, 40}, "", size, background);
}

// A textId of 0 makes a button without a caption and does not ask the text table.
engine::Button* AddButton(engine::Transform& parent, const std::string& name, engine::Vector2 pos, engine::Color c,
                          const char* icon, int textId) {
    return &UIWidgets::Button(parent, name, pos, {240, 80}, c, icon, textId ? TextData::GetIns().GetText(textId) : "");
}

// The reel's face: a card that lifts while pressed; its labels wrap inside it.
engine::Button* AddCard(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    engine::Button& button = UIWidgets::Button(parent, name, pos, {220, 360}, UISkin::kCard, "", "");
    // The button's own image is dressed again as a card; a button without an image keeps the look
    // it was made with.
    if (auto* image = button.gameObject().GetComponent<engine::UIImage>()) UISkin::Dress(*image, UISkin::Part::Card, UISkin::kCard);
    return &button;
}

// A reel: the tap area, a strip (a scroll view whose content holds the icon template) and the
// name and description labels.
UIBuffChoosBtn* AddReel(engine::Transform& parent, UIChooseBuff& screen, int index, float x,
                        const std::shared_ptr<const engine::AudioClip>& loop) {
    // The index only names the object, "reel0" for the first. The reel component sits on the
    // button's own object, which makes the whole card the tap area.
    engine::Button* button = AddCard(parent, "reel" + std::to_string(index), {x, 0});
    engine::SceneObject& obj = button->gameObject();
    auto* reel = obj.AddComponent<UIBuffChoosBtn>();
    reel->stopsound = UISounds::Get(SoundNames::ReelStop);
    reel->chooseBuff = &screen;
    engine::SceneObject* view = UIScreenTemplate::CreateChild(obj.transform(), "scroll");
    RectTransform::Of(*view).SetSizeDelta({160, 160});
    RectTransform::Of(*view).SetAnchoredPosition({0, 60});
    view->AddComponent<engine::RectMask2D>();  // one strip entry shows at a time
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::SceneObject* content = UIScreenTemplate::CreateChild(view->transform(), "content");
    scroll->SetContent(&RectTransform::Of(*content));
    reel->scrollect = scroll;
    reel->awakesound = loop;
    engine::SceneObject* tmpl = UIScreenTemplate::CreateChild(content->transform(), "icon");
    // A 140 entry in the 160 window leaves 10 on each side when it is centred.
    RectTransform::Of(*tmpl).SetSizeDelta({140, 140});
    reel->icon = tmpl->AddComponent<engine::UIImage>();
    reel->buffname = Label(obj.transform(), "buffname", {0, -60}, 28, UISkin::kCard);
    reel->buffname->SetFontStyle(engine::Text::FontStyle::Bold);
    reel->buffdes = Label(obj.transform(), "buffdes", {0, -125}, 22, UISkin::kCard);
    // Label makes each label 300 wide, more than the card's 220, so the description is cut to 200
    // by 80 to wrap inside the card.
    RectTransform::Of(reel->buffdes->gameObject()).SetSizeDelta({200, 80});
    reel->buffdes->SetColor(UISkin::kSoftText);
    engine::Ref<UIBuffChoosBtn> ref(reel);
    button->onClick().AddListener([ref] {
        if (UIBuffChoosBtn* r = ref.Get()) r->OnChooseClick();
    });
    return reel;
}

// Returns a builder for one of the two choice screens, which share UIChooseBuff. The arguments are
// captured by value, because the builder runs after this call has returned, and the title text is
// looked up each time a screen is built.
UITemplate ChooseTemplate(int reels, bool reroll, int titleId) {
    return [reels, reroll, titleId](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, reroll ? "UIChooseBuff" : "UIStartBuff");
        auto* screen = root->AddComponent<UIChooseBuff>();
        // Each reel takes 260 and the margins 60 together: three reels give a board 840 wide, two
        // give 580.
        UIWidgets::Backdrop(*root, {reels * 260.0f + 60, 860}, {0, 20});
        engine::Text& title = UIWidgets::Label(root->transform(), "boardName", {0, 400}, {reels * 260.0f, 56},
                                               TextData::GetIns().GetText(titleId), 40);
        title.SetFontStyle(engine::Text::FontStyle::Bold);
        screen->boardNameObj = &title.gameObject();
        screen->level = Label(root->transform(), "level", {0, 330}, 32);
        engine::SceneObject* tut = UIScreenTemplate::CreateChild(root->transform(), "tutorial");
        RectTransform::Of(*tut).SetSizeDelta({800, 400});
        screen->tutorial = &RectTransform::Of(*tut);
        float step = 260;
        // Centres the row around 0: three reels stand at -260, 0 and 260, two at -130 and 130.
        float first = -step * static_cast<float>(reels - 1) / 2;
        // Looked up once per screen and shared by its reels.
        const std::shared_ptr<const engine::AudioClip> loop = UISounds::Get(SoundNames::ReelLoop);
        // Reels are added from left to right, so the index in the list matches both the object's
        // name and its place on the board.
        for (int i = 0; i < reels; ++i)
            screen->uIBuffChoosBtns.emplace_back(
                AddReel(root->transform(), *screen, i, first + step * static_cast<float>(i), loop));
        // Both kinds of lower button share place, colour and caption; only the name, the icon and
        // the handler differ.
        engine::Button* video = reroll ? AddButton(root->transform(), "videoBtn", {0, -330}, UISkin::kGood, "ui_refresh", 10512)
                                       : AddButton(root->transform(), "chooseAllBtn", {0, -330}, UISkin::kGood, "ui_all", 10512);
        engine::Ref<UIChooseBuff> ref(screen);
        // Only the re-roll screen gets its videoBtn set. On the start screen the field keeps its
        // initial value, so code that uses it must allow for that.
        if (reroll) {
            screen->videoBtn = &video->gameObject();
            video->onClick().AddListener([ref] {
                if (UIChooseBuff* s = ref.Get()) s->OnChangeBtn();
            });
        } else {
            video->onClick().AddListener([ref] {
                if (UIChooseBuff* s = ref.Get()) s->OnClickChooseAllBuffBtn();
            });
        }
        return root;
    };
}

// Builds the detail popup around its close button. The icon and both labels start without content
// and are handed to UIBuffInfo through its fields.
engine::SceneObject* InfoTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIBuffInfo");
    auto* info = root->AddComponent<UIBuffInfo>();
    UIWidgets::Backdrop(*root, {520, 520}, {0, 20});
    engine::SceneObject* iconObj = UIScreenTemplate::CreateChild(root->transform(), "icon");
    RectTransform::Of(*iconObj).SetSizeDelta({140, 140});
    RectTransform::Of(*iconObj).SetAnchoredPosition({0, 120});
    info->icon = iconObj->AddComponent<engine::UIImage>();
    info->buffname = Label(root->transform(), "buffname", {0, 20}, 30);
    info->buffdes = Label(root->transform(), "buffdes", {0, -40}, 24);
    engine::Button* close = AddButton(root->transform(), "close", {0, -160}, UISkin::kAccent, "ui_ok", 10105);
    engine::Ref<UIBuffInfo> ref(info);
    close->onClick().AddListener([ref] {
        if (UIBuffInfo* i = ref.Get()) i->CloseUI();
    });
    return root;
}

}  // namespace

// Registers the components by name and a builder for each screen type. Making the builders reads
// no text or sound; that happens when a builder runs. The level-up choice gets three reels and the
// re-roll button, the start choice two reels and the take-all button.
void RegisterBuffScreens() {
    engine::ComponentRegistry::Register<UIChooseBuff>("UIChooseBuff");
    engine::ComponentRegistry::Register<UIBuffChoosBtn>("UIBuffChoosBtn");
    engine::ComponentRegistry::Register<UIBuffInfo>("UIBuffInfo");
    UITemplates::Register(UIType::UIChooseBuff, ChooseTemplate(3, true, kLevelUpTitle));
    UITemplates::Register(UIType::UIStartBuff, ChooseTemplate(2, false, kPickTitle));
    // The spinning reels' loop plays on the interface source of the sound service.
    BuffScreenHooks& sound = BuffScreenHooks::Get();
    // The sound service is fetched when the hook is called, not during registration. The
    // tutorialChecks hook is not touched here.
    sound.playLoopSound = [](std::shared_ptr<const engine::AudioClip> clip) { GameSound::GetIns().PlayLoopSound(std::move(clip)); };
    sound.stopLoopSound = [] { GameSound::GetIns().StopLoopSound(); };
    UITemplates::Register(UIType::UIBuffInfo, InfoTemplate);
}

}  // namespace game

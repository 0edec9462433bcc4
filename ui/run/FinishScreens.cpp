#include "ui/run/FinishScreens.h"

#include <functional>
#include <string>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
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
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return obj;
}

engine::Text* Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos, int size) {
    engine::SceneObject* obj = Child(parent, name, pos, {400, 40});
    return &engine::AddLabel(RectTransform::Of(*obj), "", size, engine::Color{1, 1, 1, 1},
                             engine::TextAnchor::MiddleCenter);
}

// A button that calls fn on the screen while the screen lives.
template <class Screen>
engine::SceneObject* AddButton(engine::Transform& parent, const std::string& name, engine::Vector2 pos,
                               Screen& screen, void (Screen::*fn)()) {
    engine::SceneObject* obj = Child(parent, name, pos, {240, 80});
    obj->AddComponent<engine::UIImage>();
    auto* button = obj->AddComponent<engine::Button>();
    engine::Ref<Screen> ref(&screen);
    button->onClick().AddListener([ref, fn] {
        if (Screen* s = ref.Get()) (s->*fn)();
    });
    return obj;
}

engine::UIImage* FilledBar(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    engine::SceneObject* frame = Child(parent, name + "frame", pos, {500, 30});
    engine::SceneObject* fill = Child(frame->transform(), name, {0, 0}, {500, 30});
    auto* image = fill->AddComponent<engine::UIImage>();
    image->SetType(engine::UIImage::Type::Filled);
    image->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    return image;
}

engine::SceneObject* ReviveTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIRevive");
    auto* screen = root->AddComponent<UIRevive>();
    engine::Transform& t = root->transform();
    screen->timetext = Label(t, "timetext", {0, 200}, 48);
    screen->timebar = FilledBar(t, "timebar", {0, 130});
    screen->gempricetext = Label(t, "gempricetext", {-160, -40}, 28);
    AddButton(t, "gembtn", {-160, -110}, *screen, &UIRevive::GemRevive);
    AddButton(t, "videobtn", {160, -110}, *screen, &UIRevive::VideoRevive);
    screen->closebtn = AddButton(t, "closebtn", {0, -260}, *screen, &UIRevive::OnClickCloseBtn);
    return root;
}

template <class Screen>
engine::SceneObject* ResultTemplate(engine::Transform* parent, const std::string& name) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, name);
    auto* screen = root->AddComponent<Screen>();
    engine::Transform& t = root->transform();
    screen->chaptername = Label(t, "chaptername", {0, 380}, 36);
    screen->layerCount = Label(t, "layerCount", {0, 320}, 30);
    screen->leveltext = Label(t, "leveltext", {0, 240}, 30);
    screen->expbar = FilledBar(t, "expbar", {0, 190});
    engine::SceneObject* caption = Child(t, "gettextobj", {0, 100}, {400, 40});
    engine::AddLabel(RectTransform::Of(*caption), "", 28, engine::Color{1, 1, 1, 1}, engine::TextAnchor::MiddleCenter);
    caption->SetActive(false);
    screen->gettextobj = caption;
    engine::SceneObject* view = Child(t, "scrollect", {0, -60}, {700, 260});
    screen->scrollect = view;
    screen->rewardcontent = Child(view->transform(), "rewardcontent", {0, 0}, {700, 260});
    AddButton(t, "exitbtn", {0, -330}, static_cast<UIGameResult&>(*screen), &UIGameResult::OnClickExitBtn);
    auto* reveal = root->AddComponent<UIGameFinishAnimation>();
    reveal->gettext = caption;
    screen->uigamefinishani = reveal;
    return root;
}

engine::SceneObject* HeroLevelUpTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIHeroLevelUp");
    auto* popup = root->AddComponent<UIHeroLevelUp>();
    engine::Transform& t = root->transform();
    popup->leveltext = Label(t, "leveltext", {0, 200}, 48);
    popup->content = Child(t, "content", {0, 0}, {600, 200});
    popup->exitbtn = AddButton(t, "exitbtn", {0, -260}, *popup, &UIHeroLevelUp::OnClickExitBtn);
    return root;
}

engine::SceneObject* LastGameTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UILastGame");
    auto* screen = root->AddComponent<UILastGame>();
    AddButton(root->transform(), "continuebtn", {160, -100}, *screen, &UILastGame::OnContinueBtnClick);
    AddButton(root->transform(), "notcontinuebtn", {-160, -100}, *screen, &UILastGame::OnNotContinueBtnClick);
    return root;
}

engine::SceneObject* ReturnGameMainTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIReturnGameMain");
    auto* screen = root->AddComponent<UIReturnGameMain>();
    AddButton(root->transform(), "returnbtn", {160, -100}, *screen, &UIReturnGameMain::OnClickReturnGamemainBtn);
    AddButton(root->transform(), "closebtn", {-160, -100}, *screen, &UIReturnGameMain::CloseUI);
    return root;
}

}  // namespace

void RegisterFinishScreens() {
    engine::ComponentRegistry::Register<UIRevive>("UIRevive");
    engine::ComponentRegistry::Register<UIGameFinish>("UIGameFinish");
    engine::ComponentRegistry::Register<UIGameFailure>("UIGameFailure");
    engine::ComponentRegistry::Register<UIGameFinishAnimation>("UIGameFinishAnimation");
    engine::ComponentRegistry::Register<UIHeroLevelUp>("UIHeroLevelUp");
    engine::ComponentRegistry::Register<UILastGame>("UILastGame");
    engine::ComponentRegistry::Register<UIReturnGameMain>("UIReturnGameMain");
    UITemplates::Register(UIType::UIRevive, ReviveTemplate);
    UITemplates::Register(UIType::UIGameFinish, [](engine::Transform* p) {
        return ResultTemplate<UIGameFinish>(p, "UIGameFinish");
    });
    UITemplates::Register(UIType::UIGameFailure, [](engine::Transform* p) {
        return ResultTemplate<UIGameFailure>(p, "UIGameFailure");
    });
    UITemplates::Register(UIType::UIHeroLevelUp, HeroLevelUpTemplate);
    UITemplates::Register(UIType::UILastGame, LastGameTemplate);
    UITemplates::Register(UIType::UIReturnGameMain, ReturnGameMainTemplate);
}

}  // namespace game

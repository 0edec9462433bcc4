#include "ui/run/BuffScreens.h"

#include <string>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIBuffInfo.h"
#include "ui/run/UIChooseBuff.h"

namespace game {
namespace {

using engine::RectTransform;

engine::Text* Label(engine::Transform& parent, const std::string& name, engine::Vector2 pos, int size) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta({300, 40});
    rt.SetAnchoredPosition(pos);
    return &engine::AddLabel(rt, "", size, engine::Color{1, 1, 1, 1}, engine::TextAnchor::MiddleCenter);
}

engine::Button* AddButton(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta({240, 80});
    rt.SetAnchoredPosition(pos);
    obj->AddComponent<engine::UIImage>();
    return obj->AddComponent<engine::Button>();
}

// A reel: the tap area, a strip (a scroll view whose content holds the icon template) and the
// name and description labels.
UIBuffChoosBtn* AddReel(engine::Transform& parent, UIChooseBuff& screen, int index, float x) {
    engine::Button* button = AddButton(parent, "reel" + std::to_string(index), {x, 0});
    engine::SceneObject& obj = button->gameObject();
    RectTransform::Of(obj).SetSizeDelta({220, 360});
    auto* reel = obj.AddComponent<UIBuffChoosBtn>();
    reel->chooseBuff = &screen;
    engine::SceneObject* view = UIScreenTemplate::CreateChild(obj.transform(), "scroll");
    RectTransform::Of(*view).SetSizeDelta({160, 160});
    RectTransform::Of(*view).SetAnchoredPosition({0, 60});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::SceneObject* content = UIScreenTemplate::CreateChild(view->transform(), "content");
    scroll->SetContent(&RectTransform::Of(*content));
    engine::SceneObject* tmpl = UIScreenTemplate::CreateChild(content->transform(), "icon");
    RectTransform::Of(*tmpl).SetSizeDelta({140, 140});
    reel->icon = tmpl->AddComponent<engine::UIImage>();
    reel->buffname = Label(obj.transform(), "buffname", {0, -60}, 28);
    reel->buffdes = Label(obj.transform(), "buffdes", {0, -120}, 22);
    engine::Ref<UIBuffChoosBtn> ref(reel);
    button->onClick().AddListener([ref] {
        if (UIBuffChoosBtn* r = ref.Get()) r->OnChooseClick();
    });
    return reel;
}

UITemplate ChooseTemplate(int reels, bool reroll) {
    return [reels, reroll](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, reroll ? "UIChooseBuff" : "UIStartBuff");
        auto* screen = root->AddComponent<UIChooseBuff>();
        engine::SceneObject* board = UIScreenTemplate::CreateChild(root->transform(), "boardName");
        RectTransform::Of(*board).SetAnchoredPosition({0, 400});
        screen->boardNameObj = board;
        screen->level = Label(root->transform(), "level", {0, 330}, 32);
        engine::SceneObject* tut = UIScreenTemplate::CreateChild(root->transform(), "tutorial");
        RectTransform::Of(*tut).SetSizeDelta({800, 400});
        screen->tutorial = &RectTransform::Of(*tut);
        float step = 260;
        float first = -step * static_cast<float>(reels - 1) / 2;
        for (int i = 0; i < reels; ++i)
            screen->uIBuffChoosBtns.emplace_back(AddReel(root->transform(), *screen, i, first + step * static_cast<float>(i)));
        engine::Button* video = AddButton(root->transform(), reroll ? "videoBtn" : "chooseAllBtn", {0, -330});
        engine::Ref<UIChooseBuff> ref(screen);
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

engine::SceneObject* InfoTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIBuffInfo");
    auto* info = root->AddComponent<UIBuffInfo>();
    engine::SceneObject* iconObj = UIScreenTemplate::CreateChild(root->transform(), "icon");
    RectTransform::Of(*iconObj).SetSizeDelta({140, 140});
    RectTransform::Of(*iconObj).SetAnchoredPosition({0, 120});
    info->icon = iconObj->AddComponent<engine::UIImage>();
    info->buffname = Label(root->transform(), "buffname", {0, 20}, 30);
    info->buffdes = Label(root->transform(), "buffdes", {0, -40}, 24);
    engine::Button* close = AddButton(root->transform(), "close", {0, -160});
    engine::Ref<UIBuffInfo> ref(info);
    close->onClick().AddListener([ref] {
        if (UIBuffInfo* i = ref.Get()) i->CloseUI();
    });
    return root;
}

}  // namespace

void RegisterBuffScreens() {
    engine::ComponentRegistry::Register<UIChooseBuff>("UIChooseBuff");
    engine::ComponentRegistry::Register<UIBuffChoosBtn>("UIBuffChoosBtn");
    engine::ComponentRegistry::Register<UIBuffInfo>("UIBuffInfo");
    UITemplates::Register(UIType::UIChooseBuff, ChooseTemplate(3, true));
    UITemplates::Register(UIType::UIStartBuff, ChooseTemplate(2, false));
    UITemplates::Register(UIType::UIBuffInfo, InfoTemplate);
}

}  // namespace game

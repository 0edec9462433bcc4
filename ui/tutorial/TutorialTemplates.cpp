#include "ui/tutorial/TutorialTemplates.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/UISkillBar.h"
#include "ui/tutorial/UIMaskFullScreen.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialSkillShow.h"

namespace game {
namespace {

using W = UISettingWidgets;

const engine::Color kMask{0, 0, 0, 0.72f};
const engine::Color kFrame{1, 0.85f, 0.3f, 0.25f};

}  // namespace

engine::SceneObject* TutorialTemplates::Hand(engine::Transform& parent) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, "hand");
    obj->SetActive(false);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetSizeDelta({88, 88});
    // The picture points left: its fingertip, near the left edge, stands on the point, and the hand
    // lies to the right of it, clear of the caption below the pointed element.
    rt.SetPivot({0.08f, 0.6f});
    auto* image = obj->AddComponent<engine::UIImage>();
    image->SetSprite(UIIcons::GlyphPicture("ui_hand"));
    image->SetRaycastTarget(false);
    return obj;
}

UITutorial* TutorialTemplates::Overlay(UIManager& ui) {
    engine::SceneObject* para = ui.uipara.Get();
    engine::Transform* canvas = para ? para->transform().parent() : nullptr;
    if (!canvas) return nullptr;
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(*canvas, "uitutorial");
    obj->SetActive(false);
    obj->transform().SetSiblingIndex(para->transform().GetSiblingIndex() + 1);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    auto* mask = obj->AddComponent<UIMaskFullScreen>();
    mask->SetColor(kMask);

    engine::SceneObject* hole = UIScreenTemplate::CreateChild(obj->transform(), "arrow");
    engine::RectTransform& holeRect = engine::RectTransform::Of(*hole);
    holeRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* frame = hole->AddComponent<engine::UIImage>();
    UISkin::Dress(*frame, UISkin::Part::Panel, kFrame);
    frame->SetRaycastTarget(false);
    frame->SetEnabled(false);
    mask->arrow = &holeRect;

    auto* overlay = obj->AddComponent<UITutorial>();
    overlay->mask = mask;
    overlay->hand = Hand(obj->transform())->GetComponent<engine::UIImage>();
    overlay->round = &holeRect;
    ui.uitutorial = overlay;
    return overlay;
}

UITemplate TutorialTemplates::SkillShow() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UITutorialSkillShow");
        auto* screen = root->AddComponent<UITutorialSkillShow>();
        engine::Transform& panel = W::Popup(root->transform(), {600, 640})->transform();
        W::Label(panel, "title", {0, 250}, {540, 60}, 40, kTextSkillTitle);
        UISkillBar& bar = HudTemplates::SkillBar(panel, {0, 50});
        // The popup's bar only shows the skill: a tap on it must not fire the hero's skill.
        if (engine::UIImage* hit = bar.gameObject().GetComponent<engine::UIImage>()) hit->SetRaycastTarget(false);
        screen->skillbar = &bar;
        W::Label(panel, "how", {0, -120}, {520, 110}, 26, kTextSkillHow);
        W::AddButton(panel, "closebtn", {0, -240}, {300, 84}, W::kPrimary, kTextOk,
                     W::Call(*screen, &UITutorialSkillShow::CloseUI));
        return root;
    };
}

}  // namespace game

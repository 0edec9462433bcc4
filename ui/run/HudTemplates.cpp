/*
 * Builds the widget trees of the run HUD and its guide arrow, and finds the live HUD again for
 * callers. GamePlay, TipCard and TargetArrow return functions, so no object exists until one of
 * them is run with a parent. Such a function creates the objects, adds the components that drive
 * them and stores pointers to labels, bars and boards in those components' fields. GamePlay calls
 * SkillBar and BuildMovement while it builds, and keeps the TipCard function for later use.
 */
#include "ui/run/HudTemplates.h"

#include "combat/bodies/AutoJoy.h"
#include "core/KeyBoard.h"
#include "core/VirtualJoy.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UISafeArea.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UIWidgets.h"
#include "ui/run/TargetArrow.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UILastMonster.h"
#include "ui/run/UISkillBar.h"
#include "ui/run/UiTipItem.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

const Color kWhite{1, 1, 1, 1};
const Color kDark{0, 0, 0, 0.55f};
const Color kCyan{0.145f, 0.949f, 1, 1};
constexpr const char* kAimRing = "aimring";  // the ring template under the hero

// A child at pos (from the parent's centre) of the given size.
RectTransform& Child(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size) {
    SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

engine::Text& Label(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size, int fontSize,
                    TextAnchor align = TextAnchor::MiddleCenter) {
    engine::Text& t = engine::AddLabel(Child(parent, name, pos, size), "", fontSize, kWhite, align);
    t.SetSupportRichText(true);
    return t;
}

// Hits are off unless asked for, so a decorative image lying over a button does not take the press
// meant for it.
engine::UIImage& Picture(RectTransform& rt, Color c, bool hit = false) {
    auto* img = rt.gameObject().AddComponent<engine::UIImage>();
    img->SetColor(c);
    img->SetRaycastTarget(hit);
    return *img;
}

engine::UIImage& Skinned(RectTransform& rt, UISkin::Part part, Color c, bool hit = false) {
    return UISkin::Dress(Picture(rt, c, hit), part, c);
}

}  // namespace

// The root carries the hit image, the Button and the UISkillBar together, so its 150 by 150
// rectangle is the press area, while the icon, bar, light and badge images on top take no hits.
UISkillBar& HudTemplates::SkillBar(engine::Transform& parent, Vector2 pos) {
    RectTransform& rt = Child(parent, "skillBar", pos, {150, 150});
    Skinned(rt, UISkin::Part::Round, kDark, true);
    auto* button = rt.gameObject().AddComponent<engine::Button>();
    UIPressScale::AddTo(rt.gameObject());
    auto* bar = rt.gameObject().AddComponent<UISkillBar>();
    bar->Command = CommandType::Skill_2;
    bar->button = button;
    engine::UIImage& icon = Picture(Child(rt.transform(), "icon", {0, 0}, {110, 110}), kWhite);
    bar->icon = &icon;
    bar->iconLabel = &Label(icon.transform(), "iconLabel", {0, 0}, {104, 104}, 22);
    engine::UIImage& fill = Skinned(Child(rt.transform(), "bar", {0, -70}, {140, 10}), UISkin::Part::Bar, kCyan);
    // A filled image can be drawn in part, so the bar can show progress without its 140 by 10
    // rectangle being resized.
    fill.SetType(engine::UIImage::Type::Filled);
    bar->bar = &fill;
    bar->text = &Label(rt.transform(), "text", {0, 90}, {200, 30}, 22);
    RectTransform& light = Child(rt.transform(), "light", {0, 0}, {160, 160});
    Skinned(light, UISkin::Part::Round, Color{1, 1, 0.6f, 0.35f});
    bar->light = &light.gameObject();
    RectTransform& board = Child(rt.transform(), "numboard", {55, 55}, {40, 40});
    Skinned(board, UISkin::Part::Round, UISkin::kDanger);
    bar->numboard = &board.gameObject();
    bar->cooldownNumber = &Label(board.transform(), "cooldownNumber", {0, 0}, {40, 40}, 24);
    return *bar;
}

namespace {

void BuildMovement(engine::Transform& root, UIGamePlay& hud) {
    // Centred at x -185 and 380 wide, the touch area covers x from -375 to 5. The skill button at
    // 260 with a half-width of 75 starts at 185, so the two do not overlap.
    RectTransform& area = Child(root, "movejoy", {-185, -400}, {380, 500});
    // Alpha 0 keeps the area unseen, but the image has to be there with hits on: it lets a thumb
    // land anywhere in the area, not just on the visible stick.
    Picture(area, Color{0, 0, 0, 0}, true);
    RectTransform& board = Child(area.transform(), "joyboard", {0, 0}, {220, 220});
    Skinned(board, UISkin::Part::Round, Color{0.6f, 0.7f, 0.9f, 0.3f});
    RectTransform& knob = Child(board.transform(), "joy", {0, 0}, {90, 90});
    Skinned(knob, UISkin::Part::Round, Color{0.85f, 0.9f, 1, 0.75f});
    auto* joy = area.gameObject().AddComponent<VirtualJoy>();
    joy->joyboard = &board;
    joy->joy = &knob;
    hud.movejoy = &area;
    root.gameObject().AddComponent<KeyBoard>();
    root.gameObject().AddComponent<AutoJoy>()->amingRound = kAimRing;
}

}  // namespace

UITemplate HudTemplates::TipCard() {
    return [](engine::Transform* parent) -> SceneObject* {
        if (!parent) return nullptr;
        SceneObject* obj = UIScreenTemplate::CreateChild(*parent, "tipitem");
        // The card starts hidden, so whoever runs this template has to activate the result.
        obj->SetActive(false);
        RectTransform& rt = RectTransform::Of(*obj);
        rt.SetSizeDelta({420, 90});
        Skinned(rt, UISkin::Part::Panel, UISkin::kPanel);
        auto* card = obj->AddComponent<UiTipItem>();
        card->infotext = &Label(obj->transform(), "infotext", {0, 15}, {400, 40}, 28);
        card->destext = &Label(obj->transform(), "destext", {0, -22}, {400, 30}, 20);
        return obj;
    };
}

UITemplate HudTemplates::GamePlay() {
    return [](engine::Transform* parent) -> SceneObject* {
        SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIGamePlay");
        // The HUD keeps to the screen's safe area (a 9:16 column on a wider screen), so nothing
        // the thumbs use lies under a notch or beyond a phone-shaped reach.
        root->AddComponent<UISafeArea>();
        engine::Transform& t = root->transform();
        auto* hud = root->AddComponent<UIGamePlay>();
        hud->playerlv = &Label(t, "playerlv", {-300, 620}, {120, 40}, 26);
        RectTransform& barBack = Child(t, "expback", {40, 620}, {520, 16});
        Skinned(barBack, UISkin::Part::Bar, UISkin::kTrack);
        RectTransform& bar = Child(barBack.transform(), "expbar", {0, 0}, {520, 16});
        // Child placed the bar from the parent's centre. With anchor and pivot at the left middle,
        // its left end is pinned to the track and a new width moves only the right end: at 260 of
        // 520 it covers the left half. The position is set again because it now counts from the
        // new anchor.
        bar.SetAnchors({0, 0.5f}, {0, 0.5f});
        bar.SetPivot({0, 0.5f});
        bar.SetAnchoredPosition({0, 0});
        Skinned(bar, UISkin::Part::Bar, kCyan);
        hud->expbar = &bar;
        hud->maplevelinfor = &Label(t, "maplevelinfor", {0, 580}, {400, 36}, 26);
        hud->bestlevelinfor = &Label(t, "bestlevelinfor", {0, 545}, {400, 30}, 20);
        hud->tutorialtext = &Label(t, "tutorialtext", {0, 545}, {400, 30}, 20);

        RectTransform& counter = Child(t, "lastmonsternum", {300, 560}, {120, 40});
        Skinned(counter, UISkin::Part::Panel, UISkin::kPanel);
        auto* last = counter.gameObject().AddComponent<UILastMonster>();
        last->numtext = &Label(counter.transform(), "numtext", {0, 0}, {120, 40}, 24);
        hud->lastmonsternum = last;

        RectTransform& board = Child(t, "tipboard", {0, 380}, {420, 90});
        hud->tipboard = &board.gameObject();
        hud->tipitem = TipCard();

        // The click handler holds a Ref and asks it at each press, so a press that arrives after
        // the HUD is gone does nothing instead of using a dangling pointer.
        engine::Ref<UIGamePlay> ref(hud);
        UIWidgets::Button(t, "PauseButton", {320, 500}, {70, 70}, UISkin::kCard, "ui_pause", "", [ref] {
            if (UIGamePlay* h = ref.Get()) h->OnClickPauseBtn();
        });

        hud->skillBar = &SkillBar(t, {260, -480});
        BuildMovement(t, *hud);
        return root;
    };
}

UITemplate HudTemplates::TargetArrow() {
    // The inner function copies the name pointer and colour, and the outer one below copies marker
    // in turn. Neither refers to a local of this method, so the templates can run long after it
    // has returned.
    const auto marker = [](const char* name, Color c) {
        return [name, c](engine::Transform* parent) -> SceneObject* {
            if (!parent) return nullptr;
            SceneObject* obj = UIScreenTemplate::CreateChild(*parent, name);
            obj->SetActive(false);
            RectTransform& rt = RectTransform::Of(*obj);
            rt.SetSizeDelta({60, 60});
            Skinned(rt, UISkin::Part::Round, c);
            // This has to stay the marker's first child: the arrow component resets the rotation
            // of child 0, which keeps the icon upright while the marker turns.
            Skinned(Child(obj->transform(), "icon", {0, 0}, {36, 36}), UISkin::Part::Round, kWhite);
            return obj;
        };
    };
    return [marker](engine::Transform* parent) -> SceneObject* {
        SceneObject* obj = parent ? SceneObject::CreateChild("targetarr", *parent) : SceneObject::Create("targetarr");
        obj->SetActive(false);
        // Qualified with the namespace because inside this method the plain name finds the method
        // itself, not the component class.
        auto* arrow = obj->AddComponent<game::TargetArrow>();
        arrow->targetarrow = marker("targetarrow", Color{0.2f, 1, 0.3f, 1});
        arrow->monsterarrow = marker("monsterarrow", Color{1, 0.25f, 0.2f, 1});
        // Smaller than the full view, so a target near the border already counts as outside: at
        // viewport x 0.97 it is still in view but gets a marker.
        arrow->screenrect = {0.05f, 0.05f, 0.9f, 0.9f};
        return obj;
    };
}

// Nothing is cached, so a replaced HUD is picked up at the next call. Null covers both a missing
// manager and a stack without a HUD entry.
UIGamePlay* HudTemplates::CurrentHud() {
    const UIManager* ui = UIManager::Ins.Get();
    return ui ? ui->GetUIResByTypeLast(UIType::UIGamePlay).Get<UIGamePlay>(UIType::UIGamePlay) : nullptr;
}

UISkillBar* HudTemplates::CurrentSkillBar() {
    UIGamePlay* hud = CurrentHud();
    return hud ? hud->skillBar.Get() : nullptr;
}

void HudTemplates::Refresh(const UIRes& hud) {
    if (UIGamePlay* screen = hud.Get<UIGamePlay>(UIType::UIGamePlay)) screen->UpdateData();
}

}  // namespace game

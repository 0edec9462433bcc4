/*
 * Builds the tutorial's widget trees in code. Overlay and Hand create their objects at once,
 * whereas SkillShow, UnLock and UnLockAnimation return functions that build a new tree under the
 * given parent on each call. Each tree is created together with its controlling component, whose
 * references are filled in here, so a widget added to a tree must also be assigned to its
 * component if that component is to drive it.
 */
#include "ui/tutorial/TutorialTemplates.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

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
#include "ui/tutorial/UIUnLock.h"
#include "ui/tutorial/UIUnLockAnimation.h"
#include "ui/tutorial/UIUnLockItem.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace game {
namespace {

using W = UISettingWidgets;

// The alpha of 0.72 is also where the overlay's fade-out starts, because UITutorial::HideMask
// counts down from the mask's current colour.
const engine::Color kMask{0, 0, 0, 0.72f};
const engine::Color kFrame{1, 0.85f, 0.3f, 0.25f};

// Each feature's entry: its name and icon (the energy skill's are the hero's, filled when shown).
struct UnLockLook {
    // Names the entry's scene object, not the caption the player reads; that comes from textId.
    const char* name;
    int textId;
    const char* icon;
    engine::Color colour;
};

constexpr float kEntrySide = 150;

// Builds one hidden entry and returns its component, so the caller can store it in the matching
// field of UIUnLock. With offsets counted between centres, the entry is 150 by 200: the card
// covers y -50 to 100, and the caption, centred at -75 and 44 high, covers -97 to -53, just below
// the card.
UIUnLockItem& UnLockEntry(engine::Transform& row, const UnLockLook& look) {
    engine::SceneObject* obj = W::Child(row, look.name, {0, 0}, {kEntrySide, kEntrySide + 50});
    // Starts hidden, so an entry appears only once something activates it.
    obj->SetActive(false);
    auto* item = obj->AddComponent<UIUnLockItem>();
    engine::SceneObject* back = W::Child(obj->transform(), "back", {0, 25}, {kEntrySide, kEntrySide});
    // The images do not take touches; the entry is a display and the popup is closed by its
    // button.
    UISkin::Dress(*back->AddComponent<engine::UIImage>(), UISkin::Part::Card, look.colour).SetRaycastTarget(false);
    engine::SceneObject* icon = W::Child(back->transform(), "icon", {0, 0}, {96, 96});
    auto* picture = icon->AddComponent<engine::UIImage>();
    picture->SetSprite(UIIcons::Picture(look.icon));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    item->icon = picture;
    item->name = &W::Label(obj->transform(), "name", {0, -(kEntrySide / 2)}, {kEntrySide + 40, 44}, 26, look.textId);
    return *item;
}

}  // namespace

// The pivot sets which point of the picture lands on the hand's position. At 88 by 88, a pivot of
// 0.08 and 0.6 is about 7 units from the left edge and 53 from the bottom, so changing the picture
// means measuring its fingertip again.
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
    // The hand stands over the element the player must tap, so it has to let the touch through.
    image->SetRaycastTarget(false);
    return obj;
}

// Builds the overlay as a sibling of the hint panel's neighbour uipara, on the same canvas.
// Returns null and leaves the manager untouched when uipara or its parent is missing.
UITutorial* TutorialTemplates::Overlay(UIManager& ui) {
    engine::SceneObject* para = ui.uipara.Get();
    engine::Transform* canvas = para ? para->transform().parent() : nullptr;
    if (!canvas) return nullptr;
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(*canvas, "uitutorial");
    obj->SetActive(false);
    // Directly after uipara in the canvas order, so the overlay is drawn over what uipara holds
    // but below the siblings that follow.
    obj->transform().SetSiblingIndex(para->transform().GetSiblingIndex() + 1);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors at opposite corners with a zero size delta stretch the mask over the whole canvas,
    // whatever its resolution.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    auto* mask = obj->AddComponent<UIMaskFullScreen>();
    mask->SetColor(kMask);

    engine::SceneObject* hole = UIScreenTemplate::CreateChild(obj->transform(), "arrow");
    engine::RectTransform& holeRect = engine::RectTransform::Of(*hole);
    // Both anchors in the middle make the hole's anchored position an offset from the mask's
    // centre and its size delta a real size. UIMaskFullScreen reads exactly these two values to
    // cut the hole.
    holeRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* frame = hole->AddComponent<engine::UIImage>();
    UISkin::Dress(*frame, UISkin::Part::Panel, kFrame);
    frame->SetRaycastTarget(false);
    // The frame shares its object with the hole but starts disabled; UITutorial::MoveRoundTo
    // switches it for each target.
    frame->SetEnabled(false);
    mask->arrow = &holeRect;

    auto* overlay = obj->AddComponent<UITutorial>();
    overlay->mask = mask;
    // Created after the hole, so the hand is the later sibling and is drawn over the frame.
    overlay->hand = Hand(obj->transform())->GetComponent<engine::UIImage>();
    // UITutorial::Awake also takes this from the mask. Setting it here makes the hole usable
    // regardless of when Awake runs.
    overlay->round = &holeRect;
    ui.uitutorial = overlay;
    return overlay;
}

// The returned function captures nothing, so one registered template can serve repeated openings.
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

// All six entries are built in one row and stay hidden until chosen. Three shown entries need 3 *
// 150 + 2 * 30 = 510 of the row's 600 units.
UITemplate TutorialTemplates::UnLock() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIUnLock");
        auto* screen = root->AddComponent<UIUnLock>();
        engine::Transform& panel = W::Popup(root->transform(), {640, 560})->transform();
        W::Label(panel, "title", {0, 210}, {580, 60}, 40, kTextUnlocked);
        engine::SceneObject* row = W::Child(panel, "entries", {0, 20}, {600, kEntrySide + 50});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetSpacing(30);
        layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        engine::Transform& r = row->transform();
        // The order of these calls is the order of the entries in the row, from the first sibling
        // to the last.
        screen->talentitem = &UnLockEntry(r, {"talentitem", 51001, "page_talent", {0.55f, 0.35f, 0.75f, 1}});
        screen->equipitem = &UnLockEntry(r, {"equipitem", 51002, "page_equip", {0.3f, 0.55f, 0.85f, 1}});
        screen->taskitem = &UnLockEntry(r, {"taskitem", 51004, "page_task", {0.3f, 0.7f, 0.45f, 1}});
        screen->shopitem = &UnLockEntry(r, {"shopitem", 51005, "page_shop", {0.85f, 0.35f, 0.45f, 1}});
        screen->energyskillitem = &UnLockEntry(r, {"energyskillitem", 16035, "page_equip", {0.9f, 0.7f, 0.2f, 1}});
        screen->hardmodeitem = &UnLockEntry(r, {"hardmodeitem", 43702, "page_level", {0.85f, 0.25f, 0.25f, 1}});
        W::Label(panel, "how", {0, -120}, {560, 50}, 26, kTextUnlockedHow);
        W::AddButton(panel, "UnLockCloseButton", {0, -205}, {300, 84}, W::kPrimary, kTextOk,
                     W::Call(*screen, &UIUnLock::CloseUI));
        return root;
    };
}

// Only prepares the screen: the clip and an empty board of zero size, with no visible widget and
// no close button of its own.
UITemplate TutorialTemplates::UnLockAnimation() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIUnLockAnimation");
        auto* screen = root->AddComponent<UIUnLockAnimation>();
        screen->equipclip = UISounds::Get(SoundNames::Upgrade);
        screen->board = W::Child(root->transform(), "board", {0, 0}, {0, 0});
        return root;
    };
}

}  // namespace game

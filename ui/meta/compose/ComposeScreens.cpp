/*
 * Builds the composing screen and its warning popup in code, and enters them together with three
 * result screens under their screen types. A template is a function that makes a new tree when it
 * is called: a root, its components, a popup panel, and widgets whose references go into the
 * components' fields. The components later work through those fields and through child positions,
 * so the order in which children and list entries are made here is part of the contract. Buttons
 * are bound to methods of the component made in the same call.
 */
#include "ui/meta/compose/ComposeScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIWidgets.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/compose/QualityUpScreens.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIEquipUpQualityAnimation.h"
#include "ui/meta/compose/UIEquipUpQualityTip.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/compose/UIQualityUpFailure.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/compose/UIVedioAgainEquipUpQulity.h"

namespace game {
namespace {

using W = UISettingWidgets;
namespace txt = compose_text;

// Slots stand 220 apart, so a side of 170 leaves 50 between neighbouring holders.
constexpr float kSlotSide = 170;
// Shared by the three slots, the merge point and the caption over the first slot. The caption is
// centred 105 higher and is 36 tall, so its lower edge is at 487, just over the holder's top edge
// at 400 + 85 = 485.
constexpr float kSlotsY = 400;

// One background cell of the grid: a dark card a little smaller than the grid step, so the item
// cell it holds (scaled with it) leaves a gap to its neighbours.
UITemplate GridCell(float step) {
    // The step is captured by value, so the template needs nothing from the screen when it runs
    // later, and a later change of the step does not alter the scale of new cards.
    return [step](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::UIImage& card = UIWidgets::Panel(*parent, "itemdi", {0, 0}, {UIItemBox::kSide, UIItemBox::kSide},
                                                 UISkin::Part::Card, UISkin::kBackground);
        // The card keeps the full item size and is shrunk by scale, so that a cell parented to it
        // shrinks too. With a step of 130 and a side of 160, the scale would be 120 / 160 = 0.75,
        // leaving 10 between cards.
        const float scale = (step - 10) / UIItemBox::kSide;
        card.transform().SetLocalScale({scale, scale, 1});
        return &card.gameObject();
    };
}

// A slot holder: its empty marker first, then the place of its cell.
engine::RectTransform& SlotHolder(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    engine::SceneObject* holder = W::Child(parent, name, pos, {kSlotSide, kSlotSide});
    // This must stay the first child and "place" the second: the composing screen finds them by
    // index 0 and 1, not by name.
    engine::UIImage& empty = UIWidgets::Panel(holder->transform(), "empty", {0, 0}, {UIItemBox::kSide, UIItemBox::kSide},
                                              UISkin::Part::Card, UISkin::kMuted);
    UIWidgets::Label(empty.transform(), "plus", {0, 0}, {UIItemBox::kSide, UIItemBox::kSide}, "+", 64, UISkin::kMuted);
    W::Child(holder->transform(), "place", {0, 0}, {UIItemBox::kSide, UIItemBox::kSide});
    return engine::RectTransform::Of(*holder);
}

// The merge point the unused gathering sequence aims at: a holder with nothing to show.
engine::RectTransform& MergePoint(engine::Transform& parent, engine::Vector2 pos) {
    engine::SceneObject* holder = W::Child(parent, "mergepoint", pos, {10, 10});
    W::Child(holder->transform(), "empty", {0, 0}, {1, 1});
    // The composing screen makes a cell for each holder in its list, this one included. Being
    // under an inactive parent, that cell stays out of sight even if it is switched on itself.
    W::Child(holder->transform(), "place", {0, 0}, {1, 1})->SetActive(false);
    return engine::RectTransform::Of(*holder);
}

// Makes the scrolling view, its empty content and the hidden parking spot, and hands them to the
// screen. No cells are made here: SetBackPack calls the stored card template as the number of
// pieces requires, and sets the content's height.
void BuildGrid(engine::Transform& panel, UIEquipLevelUpQuality& screen) {
    engine::SceneObject* view = W::Child(panel, "grid", {0, -215}, {700, 620});
    auto* ground = view->AddComponent<engine::UIImage>();
    UISkin::Dress(*ground, UISkin::Part::Card, UISkin::kTrack);
    ground->SetRaycastTarget(true);  // takes drags across the whole grid
    // Clips the rows that are scrolled past the edges of the view.
    view->AddComponent<engine::RectMask2D>();
    engine::SceneObject* content = W::Child(view->transform(), "content", {0, -10}, {700, 0});
    engine::RectTransform& rt = engine::RectTransform::Of(*content);
    // Anchors and pivot are both at the top centre, so that when SetBackPack makes the content
    // taller it grows downwards and the first row stays in place.
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(&rt);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    screen.scrollrect = scroll;
    screen.equipcontent = &rt;
    screen.itemdi = GridCell(screen.gridstep);
    // New equipment cells are made under this inactive object, which keeps them hidden until
    // FillGridCell moves them onto a card.
    engine::SceneObject* parking = W::Child(panel, "nullpos", {0, 0}, {10, 10});
    parking->SetActive(false);
    screen.nullpos = &engine::RectTransform::Of(*parking);
}

}  // namespace

// Seven components are registered but five screens are put into the table. The two animation
// components have no entry of their own, because they sit on the roots of the composing and result
// screens.
void RegisterComposeScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIEquipLevelUpQuality>("UIEquipLevelUpQuality");
    ComponentRegistry::Register<UIEquipUpQualityAnimation>("UIEquipUpQualityAnimation");
    ComponentRegistry::Register<UIEquipUpQualityTip>("UIEquipUpQualityTip");
    ComponentRegistry::Register<UIQualityUpSuccess>("UIQualityUpSuccess");
    ComponentRegistry::Register<UIQualityUpAnimation>("UIQualityUpAnimation");
    ComponentRegistry::Register<UIQualityUpFailure>("UIQualityUpFailure");
    ComponentRegistry::Register<UIVedioAgainEquipUpQulity>("UIVedioAgainEquipUpQulity");
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIEquipLevelUpQuality, false, ComposeScreens::EquipLevelUpQuality()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIEquipUpQualityTip, false, ComposeScreens::EquipUpQualityTip()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIQualityUpSuccess, false, QualityUpScreens::QualityUpSuccess()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIQualityUpFailure, false, QualityUpScreens::QualityUpFailure()});
    UIScreenTable::Put(table,
                       UIScreenEntry{UIType::UIVedioAgainEquipUpQulity, false, QualityUpScreens::VedioAgainEquipUpQulity()});
}

// Covers the same five types as RegisterComposeScreens, so a screen added to or dropped from one
// list needs the same change in the other.
void ComposeScreens::RegisterTemplates() {
    UITemplates::Register(UIType::UIEquipLevelUpQuality, EquipLevelUpQuality());
    UITemplates::Register(UIType::UIEquipUpQualityTip, EquipUpQualityTip());
    UITemplates::Register(UIType::UIQualityUpSuccess, QualityUpScreens::QualityUpSuccess());
    UITemplates::Register(UIType::UIQualityUpFailure, QualityUpScreens::QualityUpFailure());
    UITemplates::Register(UIType::UIVedioAgainEquipUpQulity, QualityUpScreens::VedioAgainEquipUpQulity());
}

// Widgets that change while the screen is open are stored in its fields; the title, the caption
// and the close button are fixed once built, so no reference to them is kept.
UITemplate ComposeScreens::EquipLevelUpQuality() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIEquipLevelUpQuality");
        auto* screen = root->AddComponent<UIEquipLevelUpQuality>();
        // It must be on the same object as the screen, because AddChooseEquip looks it up there
        // and redraws at once when there is none.
        auto* anim = root->AddComponent<UIEquipUpQualityAnimation>();
        anim->startclip = UISounds::Get(SoundNames::TalentHop);
        anim->endclip = UISounds::Get(SoundNames::Upgrade);
        engine::Transform& p = W::Popup(root->transform(), {730, 1300})->transform();
        W::Label(p, "title", {0, 590}, {600, 70}, 44, txt::kTitle);
        // The slots land at x = -220, 0 and 220. They must be added in this order and before the
        // merge point, because the index of a chosen piece is also the index of its holder.
        for (int i = 0; i < 3; ++i)
            screen->equipposlist.emplace_back(
                &SlotHolder(p, "slot" + std::to_string(i), {(i - 1) * 220.0f, kSlotsY}));
        screen->equipposlist.emplace_back(&MergePoint(p, {0, kSlotsY}));
        W::Label(p, "maincaption", {-220, kSlotsY + 105}, {200, 36}, 24, txt::kMain);
        // Starts empty and is filled by SetEquiped, which also hides it while there is no main
        // piece.
        screen->uprate = &UIWidgets::Label(p, "uprate", {0, 280}, {600, 50}, "", 34, UISkin::kPanel);
        screen->uprate->SetColor(UISkin::kAccent);
        screen->uprate->SetFontStyle(engine::Text::FontStyle::Bold);
        screen->canlevelupcount = &UIWidgets::Label(p, "canlevelupcount", {250, 280}, {160, 40}, "", 24);
        screen->updestext = &UIWidgets::Label(p, "updestext", {0, 228}, {660, 40}, "", 24);
        screen->updestext->SetColor(UISkin::kSoftText);
        engine::Button& up = W::AddButton(p, "ComposeButton", {0, 150}, {340, 90}, W::kPrimary, txt::kComposeButton,
                                          W::Call(*screen, &UIEquipLevelUpQuality::OnClickEquipQualityUp));
        screen->upbtn = &up;
        // Kept apart from the button, since SetFontMeterial changes the font of the label when the
        // button becomes usable or unusable.
        screen->upbtntext = up.gameObject().GetComponentInChildren<engine::Text>(true);
        BuildGrid(p, *screen);
        // The button gets text id 0 and a separate label, because its caption names the current
        // order and SetBackPack rewrites it after each change.
        engine::Button& sort = W::AddButton(p, "ComposeSortButton", {-180, -585}, {300, 80}, W::kNeutral, 0,
                                            W::Call(*screen, &UIEquipLevelUpQuality::OnClickChangeSort));
        screen->sortbtntext = &W::Label(sort.transform(), "label", {0, 0}, {300, 80}, 30);
        W::AddButton(p, "ComposeCloseButton", {180, -585}, {300, 80}, W::kNeutral, txt::kClose,
                     W::Call(*screen, &UIEquipLevelUpQuality::CloseUI));
        // Hangs from the root rather than from the popup panel, so it is not one of the panel's
        // children.
        engine::SceneObject* flights = W::Child(root->transform(), "animationcontent", {0, 0}, {10, 10});
        anim->animationcontent = &engine::RectTransform::Of(*flights);
        return root;
    };
}

// Builds a question with a confirming and a cancelling button. The message label gets no text id,
// so its words have to be set through destext after the tree is made.
UITemplate ComposeScreens::EquipUpQualityTip() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIEquipUpQualityTip");
        auto* tip = root->AddComponent<UIEquipUpQualityTip>();
        engine::Transform& p = W::Popup(root->transform(), {600, 420})->transform();
        engine::Text& text = W::Label(p, "destext", {0, 60}, {520, 200}, 30);
        // Lets a long message break into lines within the 520 width instead of running out of the
        // 600 wide popup.
        text.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        tip->destext = &text;
        // The two 240 wide buttons are centred at -135 and 135, so they end at -15 and start at
        // 15, with 30 between them.
        W::AddButton(p, "ComposeTipConfirmButton", {-135, -130}, {240, 80}, W::kPrimary, txt::kConfirm,
                     W::Call(*tip, &UIEquipUpQualityTip::OnClickDtermine));
        W::AddButton(p, "ComposeTipCancelButton", {135, -130}, {240, 80}, W::kNeutral, txt::kCancel,
                     W::Call(*tip, &UIEquipUpQualityTip::CloseUI));
        return root;
    };
}

}  // namespace game

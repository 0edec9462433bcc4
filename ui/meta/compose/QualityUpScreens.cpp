/*
 * Builds the compose result screen, a plain failure notice and a retry popup as templates that
 * make a new tree per call. The result screen carries two components on one root, and three
 * helpers fill them: a merge stage, a success page and a failure page, all laid over the same spot
 * of one panel. UIQualityUpSuccess receives the places for cells and the value fields, while
 * UIQualityUpAnimation receives the pages and their sections. Building makes no choice between the
 * pages, so both components must be wired before the screen is used.
 */
#include "ui/meta/compose/QualityUpScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UIWidgets.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/rewards/UIAttDataDes.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/compose/UIQualityUpFailure.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/compose/UIVedioAgainEquipUpQulity.h"

namespace game {
namespace {

using W = UISettingWidgets;
namespace txt = compose_text;
using engine::RectTransform;

// Shorthand for the many places that are kept as a RectTransform: it makes a bare child and
// returns its transform. The reference belongs to the new object and is valid as long as that
// object is.
RectTransform& Rect(engine::Transform& parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size) {
    return RectTransform::Of(*W::Child(parent, name, pos, size));
}

// A compare row on a card: the shared attribute row with the old and the new value.
RectTransform& CompareRow(engine::Transform& parent, const std::string& name, float y, engine::Ref<UIAttDataDes>& out) {
    RectTransform& rt = Rect(parent, name, {0, y}, {620, 66});
    UIWidgets::Panel(rt.transform(), "bg", {0, 0}, {620, 66}, UISkin::Part::Card, UISkin::kCard);
    // Template() returns a builder, which is called straight away with the row's rectangle as the
    // parent, so the shared row lands on top of the background made just before.
    engine::SceneObject* row = UIAttDataDes::Template()(&rt.transform());
    row->SetActive(true);
    // Passed back through the parameter because the caller needs two things: the returned
    // rectangle goes to the animation and this component to the screen.
    out = row->GetComponent<UIAttDataDes>();
    // These rows compare numbers only; an empty icon would show as a blank square.
    if (engine::UIImage* icon = out ? out->icon.Get() : nullptr) icon->gameObject().SetActive(false);
    return rt;
}

// The merge flash: a soft accent glow around the centre.
UITemplate Flash() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::UIImage& glow = UIWidgets::Panel(*parent, "mergeflash", {0, 0}, {260, 260}, UISkin::Part::Card,
                                                 engine::Color{0.98f, 0.65f, 0.2f, 0.45f});
        // The object leaves the template switched off, so whoever makes a copy has to switch it on
        // to show it.
        glow.gameObject().SetActive(false);
        return &glow.gameObject();
    };
}

// Fills the merge stage of the animation. The list of positions gets four entries, and their order
// matters: 0 to 2 are the starting places from left to right, 3 is the point in their middle.
void BuildMerge(engine::Transform& panel, UIQualityUpAnimation& anim) {
    RectTransform& merge = Rect(panel, "animcontent", {0, 0}, {700, 1000});
    // The places land at x = -200, 0 and 200, all at y = 150.
    for (int i = 0; i < 3; ++i)
        anim.equiplistpos.emplace_back(&Rect(merge.transform(), "merge" + std::to_string(i), {(i - 1) * 200.0f, 150},
                                             {UIItemBox::kSide, UIItemBox::kSide}));
    // Shares its spot with the middle place, but is a separate object of its own.
    anim.equiplistpos.emplace_back(&Rect(merge.transform(), "mergecentre", {0, 150}, {10, 10}));
    anim.animcontent = &merge;
    // A child of the panel and not of the merge stage, so hiding the stage does not hide what is
    // placed here.
    anim.effpos = &Rect(panel, "effpos", {0, 0}, {10, 10});
    // Stores the template and not a built flash: nothing is made until the animation calls it.
    anim.effobj = Flash();
}

// Fills the success page. Cell places and text fields go to the screen and whole sections to the
// animation, so a section can be shown or hidden without knowing what is in it.
void BuildSuccess(engine::Transform& panel, UIQualityUpSuccess& screen, UIQualityUpAnimation& anim) {
    RectTransform& success = Rect(panel, "successcontent", {0, 0}, {700, 1000});
    engine::Transform& s = success.transform();
    engine::Text& caption = W::Label(s, "successtext", {0, 410}, {600, 80}, 52, txt::kSuccess);
    caption.SetColor(UISkin::kAccent);
    // Stored as an object and not as a text, because the caption's words are fixed here and it
    // needs no more than showing and hiding.
    anim.successtext = &caption.gameObject();
    // Made before the cell's place at the same position, so it comes earlier among the page's
    // children than the cell it surrounds.
    engine::UIImage& glow = UIWidgets::Panel(s, "newequipflashbg", {0, 240}, {210, 210}, UISkin::Part::Card,
                                             engine::Color{0.98f, 0.65f, 0.2f, 0.35f});
    screen.newequipflashbg = &RectTransform::Of(glow.gameObject());
    screen.newequipflashpos = &Rect(s, "newequipflashpos", {0, 240}, {UIItemBox::kSide, UIItemBox::kSide});
    // Groups both cell places and the arrow under one object, so that they appear and vanish
    // together.
    RectTransform& oldnew = Rect(s, "oldnewrect", {0, 40}, {600, 160});
    screen.oldequippos = &Rect(oldnew.transform(), "oldequippos", {-150, 0}, {UIItemBox::kSide, UIItemBox::kSide});
    UIWidgets::Label(oldnew.transform(), "arrow", {0, 0}, {80, 80}, ">", 56);
    screen.newequippos = &Rect(oldnew.transform(), "newequippos", {150, 0}, {UIItemBox::kSide, UIItemBox::kSide});
    anim.oldnewrect = &oldnew.gameObject();
    // Holds three rows at y = 80, 0 and -80. Each is 66 tall, which leaves 14 between rows, and
    // the outer edges at 113 and -113 fit into the height of 260.
    RectTransform& change = Rect(s, "changerect", {0, -200}, {620, 260});
    anim.changerect = &change.gameObject();
    anim.maxLevelchangerect = &CompareRow(change.transform(), "maxLevelchangerect", 80, screen.levelattitem);
    anim.attchangerect = &CompareRow(change.transform(), "attchangerect", 0, screen.addattitem);
    // The third row holds one line of text instead of an old and a new value, so it is built by
    // hand in the same size as the compare rows.
    RectTransform& newatt = Rect(change.transform(), "newattrect", {0, -80}, {620, 66});
    UIWidgets::Panel(newatt.transform(), "bg", {0, 0}, {620, 66}, UISkin::Part::Card, UISkin::kCard);
    screen.newatttext = &UIWidgets::Label(newatt.transform(), "newatttext", {0, 0}, {600, 56}, "", 28, UISkin::kCard);
    screen.newatttext->SetColor(UISkin::kGood);
    anim.newattrect = &newatt;
    anim.successcontent = &success;
}

// Fills the failure page, which has the same size and position as the success page. It ends with
// the tick box that reports to the screen's OnClickToggle.
void BuildFailure(engine::Transform& panel, UIQualityUpSuccess& screen, UIQualityUpAnimation& anim) {
    RectTransform& failure = Rect(panel, "failurecontent", {0, 0}, {700, 1000});
    engine::Transform& f = failure.transform();
    engine::Text& caption = W::Label(f, "failuretext", {0, 410}, {600, 80}, 52, txt::kFailure);
    caption.SetColor(UISkin::kDanger);
    anim.failuretext = &caption.gameObject();
    screen.failurepos = &Rect(f, "failurepos", {0, 240}, {UIItemBox::kSide, UIItemBox::kSide});
    engine::Text& des = W::Label(f, "failuredestext", {0, 40}, {600, 140}, 30, txt::kFailureDes);
    // The explanation may be longer than the 600 wide label, so it has to wrap.
    des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    anim.failuredestext = &des;
    engine::SceneObject* row = W::Child(f, "QualityUpVideoToggle", {0, -150}, {520, 80});
    auto* box = W::Child(row->transform(), "box", {-220, 0}, {64, 64})->AddComponent<engine::UIImage>();
    UISkin::Dress(*box, UISkin::Part::Card, UISkin::kCardLight);
    auto* tick = W::Child(box->transform(), "checkmark", {0, 0}, {52, 52})->AddComponent<engine::UIImage>();
    tick->SetSprite(UIIcons::Picture("ui_ok"));
    tick->SetPreserveAspect(true);
    // The tick lies over the box, and without this it would catch the taps meant for the box,
    // where the toggle sits.
    tick->SetRaycastTarget(false);
    W::Label(row->transform(), "caption", {50, 0}, {440, 64}, 30, txt::kVideoAgain);
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    // Ties the tick's visibility to the toggle's value, so no other code has to show or hide it.
    toggle->SetGraphic(tick);
    // The listener holds a Ref and checks it, so a change that comes when the screen is gone does
    // nothing. The new value is not passed on; OnClickToggle gets no argument.
    toggle->onValueChanged().AddListener([ref = engine::Ref<UIQualityUpSuccess>(&screen)](bool) {
        if (UIQualityUpSuccess* s = ref.Get()) s->OnClickToggle();
    });
    screen.vediotoggle = toggle;
    anim.failurecontent = &failure;
}

}  // namespace

// Both components are added before the helpers run, since these write straight into their fields.
// The sound clips are looked up anew for each tree.
UITemplate QualityUpScreens::QualityUpSuccess() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIQualityUpSuccess");
        auto* screen = root->AddComponent<UIQualityUpSuccess>();
        auto* anim = root->AddComponent<UIQualityUpAnimation>();
        anim->startclip = UISounds::Get(SoundNames::TalentHop);
        anim->endclip = UISounds::Get(SoundNames::Upgrade);
        anim->failureclip = UISounds::Get(SoundNames::Fail);
        anim->attclip = UISounds::Get(SoundNames::Coin);
        engine::Transform& p = W::Popup(root->transform(), {700, 1100})->transform();
        BuildMerge(p, *anim);
        BuildSuccess(p, *screen, *anim);
        BuildFailure(p, *screen, *anim);
        // This label and the confirm button belong to the panel and not to a page, so one pair
        // serves both success and failure.
        screen->cancount = &UIWidgets::Label(p, "cancount", {0, -380}, {400, 40}, "", 24);
        engine::Button& ok = W::AddButton(p, "QualityUpConfirmButton", {0, -470}, {360, 90}, W::kPrimary, txt::kConfirm,
                                          W::Call(*screen, &UIQualityUpSuccess::OnClickBtn));
        // Kept as an object, so the screen can show or hide the whole button.
        screen->closebtn = &ok.gameObject();
        return root;
    };
}

// A notice with fixed texts: nothing is stored in the component, and its one button is bound to
// CloseUI.
UITemplate QualityUpScreens::QualityUpFailure() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIQualityUpFailure");
        auto* screen = root->AddComponent<UIQualityUpFailure>();
        engine::Transform& p = W::Popup(root->transform(), {600, 400})->transform();
        W::Label(p, "title", {0, 80}, {520, 80}, 48, txt::kFailure).SetColor(UISkin::kDanger);
        W::AddButton(p, "QualityUpFailureCloseButton", {0, -110}, {320, 80}, W::kNeutral, txt::kClose,
                     W::Call(*screen, &UIQualityUpFailure::CloseUI));
        return root;
    };
}

// Like the plain notice it shows the failure title, but it adds a count label and a second button,
// both stored in the component so it can change them later.
UITemplate QualityUpScreens::VedioAgainEquipUpQulity() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIVedioAgainEquipUpQulity");
        auto* screen = root->AddComponent<UIVedioAgainEquipUpQulity>();
        engine::Transform& p = W::Popup(root->transform(), {600, 460})->transform();
        W::Label(p, "title", {0, 150}, {520, 70}, 40, txt::kFailure).SetColor(UISkin::kDanger);
        screen->cancount = &UIWidgets::Label(p, "cancount", {0, 60}, {400, 40}, "", 24);
        // Spans y = -85 to 5, while the closing button below spans -200 to -120, which leaves 35
        // between the two and 30 down to the popup's lower edge.
        screen->vediobtn = &W::AddButton(p, "QualityUpVideoButton", {0, -40}, {420, 90}, W::kOn, txt::kVideoAgain,
                                         W::Call(*screen, &UIVedioAgainEquipUpQulity::OnClickVedioAgain));
        W::AddButton(p, "QualityUpVideoCloseButton", {0, -160}, {320, 80}, W::kNeutral, txt::kClose,
                     W::Call(*screen, &UIVedioAgainEquipUpQulity::CloseUI));
        return root;
    };
}

}  // namespace game

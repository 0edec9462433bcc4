/*
 * Builds the lobby's idle reward and mail screens in code. RegisterIdleScreens names their
 * components and puts one table entry per screen, each entry carrying a template: a function that
 * builds a new object tree under the parent it is given. Running a template creates the root, adds
 * the screen component, lays out the widgets and wires the buttons to that component. The idle
 * popup also stores handles to the labels and boards that its component fills later, while the
 * mail screens show fixed texts.
 */
#include "ui/meta/idle/IdleScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/idle/UIEmail.h"
#include "ui/meta/idle/UIEmailItem.h"
#include "ui/meta/idle/UIEmailRewardContent.h"
#include "ui/meta/idle/UIIdleReward.h"

namespace game {
namespace {

using W = UISettingWidgets;

// Text ids handed to the widgets in place of literal captions. kTextClose serves the close button
// of all three screens and lies outside the 43621 to 43629 run.
constexpr int kTextIdleTitle = 43621;
constexpr int kTextTimeAway = 43622;
constexpr int kTextClaim = 43623;
constexpr int kTextClaimVideo = 43624;
constexpr int kTextMail = 43625;
constexpr int kTextWelcome = 43626;
constexpr int kTextWelcomeBody = 43627;
constexpr int kTextReward = 43628;
constexpr int kTextWithVideo = 43629;
constexpr int kTextClose = 43619;

// Returns the rectangle rather than the image, because the popup keeps it as the place for its
// rewards.
engine::RectTransform& Board(engine::Transform& parent, const std::string& name, engine::Vector2 pos) {
    engine::SceneObject* obj = W::Child(parent, name, pos, {540, 140});
    obj->AddComponent<engine::UIImage>()->SetColor(W::kBoard);
    return engine::RectTransform::Of(*obj);
}

}  // namespace

void RegisterIdleScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIIdleReward>("UIIdleReward");
    ComponentRegistry::Register<UIEmail>("UIEmail");
    ComponentRegistry::Register<UIEmailItem>("UIEmailItem");
    ComponentRegistry::Register<UIEmailRewardContent>("UIEmailRewardContent");
    // Each UIType put here equals the uitype constant of the screen class its template adds.
    // UIEmailItem names UIEmailRewardContent by the same value, so the two must stay in step.
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIIdleReward, false, IdleScreens::IdleReward()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIEmail, false, IdleScreens::Email()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIEmailRewardContent, false, IdleScreens::EmailRewardContent()});
}

// The returned function runs after IdleReward has ended, so it captures nothing and takes all it
// needs from its parent argument.
UITemplate IdleScreens::IdleReward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIIdleReward");
        auto* screen = root->AddComponent<UIIdleReward>();
        engine::SceneObject* panel = W::Popup(root->transform(), {640, 900});
        screen->centent = &engine::RectTransform::Of(*panel);
        engine::Transform& p = panel->transform();
        W::Label(p, "title", {0, 390}, {560, 70}, 44, kTextIdleTitle);
        W::Label(p, "timecaption", {-120, 310}, {260, 44}, 28, kTextTimeAway);
        screen->timetext = &W::Label(p, "timetext", {150, 310}, {240, 44}, 30);
        screen->rewardspeed = &W::Label(p, "rewardspeed", {0, 250}, {540, 40}, 26);
        W::Label(p, "rewardcaption", {0, 195}, {540, 40}, 28, kTextReward);
        // The two boards are 140 high and sit 200 apart (y 100 and -100), which leaves 60 between
        // them for the 40 high video caption.
        screen->rewardboard = &Board(p, "rewardboard", {0, 100});
        W::Label(p, "vediocaption", {0, -5}, {540, 40}, 28, kTextWithVideo);
        screen->vediorewardboard = &Board(p, "vediorewardboard", {0, -100});
        screen->vediotext = &W::Label(p, "vediotext", {0, -195}, {540, 40}, 26);
        engine::Ref<UIIdleReward> ref(screen);
        // Makes one handler per claim kind, since OnClickReward takes an argument: claim(0) asks
        // for the plain reward, claim(1) for the video reward. The handler holds a Ref and checks
        // it at the tap, so a tap after the popup is gone does nothing.
        auto claim = [ref](int isVedio) {
            return [ref, isVedio] {
                if (UIIdleReward* s = ref.Get()) s->OnClickReward(isVedio);
            };
        };
        // Centres 290 apart with a width of 270 leave a gap of 20 between the claim buttons.
        W::AddButton(p, "IdleClaimButton", {-145, -290}, {270, 80}, W::kPrimary, kTextClaim, claim(0));
        W::AddButton(p, "IdleVideoClaimButton", {145, -290}, {270, 80}, W::kOn, kTextClaimVideo, claim(1));
        W::AddButton(p, "IdleCloseButton", {0, -385}, {400, 80}, W::kNeutral, kTextClose,
                     W::Call(*screen, &UIIdleReward::CloseUI));
        return root;
    };
}

UITemplate IdleScreens::Email() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIEmail");
        auto* screen = root->AddComponent<UIEmail>();
        engine::Transform& p = W::Popup(root->transform(), {640, 900})->transform();
        W::Label(p, "title", {0, 390}, {560, 70}, 44, kTextMail);
        // The welcome note is part of the template: there is no mail record to list.
        engine::Button& row = W::AddButton(p, "MailItemButton", {0, 260}, {560, 110}, W::kBoard, kTextWelcome, {});
        // The row is created with an empty handler because its click target, the item component,
        // can only be added once the button's object exists.
        auto* item = row.gameObject().AddComponent<UIEmailItem>();
        row.onClick().AddListener(W::Call(*item, &UIEmailItem::OnClickItem));
        W::AddButton(p, "MailCloseButton", {0, -385}, {400, 80}, W::kNeutral, kTextClose,
                     W::Call(*screen, &UIEmail::CloseUI));
        return root;
    };
}

UITemplate IdleScreens::EmailRewardContent() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIEmailRewardContent");
        auto* screen = root->AddComponent<UIEmailRewardContent>();
        engine::Transform& p = W::Popup(root->transform(), {600, 600})->transform();
        // The title uses the same text id as the row in the mail list, so the popup repeats the
        // heading that was tapped.
        W::Label(p, "title", {0, 230}, {520, 60}, 40, kTextWelcome);
        engine::Text& body = W::Label(p, "content", {0, 40}, {520, 240}, 28, kTextWelcomeBody);
        // Lets the long note break into lines within its 520 width.
        body.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        W::AddButton(p, "MailContentCloseButton", {0, -220}, {400, 80}, W::kNeutral, kTextClose,
                     W::Call(*screen, &UIEmailRewardContent::CloseUI));
        return root;
    };
}

}  // namespace game

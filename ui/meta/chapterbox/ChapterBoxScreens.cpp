/*
 * Builds the chapter box screens in code. Registration puts two templates into the screen table; a
 * template is a function, so no object exists until it is called with a parent. The carousel
 * screen's template creates the widgets, hands them to the fields of UILevelBoxReward and wires
 * the buttons to its methods, while the cards come later from the Card template stored in the
 * screen. Some child positions are part of the contract, because the screen finds the card's face
 * and the claim label as first children.
 */
#include "ui/meta/chapterbox/ChapterBoxScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/meta/chapterbox/UILevelBoxAnimation.h"
#include "ui/meta/chapterbox/UILevelBoxReward.h"
#include "ui/meta/chapterbox/UILevelReward.h"
#include "ui/meta/chapterbox/UILevelRewardItem.h"

namespace game {
namespace {

using W = UISettingWidgets;
using engine::RectTransform;

// The view shows one whole card in the middle and parts of its neighbours: the cards are 224
// apart, 200 wide plus 24 of spacing.
constexpr float kViewWidth = 620;
constexpr engine::Vector2 kCardSize{200, 260};
constexpr float kCardSpacing = 24;

// Builds the scrolling row without cards and stores the scroll rect and the card parent in the
// screen, which fills the row itself.
engine::SceneObject* Carousel(engine::Transform& panel, UILevelBoxReward& screen) {
    engine::SceneObject* view = W::Child(panel, "scrollrect", {0, 215}, {kViewWidth, kCardSize.y + 20});
    // Cuts off the cards that reach beyond the view; the row is wider than the view as soon as
    // there are two.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Clamped keeps the row from being dragged past its first or last card.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::SceneObject* content = W::Child(view->transform(), "content", {0, 0}, {kViewWidth, kCardSize.y + 20});
    // The padding centres the first and the last card, so position index / (cards - 1) centres card index.
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // Here side is (620 - 200) / 2 = 210. Four cards make a row of 420 + 800 + 72 = 1292, which
    // can scroll 672 in a 620 view, so position 1/3 moves it by 224, exactly one card. The 10
    // above and below use up the 20 added to the card height.
    const float side = (kViewWidth - kCardSize.x) / 2;
    row->SetPadding({side, side, 10, 10});
    row->SetSpacing(kCardSpacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Widens the content to the row's real width. Without it the content would stay as wide as the
    // view and there would be nothing to scroll.
    content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&RectTransform::Of(*content));
    screen.scrollrect = scroll;
    screen.cardcontent = content;
    return view;
}

}  // namespace

void RegisterChapterBoxScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    // The classes are registered under the same names that the templates and the registry's users
    // spell out, before the templates go into the table.
    ComponentRegistry::Register<UILevelBoxReward>("UILevelBoxReward");
    ComponentRegistry::Register<UILevelRewardItem>("UILevelRewardItem");
    ComponentRegistry::Register<UILevelBoxAnimation>("UILevelBoxAnimation");
    ComponentRegistry::Register<UILevelReward>("UILevelReward");
    UIScreenTable::Put(table, UIScreenEntry{UIType::UILevelBoxReward, false, ChapterBoxScreens::LevelBoxReward()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UILevelReward, false, ChapterBoxScreens::LevelReward()});
}

// With a parent the card becomes its child; without one it stands alone.
UITemplate ChapterBoxScreens::Card() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = parent ? UIScreenTemplate::CreateChild(*parent, "levelrewarditem")
                                           : engine::SceneObject::Create("levelrewarditem");
        // The card is handed out inactive, so showing it is up to whoever makes it.
        root->SetActive(false);
        RectTransform::Of(*root).SetSizeDelta(kCardSize);
        auto* card = root->AddComponent<UILevelRewardItem>();
        // The face is the card's first child: the carousel scales it, not the slot the layout places.
        engine::SceneObject* face = W::Child(root->transform(), "face", {0, 0}, kCardSize);
        UISkin::Dress(*face->AddComponent<engine::UIImage>(), UISkin::Part::Card, UISkin::kCard);
        engine::Transform& f = face->transform();
        card->layerText = &W::Label(f, "layerText", {0, 45}, {180, 90}, 72);
        card->layerText->SetColor(UISkin::kAccent);
        W::Label(f, "caption", {0, -20}, {180, 36}, 24, kMapsToClear).SetColor(UISkin::kSoftText);
        card->nameText = &W::Label(f, "nameText", {0, -80}, {180, 44}, 28);
        return root;
    };
}

UITemplate ChapterBoxScreens::LevelBoxReward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UILevelBoxReward");
        auto* screen = root->AddComponent<UILevelBoxReward>();
        // The screen waits and scrolls by these two values, so the timing is changed in the
        // header's constants and not here.
        screen->startmoveTime = kStartMoveSeconds;
        screen->moveTime = kMoveSeconds;
        // This stores the card template, not a card; the screen's row pool makes the cards from
        // it.
        screen->levelrewarditem = Card();
        engine::SceneObject* panel = W::Popup(root->transform(), {680, 1040});
        engine::Transform& p = panel->transform();
        // Positions count from the centre of the 680 by 1040 panel, whose edges lie at 520 above
        // and below. The rows are stacked closely: the carousel ends at 75 and the description
        // starts at 65, so a taller row needs the ones below it moved.
        W::Label(p, "title", {0, 460}, {600, 64}, 44, kTitle);
        // Both mode labels share one place; the screen shows one and hides the other when it
        // wakes.
        engine::Text& normal = W::Label(p, "normalmode", {0, 400}, {400, 40}, 28, kNormalMode);
        normal.SetColor(UISkin::kSecondary);
        engine::Text& hard = W::Label(p, "hardmode", {0, 400}, {400, 40}, 28, kHardMode);
        hard.SetColor(UISkin::kAccent);
        screen->normalmode = &normal.gameObject();
        screen->hardmode = &hard.gameObject();
        Carousel(p, *screen);
        screen->des = &W::Label(p, "des", {0, 40}, {600, 50}, 30);
        // The board is a sibling of the reward row and not its parent, so it stays visible while
        // the screen hides the row during a move. It is made first to lie behind the rewards.
        engine::SceneObject* board = W::Child(p, "rewardboard", {0, -125}, {620, 190});
        UISkin::Dress(*board->AddComponent<engine::UIImage>(), UISkin::Part::Panel, W::kBoard);
        engine::SceneObject* rewards = W::Child(p, "rewardcontent", {0, -125}, {620, 190});
        auto* row = rewards->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(12);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        screen->rewardcontent = &RectTransform::Of(*rewards);
        // Claimed rewards fly from the place where they were listed.
        screen->animationposition = &RectTransform::Of(*rewards);
        engine::Button& claim = W::AddButton(p, "LevelBoxClaimButton", {0, -320}, {320, 90}, W::kOn, 0,
                                             W::Call(*screen, &UILevelBoxReward::OnClickRewardBtn));
        // The screen looks for the claim text in the button's first child, to change its words and
        // font, so nothing may be put in front of this label.
        W::Label(claim.gameObject().transform(), "label", {0, 0}, {320, 90}, 32);
        screen->rewardBtn = &claim;
        W::AddButton(p, "LevelBoxCloseButton", {0, -440}, {320, 80}, W::kNeutral, kClose,
                     W::Call(*screen, &UILevelBoxReward::CloseUI));
        return root;
    };
}

UITemplate ChapterBoxScreens::LevelReward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UILevelReward");
        auto* screen = root->AddComponent<UILevelReward>();
        engine::Transform& p = W::Popup(root->transform(), {600, 460})->transform();
        W::Label(p, "title", {0, 160}, {520, 60}, 40, kRewardsTitle);
        engine::Text& note = W::Label(p, "note", {0, 20}, {520, 160}, 28, kRewardsNote);
        // Lets the note break into lines within its 520 width instead of running out of the popup.
        note.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        W::AddButton(p, "LevelRewardCloseButton", {0, -160}, {320, 80}, W::kNeutral, kClose,
                     W::Call(*screen, &UILevelReward::CloseUI));
        return root;
    };
}

}  // namespace game

/*
 * Builds the reward popups in code and makes them known to the lobby. Each template function
 * returns a builder; nothing is created until that builder is called with a parent, and it then
 * makes the root, adds the screen component and stores the child widgets in the component's
 * fields. The popups share the two grid helpers, which size the window and the cells from the same
 * constants. RegisterRewardScreens ties it together: component names first, then the templates by
 * type, then the entries of the screen table.
 */
#include "ui/meta/rewards/RewardScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <utility>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIItemDes.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UITemplates.h"
#include "ui/meta/rewards/UIAttDataDes.h"
#include "ui/meta/rewards/UICollectAni.h"
#include "ui/meta/rewards/UIReward.h"
#include "ui/meta/rewards/UIRewardAndVedio.h"
#include "ui/meta/rewards/UIRewardAnimation.h"
#include "ui/meta/rewards/UIShowReward.h"

namespace game {
namespace {

using W = UISettingWidgets;

constexpr int kTextRewards = 51011;
constexpr int kTextOk = 10105;
constexpr int kTextClaim = 14005;
constexpr float kCell = UIItemBox::kSide;
constexpr float kGap = 14;

// A grid of cells with a margin of one gap around them, whose height fits what it holds.
engine::RectTransform& Grid(engine::Transform& parent, const char* name, int columns) {
    // Each column takes a cell and a gap, and one more gap closes the row: four columns are 4
    // cells + 5 gaps, that is 4 * kCell + 70. The padding and spacing set below add up to the same
    // width, so the fixed column count fits exactly.
    engine::RectTransform& rt =
        engine::RectTransform::Of(*W::Child(parent, name, {0, 0}, {columns * (kCell + kGap) + kGap, kCell}));
    auto* grid = rt.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({kCell, kCell});
    grid->SetSpacing({kGap, kGap});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    grid->SetPadding({kGap, kGap, kGap, kGap});
    auto* fitter = rt.gameObject().AddComponent<engine::ContentSizeFitter>();
    // The height of kCell given above is only a start; the fitter replaces it with the height of
    // the rows, which is what gives the scroll view something to scroll.
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return rt;
}

// A clipped window that scrolls vertically over a grid of cells; returns the grid.
engine::RectTransform& ScrollingGrid(engine::Transform& parent, engine::Vector2 pos, int columns, int rows) {
    // The window uses the same formula as the grid in both directions, so its width equals the
    // grid's and whole rows show: 3 rows are 3 cells + 4 gaps high.
    const engine::Vector2 size{columns * (kCell + kGap) + kGap, rows * (kCell + kGap) + kGap};
    engine::SceneObject* view = W::Child(parent, "viewport", pos, size);
    view->AddComponent<engine::UIImage>()->SetColor(W::kBoard);
    // Clips the rows beyond the window, as the grid is its child and may grow taller than it.
    view->AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = Grid(view->transform(), "itemcontent", columns);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(&engine::RectTransform::Of(*view));
    scroll->SetContent(&content);
    // The grid is as wide as the window, so only vertical movement has a use.
    scroll->SetHorizontal(false);
    return content;
}

}  // namespace

void RegisterRewardScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    // The names given here are the keys of the component registry, so renaming one affects
    // whatever looks the component up by that string. The attribute row and the collect effect are
    // registered too, though they get no screen entry below.
    ComponentRegistry::Register<UIReward>("UIReward");
    ComponentRegistry::Register<UIRewardAndVedio>("UIRewardAndVedio");
    ComponentRegistry::Register<UIShowReward>("UIShowReward");
    ComponentRegistry::Register<UIRewardAnimation>("UIRewardAnimation");
    ComponentRegistry::Register<UIItemDes>("UIItemDes");
    ComponentRegistry::Register<UIAttDataDes>("UIAttDataDes");
    ComponentRegistry::Register<UICollectAni>("UICollectAni");
    // The fly-in goes into the templates by type only; it gets no entry in the screen table,
    // unlike the popups below.
    UITemplates::Register(UIType::UIRewardAnimation, UIRewardAnimation::Template());
    // Registered by type as well, so tools that picture screens by type find them.
    const std::pair<UIType, UITemplate> screens[] = {
        {UIType::UIReward, RewardScreens::Reward()},
        {UIType::UIRewardAndVedio, RewardScreens::RewardAndVedio()},
        {UIType::UIShowReward, RewardScreens::ShowReward()},
        {UIType::UIItemDes, UIItemDes::Template(false)},
        {UIType::UIItemDesHaveGoToBtn, UIItemDes::Template(true)},
    };
    // One builder serves both places, so a screen opened from the table and one made by type are
    // built alike. UIItemDes appears under two types that differ only in the flag passed to its
    // template.
    for (const auto& [type, build] : screens) {
        UITemplates::Register(type, build);
        UIScreenTable::Put(table, UIScreenEntry{type, false, build});
    }
}

UITemplate RewardScreens::Reward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIReward");
        auto* screen = root->AddComponent<UIReward>();
        // The sound is set while the root is being built, before the popup is handed to its
        // caller.
        screen->awakesound = UISounds::Get(SoundNames::Reward);
        engine::Transform& p = W::Popup(root->transform(), {700, 1000})->transform();
        // The glow behind the cells, shown with the first cell.
        engine::SceneObject* glow = W::Child(p, "rotateObj", {0, 0}, {690, 530});
        auto* light = glow->AddComponent<engine::UIImage>();
        UISkin::Dress(*light, UISkin::Part::Card, UISkin::kCard);
        // The glow is decoration and lies over the middle of the popup, so it must not catch taps.
        light->SetRaycastTarget(false);
        screen->rotateObj = glow;
        engine::SceneObject* board = W::Child(p, "boardName", {0, 380}, {460, 90});
        UISkin::Dress(*board->AddComponent<engine::UIImage>(), UISkin::Part::Card, UISkin::kAccent);
        W::Label(board->transform(), "title", {0, 0}, {440, 80}, 46, kTextRewards);
        screen->boardName = board;
        // Cells pop up at their own size so four fit a row; twelve fill the window, and a longer
        // list fits the grid to its cells and scrolls.
        screen->iconScaleRate = 1;
        // The grid is added after the glow as a later child of the same popup, so the cells draw
        // over it.
        engine::RectTransform& content = ScrollingGrid(p, {0, 0}, 4, 3);
        // With the fitter off, the grid's size is no longer derived from its cells, so the fixed
        // size set below stays until something changes it.
        content.gameObject().GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
        // Anchors and pivot all sit at the top centre: the grid hangs from the window's upper
        // edge, and a change of height extends it downwards without moving the first row.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        // The same 4 by 3 size as the window, so a list of up to twelve cells has nothing to
        // scroll.
        content.SetSizeDelta({4 * (kCell + kGap) + kGap, 3 * (kCell + kGap) + kGap});
        content.SetAnchoredPosition({0, 0});
        screen->content = &content;
        engine::Button& close = W::AddButton(p, "RewardCloseButton", {0, -420}, {400, 90}, W::kOn, kTextOk,
                                             W::Call(*screen, &UIReward::CloseUI));
        // The screen gets the close button's rectangle as a position, so moving the button moves
        // rewardpos as well.
        screen->rewardpos = &engine::RectTransform::Of(close.gameObject());
        return root;
    };
}

UITemplate RewardScreens::RewardAndVedio() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIRewardAndVedio");
        auto* screen = root->AddComponent<UIRewardAndVedio>();
        engine::Transform& p = W::Popup(root->transform(), {660, 740})->transform();
        W::Label(p, "title", {0, 340}, {580, 70}, 44, kTextRewards);
        screen->itemcontent = &ScrollingGrid(p, {0, 80}, 3, 2);
        // The video offer: a check box and its caption.
        engine::SceneObject* row = W::Child(p, "vedioToggle", {0, -150}, {560, 70});
        engine::SceneObject* box = W::Child(row->transform(), "box", {-240, 0}, {56, 56});
        auto* boxImage = box->AddComponent<engine::UIImage>();
        UISkin::Dress(*boxImage, UISkin::Part::Card, UISkin::kTrack);
        auto* check = W::Child(box->transform(), "check", {0, 0}, {36, 36})->AddComponent<engine::UIImage>();
        UISkin::Dress(*check, UISkin::Part::Card, UISkin::kGood);
        // The check mark lies on top of the box and lets taps through to what is beneath.
        check->SetRaycastTarget(false);
        auto* toggle = row->AddComponent<engine::Toggle>();
        // Fully transparent, so it adds no colour, yet it spans the whole 560 by 70 row and stays
        // a raycast target, which lets the caption be tapped as well as the box.
        row->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0});
        // The toggle shows its state through the check mark alone; the box behind it stays visible
        // either way.
        toggle->SetGraphic(check);
        screen->vedioToggle = toggle;
        // Made without a text id, unlike the title; the reference lets the screen supply the
        // caption.
        screen->vdeiobtntext = &W::Label(row->transform(), "vdeiobtntext", {50, 0}, {440, 60}, 30);
        screen->vdeiobtntext->SetAlignment(engine::TextAnchor::MiddleLeft);
        screen->rewardbtn = &W::AddButton(p, "RewardVideoClaimButton", {0, -260}, {400, 90}, W::kOn, kTextClaim,
                                          W::Call(*screen, &UIRewardAndVedio::OnClickRewardBtn));
        // One confirm serves both ways (the toggle decides), so it is also where the fly-in starts.
        // There is no close without the fly-in: the bonus is already granted and the header
        // waits for the fly-in to count it up.
        screen->rewardvediobtn = screen->rewardbtn;
        return root;
    };
}

UITemplate RewardScreens::ShowReward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIShowReward");
        auto* screen = root->AddComponent<UIShowReward>();
        engine::Transform& p = W::Popup(root->transform(), {660, 700})->transform();
        W::Label(p, "title", {0, 280}, {580, 70}, 44, kTextRewards);
        screen->itemcontent = &ScrollingGrid(p, {0, 40}, 3, 2);
        // The button is both the way out, through CloseUI, and a reference the screen keeps in
        // confirmbtn.
        screen->confirmbtn = &W::AddButton(p, "ShowRewardConfirmButton", {0, -270}, {400, 90}, W::kOn, kTextOk,
                                           W::Call(*screen, &UIShowReward::CloseUI));
        return root;
    };
}

}  // namespace game

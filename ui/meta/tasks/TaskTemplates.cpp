/*
 * Builds the widget trees of the tasks page, its rows and the chest popup, and hands the created
 * widgets to the components that drive them. Page adds a UIMissionBoard and fills its button,
 * caption and board lists in tab order, since that component finds a tab's content by index. Row
 * and TaskReward return functions that build a tree under a given parent, so no widget exists
 * until one of them is called. Texts that depend on records start empty and are filled by the
 * components.
 */
#include "ui/meta/tasks/TaskTemplates.h"

#include <string>

#include "data/texts/TextData.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/dispatch/DispatchTemplates.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/tasks/TaskRows.h"
#include "ui/meta/tasks/UIAchievementTaskBoard.h"
#include "ui/meta/tasks/UIDailyTaskBoard.h"
#include "ui/meta/tasks/UIMissionBoard.h"
#include "ui/meta/tasks/UITaskItem.h"
#include "ui/meta/tasks/UITaskReward.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using W = MetaWidgets;

// Indexed by UIMissionBoard::Tab, as are the names below, so both arrays keep the order dispatch,
// achievement, daily.
constexpr int kTabTexts[3] = {46201, 46202, 46203};
const char* const kTabNames[3] = {"DispatchTabButton", "AchievementTabButton", "DailyTabButton"};
constexpr int kGoToText = 46204;
constexpr int kClaimText = 14005;
constexpr int kCloseText = 43619;
constexpr int kChestTitleText = 46205;
// Upper edge of the achievement list. Page subtracts half the list's height of 960 to place it:
// 430 - 480 = -50.
constexpr float kListTop = 430;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// A bar drawn by its x scale, growing from the track's left edge.
engine::Ref<RectTransform> ScaledBar(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size) {
    RectTransform& track = W::Child(parent, name, pos, size);
    W::Picture(track, UISkin::kTrack);
    RectTransform& bar = W::Fill(track.transform(), "bar");
    // With the pivot on the left edge, an x scale of 0.5 covers the left half of the track; a
    // centred pivot would shrink the bar from both sides.
    bar.SetPivot({0, 0.5f});
    W::Picture(bar, UISkin::kGood);
    return &bar;
}

// Builds the daily tab: three chests above the progress bar and its text, with the task list
// below. It appends itself to page.boards, so Page calls it after the other two boards have taken
// slots 0 and 1.
void DailyBoard(engine::Transform& parent, UIMissionBoard& page) {
    RectTransform& rt = W::Fill(parent, "UIDailyTaskBoard");
    auto* board = rt.gameObject().AddComponent<UIDailyTaskBoard>();
    engine::Transform& p = rt.transform();
    board->bar = ScaledBar(p, "progress", {0, 330}, {560, 16});
    board->completetext = &W::Label(W::Child(p, "completetext", {0, 300}, {560, 30}), "", 22);
    // The order matters: SetBoxState picks by index, 1 for a claimable chest and 2 for a claimed
    // one.
    board->boxsprites = {UIIcons::Picture("chest1"), UIIcons::Picture("goldchest"), UIIcons::Picture("freechest")};
    for (int d = 0; d < UIDailyTaskBoard::kChests; ++d) {
        RectTransform& chest = W::Child(p, ("TaskBox" + std::to_string(d)).c_str(), {-200.0f + 200.0f * d, 390}, {90, 90});
        // The handler holds a Ref and looks the board up at each tap, so a tap after the board is
        // gone does nothing.
        engine::Ref<UIDailyTaskBoard> ref(board);
        W::NamedButton(chest, W::kCard, [ref, d] {
            if (UIDailyTaskBoard* b = ref.Get()) b->OnClickBox(d);
        });
        board->boxitems[static_cast<size_t>(d)] = &W::Picture(W::Fill(chest.transform(), "icon"), W::kText);
        board->boxitems[static_cast<size_t>(d)]->SetPreserveAspect(true);
    }
    board->taskitem = TaskTemplates::Row();
    board->rowparent = &TaskRows::List(p, {0, -100}, {720, 780});
    page.dailyboard = board;
    page.boards.emplace_back(&rt.gameObject());
}

}  // namespace

// Builds the card shared by achievement and daily rows. The returned function captures nothing, so
// each call makes an independent card.
UITemplate TaskTemplates::Row() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        RectTransform& card = W::Child(*parent, "UITaskItem", {0, 0}, {690, TaskRows::kRowHeight - 12});
        UISkin::Dress(W::Picture(card, W::kCard), UISkin::Part::Card, W::kCard);
        auto* row = card.gameObject().AddComponent<UITaskItem>();
        engine::Transform& t = card.transform();
        row->nametext = &W::Label(W::Child(t, "nametext", {-90, 70}, {480, 10}), "", 10);
        row->destext = &W::Label(W::Child(t, "destext", {-90, 58}, {480, 34}), "", 22, TextAnchor::MiddleLeft);
        row->bar = ScaledBar(t, "bartrack", {-90, 28}, {480, 14});
        row->rewardcontent = &W::Child(t, "rewardcontent", {-150, -35}, {360, 95});
        // The go-to and claim buttons share one spot and size. UITaskItem::Fill shows exactly one
        // of them: go-to while the task is open, claim once it is complete.
        RectTransform& go = W::Child(t, "TaskGoToButton", {250, 0}, {170, 66});
        row->gotobtn = &W::NamedButton(go, W::kMuted, W::Call(row, &UITaskItem::OnClickGoToBtn));
        W::Caption(go, Text(kGoToText), 26, W::kUsableFont);
        RectTransform& claim = W::Child(t, "TaskRewardButton", {250, 0}, {170, 66});
        row->rewardbtn = &W::NamedButton(claim, UISkin::kGood, W::Call(row, &UITaskItem::OnClickRewardBtn));
        row->rewardcaption = &W::Caption(claim, Text(kClaimText), 26, W::kUsableFont);
        claim.gameObject().SetActive(false);
        // As a child of the claim button, the red point is hidden along with it, so it can show
        // only on a complete row.
        row->redpointpos = &W::Child(claim.transform(), "redpointpos", {78, 26}, {28, 28});
        return &card.gameObject();
    };
}

void TaskTemplates::Page(RectTransform& page) {
    auto* board = page.gameObject().AddComponent<UIMissionBoard>();
    engine::Transform& p = page.transform();
    for (int i = 0; i < 3; ++i) {
        RectTransform& tab = W::Child(p, kTabNames[i], {-230.0f + 230.0f * i, 480}, {220, 60});
        engine::Ref<UIMissionBoard> ref(board);
        board->btnlists.emplace_back(&W::NamedButton(tab, W::kMuted, [ref, i] {
            if (UIMissionBoard* b = ref.Get()) b->OnClickTaskBtn(i);
        }));
        board->btncaptions.emplace_back(&W::Caption(tab, Text(kTabTexts[i]), 26, W::kUsableFont));
        if (i == UIMissionBoard::Dispatch) board->dispatchredpointpos = &W::Child(tab.transform(), "redpointpos", {100, 22}, {28, 28});
        if (i == UIMissionBoard::Achievement)
            board->achievementredpointpos = &W::Child(tab.transform(), "redpointpos", {100, 22}, {28, 28});
    }
    RectTransform& dispatch = W::Child(p, "dispatchtab", {0, -30}, {750, 960});
    board->dispatchboard = &DispatchTemplates::Build(dispatch.transform());
    // Pushed first to match Dispatch = 0; OnClickTaskBtn shows the board whose index equals the
    // tab.
    board->boards.emplace_back(&dispatch.gameObject());

    RectTransform& achievements = W::Fill(p, "UIAchievementTaskBoard");
    auto* list = achievements.gameObject().AddComponent<UIAchievementTaskBoard>();
    list->taskitem = Row();
    list->rowparent = &TaskRows::List(achievements.transform(), {0, kListTop - 480}, {720, 960});
    board->achievementboard = list;
    board->boards.emplace_back(&achievements.gameObject());

    DailyBoard(p, *board);
}

UITemplate TaskTemplates::TaskReward() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UITaskReward");
        auto* screen = root->AddComponent<UITaskReward>();
        engine::Transform& p = UISettingWidgets::Popup(root->transform(), {600, 560})->transform();
        W::Label(W::Child(p, "title", {0, 210}, {540, 60}), Text(kChestTitleText), 38);
        screen->itemcontent = &W::Child(p, "itemcontent", {0, 40}, {540, 170});
        RectTransform& claim = W::Child(p, "TaskBoxClaimButton", {0, -120}, {300, 84});
        screen->rewardbtn = &W::NamedButton(claim, UISkin::kGood, W::Call(screen, &UITaskReward::OnClickRewardBtn));
        screen->rewardcaption = &W::Caption(claim, Text(kClaimText), 30, W::kUsableFont);
        RectTransform& close = W::Child(p, "TaskBoxCloseButton", {0, -220}, {300, 76});
        // The close button is not stored, since no chest state changes it. The claim button and
        // its caption are, because SetTaskRewardInfo restyles them.
        W::NamedButton(close, W::kMuted, W::Call(screen, &UITaskReward::CloseUI));
        W::Caption(close, Text(kCloseText), 28, W::kUsableFont);
        return root;
    };
}

}  // namespace game

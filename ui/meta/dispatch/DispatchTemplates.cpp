/*
 * Builds the dispatch board and its rows in code, with no prefab. Row returns a factory that makes
 * one card and hands its widgets to the row component, while Build makes the board and gives it
 * that factory. No rows are made here; the board asks for them once it has tasks to draw.
 */
#include "ui/meta/dispatch/DispatchTemplates.h"

#include "data/texts/TextData.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/kit/MetaWidgets.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using W = MetaWidgets;

constexpr int kStartText = 10100;
constexpr int kClaimText = 14005;
const engine::Color kRunBar{0.32f, 0.72f, 0.42f, 1};
const engine::Color kCoolBar{0.42f, 0.6f, 0.9f, 1};

// A bar that grows from the track's left edge.
engine::Ref<RectTransform> Bar(RectTransform& track, const char* name, engine::Color c) {
    RectTransform& bar = W::Child(track.transform(), name, {0, 0}, {0, 0});
    // Both anchors lie on the track's left edge and span its full height. With the pivot also on
    // the left, a change of width moves only the right end, and the height follows the track.
    bar.SetAnchors({0, 0}, {0, 1});
    bar.SetPivot({0, 0.5f});
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta({0, 0});
    W::Picture(bar, c);
    return &bar;
}

}  // namespace

UITemplate DispatchTemplates::Row() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        RectTransform& card = W::Child(*parent, "UIDispatchTaskItem", {0, 0}, {690, 210});
        UISkin::Dress(W::Picture(card, W::kCard), UISkin::Part::Card, W::kCard);
        auto* row = card.gameObject().AddComponent<UIDispatchTaskItem>();
        engine::Transform& t = card.transform();
        row->nametext = &W::Label(W::Child(t, "nametext", {-90, 82}, {480, 32}), "", 26, TextAnchor::MiddleLeft);
        engine::Text& des = W::Label(W::Child(t, "destext", {-90, 48}, {480, 40}), "", 17, TextAnchor::MiddleLeft,
                                     W::kSoftText);
        des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        row->destext = &des;
        row->rewardcontent = &W::Child(t, "rewardcontent", {-150, -16}, {360, 90});
        const TextData& texts = TextData::GetIns();
        RectTransform& start = W::Child(t, "DispatchStartButton", {250, -5}, {170, 66});
        row->startbtn = &W::NamedButton(start, W::kAccent, W::Call(row, &UIDispatchTaskItem::OnClickStartBtn));
        row->startcaption = &W::Caption(start, texts.GetText(kStartText), 26, W::kUsableFont);
        // Shares the start button's centre and size, so one replaces the other in place. Their top
        // right corner is at 250 + 85 = 335 and -5 + 33 = 28, and the red dot at 328, 21 sits just
        // inside it.
        RectTransform& claim = W::Child(t, "DispatchRewardButton", {250, -5}, {170, 66});
        row->rewardbtn = &W::NamedButton(claim, UISkin::kGood, W::Call(row, &UIDispatchTaskItem::OnClickRewardBtn));
        row->rewardcaption = &W::Caption(claim, texts.GetText(kClaimText), 26, W::kUsableFont);
        claim.gameObject().SetActive(false);
        // On the row, over the corner of whichever button shows, so the dot stays while the task runs.
        row->redpointpos = &W::Child(t, "redpointpos", {328, 21}, {28, 28});
        // The track takes its width from the constant that DrawBars multiplies the fill by, so a
        // fill of 1 ends exactly at the track's right edge.
        RectTransform& track = W::Child(t, "bartrack", {0, -72}, {UIDispatchTaskItem::kBarWidth, 14});
        W::Picture(track, UISkin::kTrack);
        row->addbar = Bar(track, "addbar", kRunBar);
        row->cdbar = Bar(track, "cdbar", kCoolBar);
        row->cdtimetext = &W::Label(W::Child(t, "cdtimetext", {0, -91}, {590, 22}), "", 17);
        return &card.gameObject();
    };
}

UIDispatchTaskBoard& DispatchTemplates::Build(engine::Transform& parent) {
    RectTransform& rt = W::Fill(parent, "UIDispatchTaskBoard");
    auto* board = rt.gameObject().AddComponent<UIDispatchTaskBoard>();
    board->taskitem = Row();
    // The board hangs row i at -220 * (i + 0.5) below this point, so the first row's centre lands
    // at 460 - 110 = 350 and the second at 130.
    board->rowparent = &W::Child(rt.transform(), "rows", {0, 460}, {690, 10});
    return *board;
}

}  // namespace game

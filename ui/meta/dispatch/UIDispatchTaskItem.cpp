/*
 * Shows one dispatch task and lets the player start or claim it. SetInfo is the full draw: it
 * stores the task id and the time, draws the bars, and uses the fill they return, from 0 to 1, to
 * set the buttons and rewards. Between draws RowTimer moves the stored time on by itself, redraws
 * the bars about once a second and calls SetInfo now and then. A click queues an action whose
 * callback draws the row again on the time the action got. The row keeps the task's id and looks
 * the record up again in the callbacks.
 */
#include "ui/meta/dispatch/UIDispatchTaskItem.h"

#include <algorithm>
#include <memory>

#include "data/claims/DispatchTaskRewardAction.h"
#include "data/dispatch/DispatchTask.h"
#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/dispatch/DispatchTaskStartAction.h"
#include "data/inventory/RedPointManager.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"
#include "online/TrackingManager.h"
#include "ui/framework/IUIPrompt.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/dispatch/DispatchTimeText.h"
#include "ui/meta/dispatch/RewardRow.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIRewardAndVedio.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {
namespace {

// These tasks earn counted rewards as the bar grows and can be claimed early; the others can be
// claimed only when the bar is full.
bool IsAccumulating(const rec::DispatchTaskData& data) { return data.tasktype() == rec::NoCD; }

void SetBarWidth(const engine::Ref<engine::RectTransform>& bar, float width) {
    if (engine::RectTransform* rt = bar.Get()) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace

rec::DispatchTask* UIDispatchTaskItem::GetDispatchTask() const { return DispatchTask::Find(m_taskId); }

UIDispatchTaskItem::Progress UIDispatchTaskItem::Measure(const rec::DispatchTask& task, DateTime at) const {
    Progress p;
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    if (!data) return p;
    p.elapsed = DispatchTask::GetTimingNumber(task, at);  // never negative, whatever the clock did
    // State 1 is a running task, measured against its run time; any other state is measured
    // against the cool-down.
    p.total = task.state() == 1 ? DispatchTask::CarryOutTime(*data) : std::max(0, data->cdtime());
    // A task without a cool-down counts as full at once, which makes it startable and keeps the
    // division below from dividing by zero.
    if (p.total <= 0) {
        p.fill = 1;
        p.elapsed = 0;
        return p;
    }
    // Time past the end is cut off: 400 seconds into a 300 second run shows as 300 of 300 with a
    // fill of 1.
    p.elapsed = std::min(p.elapsed, p.total);
    p.fill = static_cast<float>(p.elapsed) / static_cast<float>(p.total);
    return p;
}

float UIDispatchTaskItem::DrawBars(const rec::DispatchTask& task, DateTime at) {
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    const Progress p = Measure(task, at);
    if (!data) return p.fill;
    // The two bars share one track, so each branch sets the bar it does not use to zero width.
    if (task.state() == 1) {
        SetBarWidth(addbar, p.fill * kBarWidth);
        SetBarWidth(cdbar, 0);
        const int caption = IsAccumulating(*data) ? kRunningAccumulatingTaskText : kRunningCooldownTaskText;
        MetaWidgets::SetText(cdtimetext, DispatchTimeText::Line(caption, p.elapsed, p.total));
        return p.fill;
    }
    SetBarWidth(addbar, 0);
    // Once the cool-down is over there is nothing to count, so the line shows how long the next
    // run will take.
    if (p.fill >= 1) {
        SetBarWidth(cdbar, 0);
        MetaWidgets::SetText(cdtimetext, TextData::GetIns().GetText(kRunTimeText) +
                                             DispatchTimeText::Format(DispatchTask::CarryOutTime(*data)));
    } else {
        SetBarWidth(cdbar, p.fill * kBarWidth);
        MetaWidgets::SetText(cdtimetext, DispatchTimeText::Line(kCoolingText, p.elapsed, p.total));
    }
    return p.fill;
}

// Interactivity and caption font change together, so the caption shows whether the button can be
// pressed.
void UIDispatchTaskItem::SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& caption,
                                   bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
    if (engine::Text* t = caption.Get()) MetaWidgets::ApplyFont(*t, on ? MetaWidgets::kUsableFont : MetaWidgets::kUnusableFont);
}

void UIDispatchTaskItem::DrawButtons(const rec::DispatchTask& task, float fill) {
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    const bool running = task.state() == 1;
    if (engine::Button* b = startbtn.Get()) b->gameObject().SetActive(!running);
    if (engine::Button* b = rewardbtn.Get()) b->gameObject().SetActive(running);
    if (!running) {
        // When the task is not running, the fill measures the cool-down, so a full bar means it
        // can be started again.
        SetButton(startbtn, startcaption, fill >= 1);
        return;
    }
    bool claimable = fill >= 1;
    if (!claimable && data && IsAccumulating(*data)) {
        // An accumulating task can be collected in part once some counted reward is worth a unit.
        for (const auto& item : DispatchTask::RewardItemDataList(task, fill))
            if (item && Item::GetItemGroup(*item) != ItemGroup::Equip && Item::Count(*item) > 0) claimable = true;
    }
    SetButton(rewardbtn, rewardcaption, claimable);
}

void UIDispatchTaskItem::DrawRewards(const rec::DispatchTask& task, float fill) {
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    if (!data) return;
    // The list at fill 1 gives the totals and decides the cells, while the earned list supplies
    // the amounts so far. They are matched by index, with a bounds check on the earned one.
    const ItemList full = DispatchTask::RewardItemDataList(task, 1);
    const bool accumulating = IsAccumulating(*data);
    const ItemList earned = DispatchTask::RewardItemDataList(task, task.state() == 1 ? fill : 0);
    RewardRow::Fill(m_cells, full, rewardcontent, kCellScale);
    for (int i = 0; i < m_cells.Count() && i < static_cast<int>(full.size()); ++i) {
        UIItemBox* box = m_cells.Cell(i);
        const size_t at = static_cast<size_t>(i);
        if (!box || !full[at]) continue;
        const bool counted = Item::GetItemGroup(*full[at]) != ItemGroup::Equip;
        // Equipment and tasks that do not accumulate keep the plain cell that RewardRow filled;
        // the rest go on to show earned against total.
        if (!accumulating || !counted || at >= earned.size() || !earned[at]) continue;
        // Set before SetGot, so the flag is already in place when the amounts arrive.
        box->SetAddNumState(m_isPlayAddNum);
        box->SetGot(Item::Count(*earned[at]), Item::Count(*full[at]));
    }
}

void UIDispatchTaskItem::SetInfo(const rec::DispatchTask& task, DateTime time) {
    m_taskId = task.id();
    // Buttons named by their task, so an input script can press one row's button.
    if (engine::Button* b = startbtn.Get()) b->gameObject().SetName("DispatchStartButton" + std::to_string(m_taskId));
    if (engine::Button* b = rewardbtn.Get()) b->gameObject().SetName("DispatchRewardButton" + std::to_string(m_taskId));
    m_currentTime = time;
    // The leftover fraction of a second belonged to the old time and would put the new one ahead.
    m_secondCarry = 0;
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    const TextData& texts = TextData::GetIns();
    MetaWidgets::SetText(nametext, data ? texts.GetText(data->nameid()) : std::string());
    MetaWidgets::SetText(destext, data ? texts.GetText(data->desid()) : std::string());
    const float fill = DrawBars(task, time);
    DrawButtons(task, fill);
    DrawRewards(task, fill);

    // A hidden row starts no timer. When the board is enabled again it redraws its rows through
    // SetRedPoint, and that starts the timers.
    const bool active = gameObject().activeInHierarchy();
    // A negative value means SetRedPoint has just run, so only the timer is started. Otherwise
    // only crossing the full mark counts, in either direction: 0.98 to 1 and 1 to 0 do, 0.4 to 0.6
    // does not.
    if (m_oldfill < 0) {
        if (active) RestartTimer();
    } else if ((fill >= 1) != (m_oldfill >= 1)) {
        if (active) {
            engine::Tasks::Start(*this, RedPointRoutine());
            RestartTimer();
        }
    }
    // Stored last, because the comparison above needs the fill of the previous draw.
    m_oldfill = fill;
}

void UIDispatchTaskItem::SetRedPoint() {
    // Lies outside the range of real fills, so the next SetInfo treats its draw as the first.
    m_oldfill = -1;
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos, {RedPointType::DispatchTask},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
}

void UIDispatchTaskItem::HideRedPoint() {
    // Only the dot goes: the next red-point refresh shows it again when the task still wants it.
    if (RedPointItem* dot = m_redpointitem.Get()) dot->SetShowState(false, true);
}

void UIDispatchTaskItem::RestartTimer() {
    // The old timer is stopped first; two running at once would each add the frame time and make
    // the row's clock run double.
    m_timer.Stop();
    m_timer = engine::Tasks::Start(*this, RowTimer());
}

engine::Task UIDispatchTaskItem::RowTimer() {
    engine::Ref<UIDispatchTaskItem> self(this);
    float bars = 0, rewards = 0, remembered = 0;
    while (true) {
        co_await engine::NextFrame();
        // Fetched anew after each wait, since the row can be destroyed between frames.
        UIDispatchTaskItem* row = self.Get();
        if (!row) co_return;
        const float dt = engine::Time::deltaTime();
        row->m_secondCarry += dt;
        // Only whole seconds go into the clock and the rest is carried over. Three frames of 0.4
        // make 1.2, so one second is added and 0.2 stays for the next frames.
        const auto whole = static_cast<long long>(row->m_secondCarry);
        row->m_currentTime = row->m_currentTime.AddSeconds(whole);
        row->m_secondCarry -= static_cast<float>(whole);
        bars += dt;
        rewards += dt;
        rec::DispatchTask* task = row->GetDispatchTask();
        if (!task) continue;
        if (bars >= 1) {
            const float fill = row->DrawBars(*task, row->m_currentTime);
            bars = 0;
            // remembered starts at 0 with each timer, so a timer started on a full row does one
            // more full draw after about a second and ends. SetInfo then sees no crossing and
            // starts no new timer, as a full row has nothing left to count.
            if (fill >= 1 && remembered < 1) {
                row->m_isPlayAddNum = true;
                row->SetInfo(*task, row->m_currentTime);
                co_return;  // the full draw restarted the timer
            }
            remembered = fill;
        }
        // Needs five seconds since the last reward draw and an elapsed time divisible by 5. If the
        // five seconds are up at 7 elapsed, the draw waits until 10, so amounts change on even
        // marks.
        if (rewards >= 5 && DispatchTask::GetTimingNumber(*task, row->m_currentTime) % 5 == 0) {
            row->m_isPlayAddNum = true;
            rewards = 0;
            row->SetInfo(*task, row->m_currentTime);
        }
    }
}

// Refreshes the dot about one and two seconds after the row crosses the full mark. It uses no
// member of the row after its waits.
engine::Task UIDispatchTaskItem::RedPointRoutine() {
    co_await engine::WaitRealSeconds(1);
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
    co_await engine::WaitRealSeconds(1);
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
}

void UIDispatchTaskItem::OnClickStartBtn() {
    rec::DispatchTask* task = GetDispatchTask();
    if (!task || !MetaWidgets::Usable(startbtn)) return;
    // Disabled before the action is queued, so a second tap is turned away. The callback's SetInfo
    // sets the button again from the task's state.
    SetButton(startbtn, startcaption, false);
    HideRedPoint();
    engine::Ref<UIDispatchTaskItem> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<DispatchTaskStartAction>(
        task, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIDispatchTaskItem* row = self.Get()) row->OnStartBtn(done);
        }));
}

void UIDispatchTaskItem::ShowNotFinished() {
    MetaWidgets::OpenScreen(UIType::UIPrompt, UIAddType::Push);
    const UIManager* ui = UIManager::Ins.Get();
    engine::SceneObject* top = ui ? ui->GetTopUIRes().uiobj.Get() : nullptr;
    // Checks that the prompt really is on top before writing to it, so the text cannot land on
    // another screen.
    if (!top || ui->GetTopUIRes().uitype != UIType::UIPrompt) return;
    for (const auto& c : top->components())
        if (auto* prompt = dynamic_cast<IUIPrompt*>(c.get())) prompt->SetDesText(TextData::GetIns().GetText(kNotFinishedText));
}

void UIDispatchTaskItem::ShowNoServerTime() {
    // Dispatch runs on the server clock only: without it nothing was started or paid.
    engine::LogWarning("UIDispatchTaskItem: no server time; task " + std::to_string(m_taskId) + " left as it was");
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(kNetworkErrorText));
}

void UIDispatchTaskItem::OnStartBtn(DataAction& done) {
    auto* start = dynamic_cast<DispatchTaskStartAction*>(&done);
    if (!start || !done.reslt) return;
    // Off for redraws that follow a click; the timer turns it on for its own.
    m_isPlayAddNum = false;
    // Without the server time the action changed nothing; the row is drawn on the time it got.
    if (rec::DispatchTask* task = GetDispatchTask()) SetInfo(*task, done.GetDateTimeValue());
    // A time error is reported ahead of the action's state, so the player gets one message and not
    // two.
    if (done.GetErrorType() != ErrorType::None) ShowNoServerTime();
    else if (start->state == 1) ShowNotFinished();
}

void UIDispatchTaskItem::OnClickRewardBtn() {
    rec::DispatchTask* task = GetDispatchTask();
    if (!task || !MetaWidgets::Usable(rewardbtn)) return;
    SetButton(rewardbtn, rewardcaption, false);
    HideRedPoint();
    // Holds the lobby header at its old counts while the claim runs. OnRewardBtn releases it once
    // the outcome is known, or leaves that to the bonus popup.
    UIMain::SetRefresh(false);
    engine::Ref<UIDispatchTaskItem> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<DispatchTaskRewardAction>(
        task, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIDispatchTaskItem* row = self.Get()) row->OnRewardBtn(done);
        }));
}

void UIDispatchTaskItem::OnRewardBtn(DataAction& done) {
    auto* reward = dynamic_cast<DispatchTaskRewardAction*>(&done);
    if (!reward || !done.reslt) return;
    m_isPlayAddNum = false;
    // The row is redrawn before the outcome is sorted out, so it shows the task's current state
    // whether or not anything was granted.
    if (rec::DispatchTask* task = GetDispatchTask()) SetInfo(*task, done.GetDateTimeValue());
    UIMain* lobby = UIMain::Current();
    if (done.GetErrorType() != ErrorType::None || reward->state != 0) {
        // Nothing was granted, so the lobby header goes back to following the currencies.
        if (lobby) lobby->isRefresh = true;
        if (done.GetErrorType() != ErrorType::None) ShowNoServerTime();
        else if (reward->state == 1) ShowNotFinished();
        return;
    }
    if (const auto& extra = reward->GetExtraReward(); extra && !extra->empty()) {
        // The bonus popup offers a video multiplier and flies everything in when it closes; it
        // hands the header back to the currencies itself.
        if (auto* popup = MetaWidgets::Open<UIRewardAndVedio>(UIAddType::Push)) {
            popup->SetInfo(*extra, DispatchTaskDataConfig::GetIns().extraBonusVedioScale());
            popup->SetAnimationInfo(reward->itemlist);
            TrackingManager::GetIns().ShowVideoBtn("VedioScaleReward");
            return;
        }
    }
    // Reached when there is no bonus or its popup did not open, so the header is released in both
    // cases.
    if (lobby) lobby->isRefresh = true;
    // SetInfo may already have hidden the claim button, but its transform still gives the point
    // the items fly from. An empty list starts no animation.
    if (engine::Button* b = rewardbtn.Get(); b && !reward->itemlist.empty())
        UIRewardAnimation::Create(reward->itemlist, b->transform().position(), false);
}

}  // namespace game

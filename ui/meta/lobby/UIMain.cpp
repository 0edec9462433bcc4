/*
 * Runs the lobby's header, its red points and the energy countdown. SetInfo fills the header when
 * the lobby awakes; afterwards CurrencyChange and ExpChange events keep it current while the
 * screen is enabled. ResetTime decides whether a countdown is needed and starts ShowTime, which
 * queues a restore when the period is over; OnEnergyRestore then begins the next round or shows a
 * failure. Amounts are read from the record each time, while m_energydata is a copy taken in
 * SetInfo.
 */
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyRecord.h"
#include "ui/meta/lobby/UIMain.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/energy/RestoreEneryAction.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/DateTime.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/object/World.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIEnergyLose.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/CountDownText.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/lobby/LobbyTutorialHooks.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIPageBtn.h"

namespace game {
namespace {

constexpr int kMaxLevel = 100;
// The tween ends 0.1 seconds before the floating copy is destroyed, so the movement is seen to its
// end.
constexpr float kFloatSeconds = 0.5f;
constexpr float kFloatLifeSeconds = 0.6f;

}  // namespace

void UIMain::SetRefresh(bool on) {
    // Does nothing when no lobby is showing; OnEnable sets the flag back to true in any case.
    if (UIMain* lobby = Current()) lobby->isRefresh = on;
}

// Finds the lobby through the screen manager's main screen on each call, so no pointer to it is
// kept that could go stale. Callers must expect null, both without a manager and when the main
// screen is another one.
UIMain* UIMain::Current() {
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui) return nullptr;
    engine::SceneObject* obj = ui->GetMainUIRes().uiobj.Get();
    return obj ? obj->GetComponent<UIMain>() : nullptr;
}

void UIMain::Awake() {
    engine::Ref<UIMain> self(this);
    if (game::ScrollPage* pages = ScrollPage.Get())
        pages->OnPageChange.AddListener([self](int page) {
            if (UIMain* m = self.Get()) m->OnPageChange(page);
        });
    SetInfo();
    if (bgmusic)
        if (const auto& play = UIFrameworkHooks::Get().playMusic) play(bgmusic);
    // The screen manager of the lobby scene asks for the daily refresh itself when it starts.
    SetRedPoint();
    ResLoader::LoadAssetBD(ResLoader::MonsterPack);
}

void UIMain::OnEnable() {
    // Lifts a pause set through SetRefresh, so a lobby that is shown again follows currency
    // events.
    isRefresh = true;
    engine::Ref<UIMain> self(this);
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.AddListener(GameEvent::CurrencyChange, &gameObject(), [self](EventData& ev) {
        if (UIMain* m = self.Get()) m->OnCurrencyChange(ev);
    }, kListenerPriority);
    events.AddListener(GameEvent::ExpChange, &gameObject(), [self](EventData& ev) {
        if (UIMain* m = self.Get()) m->OnExpChange(ev);
    }, kListenerPriority);
}

void UIMain::OnDisable() {
    GameEventSystem& events = GameMain::GetIns().GetGameEventSystem();
    events.RemoveListener(GameEvent::CurrencyChange, &gameObject());
    events.RemoveListener(GameEvent::ExpChange, &gameObject());
}

void UIMain::Start() {
    RedPointManager& points = RedPointManager::GetIns();
    for (RedPointType t : {RedPointType::DispatchTask, RedPointType::AchievementTask, RedPointType::EquipEquip,
                           RedPointType::EquipPlus, RedPointType::EquipUpQuality})
        points.RefreshRedPointState(t);
    CheckTutorial();
}

void UIMain::CheckTutorial() {
    // This hook runs at once, whatever lies on top; lobbyChecks has to wait until the lobby itself
    // is the top screen.
    if (const auto& start = LobbyTutorialHooks::Get().lobbyStart) start();
    engine::Tasks::Start(*this, WaitCheckTutorial());
}

engine::Task UIMain::WaitCheckTutorial() {
    // An announcement (or any popup) over the lobby comes first; the lessons start under it later.
    for (;;) {
        // Manager and top screen are looked up anew each frame, since either can change during the
        // wait. A missing one just means waiting another frame.
        const UIManager* ui = UIManager::Ins.Get();
        const engine::SceneObject* top = ui ? ui->GetTopUIRes().uiobj.Get() : nullptr;
        if (top && top->GetComponent<UIMain>()) break;
        co_await engine::NextFrame();
    }
    if (const auto& checks = LobbyTutorialHooks::Get().lobbyChecks) checks();
}

void UIMain::SetInfo() {
    // Copied first, because the energy text and ResetTime below both need the maximum.
    if (const rec::EnergyData* d = EnergyDataConfig::GetIns().energyData()) m_energydata = *d;
    PrefileData* record = LobbyRecord::Get();
    if (!record) {
        engine::LogWarning("UIMain: no progress record is loaded; the header stays empty");
        return;
    }
    const rec::PrefileData& d = record->Data();
    SetHeaderLevel();
    MetaWidgets::SetText(goldnum, std::to_string(d.gold()));
    MetaWidgets::SetText(gemnum, std::to_string(d.gem()));
    MetaWidgets::SetText(energynum, std::to_string(d.energy()) + "/" + std::to_string(m_energydata ? m_energydata->maxenergy() : 0));
    ResetTime();
    // The remembered amounts start equal to those shown; OnCurrencyChange later only lowers them.
    oldgoldnum = d.gold();
    oldgemnum = d.gem();
    oldenergynum = d.energy();
}

void UIMain::SetHeaderLevel() {
    PrefileData* record = LobbyRecord::Get();
    if (!record) return;
    const int lv = record->Data().level();
    MetaWidgets::SetText(level, std::to_string(lv));
    // Experience against the real requirement of the level, the one the level-up uses.
    const int need = record->NeedExp();
    // 30 experience of 120 needed gives 0.25. A requirement of 0 gives an empty bar and avoids the
    // division.
    float fill = need > 0 ? static_cast<float>(record->Data().exp()) / static_cast<float>(need) : 0;
    const bool full = lv >= kMaxLevel;
    // At level 100 the bar is full whatever the experience, and the full-level text appears.
    if (full) fill = 1;
    if (engine::UIImage* bar = expbar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (engine::Text* t = fullleveltext.Get()) t->gameObject().SetActive(full);
}

void UIMain::SetRedPoint() {
    game::ScrollPage* pages = ScrollPage.Get();
    if (!pages) return;
    engine::Ref<engine::SceneObject> self(&gameObject());
    // Gives the object a page's marker hangs on, or null when the page has no button or the button
    // no marker position. The upper bound is checked because the button list may be shorter than
    // the page numbers.
    auto marker = [pages](int page) -> engine::SceneObject* {
        if (page >= static_cast<int>(pages->pagebtns.size())) return nullptr;
        UIPageBtn* b = pages->pagebtns[static_cast<size_t>(page)].Get();
        engine::RectTransform* at = b ? b->redpointpos.Get() : nullptr;
        return at ? &at->gameObject() : nullptr;
    };
    m_equipredpointitem = MetaRedPoint::Ensure(
        m_equipredpointitem, marker(ScrollPage::Equipment),
        {RedPointType::EquipEquip, RedPointType::EquipPlus, RedPointType::EquipUpQuality}, self);
    m_taskredpointitem = MetaRedPoint::Ensure(m_taskredpointitem, marker(ScrollPage::Tasks),
                                              {RedPointType::DispatchTask, RedPointType::AchievementTask}, self);
    m_talentredpointitem = MetaRedPoint::Ensure(m_talentredpointitem, marker(ScrollPage::Talent),
                                                {RedPointType::TalentLevlUp, RedPointType::TalenItem}, self);
}

void UIMain::StopShowTime() {
    m_showTime.Stop();
}

bool UIMain::CountDownRunning() const { return m_showTime.IsRunning(); }

void UIMain::ResetTime() {
    // The old countdown is stopped before anything else, so at most one writes to the label and
    // none goes on once energy is full.
    StopShowTime();
    PrefileData* record = LobbyRecord::Get();
    engine::Text* label = energytime.Get();
    // A missing record or configuration is treated like full energy: the label is hidden and no
    // countdown starts. With a maximum of 30, an energy of 29 starts one and 30 does not.
    const bool full = !record || !m_energydata || record->Data().energy() >= m_energydata->maxenergy();
    if (label) label->gameObject().SetActive(!full);
    if (full) return;
    m_showTime = engine::Tasks::Start(*this, ShowTime());
}

engine::Task UIMain::ShowTime() {
    // Each new countdown may request one restore.
    m_IsCanResetEnery = true;
    PrefileData* record = LobbyRecord::Get();
    if (!record || !m_energydata) co_return;
    // Read once, so this routine counts towards a single restore. The next one needs a fresh start
    // through ResetTime.
    const DateTime start = record->GetEnergyRestoreTime();
    const long long period = m_energydata->seconds();
    engine::Ref<engine::SceneObject> self(&gameObject());
    while (true) {
        const long long elapsed = start.ElapsedSecondsUntil(DateTime::Now());
        long long remaining = 0;
        if (elapsed < period) {
            // With a period of 600 seconds and 250 elapsed, 350 remain. Working from the clock
            // instead of adding up frames keeps the value right after a stall.
            remaining = period - elapsed;
        } else if (m_IsCanResetEnery) {
            // Cleared before the action is queued; otherwise each further frame would queue
            // another restore while the first is pending. Meanwhile the label shows the format of
            // 0.
            m_IsCanResetEnery = false;
            engine::Ref<UIMain> me(this);
            DataActionManager::GetIns().AddAction(std::make_shared<RestoreEneryAction>(self, [me](DataAction& a) {
                if (UIMain* m = me.Get()) m->OnEnergyRestore(a);
            }));
        }
        MetaWidgets::SetText(energytime, CountDownText::Format(remaining));
        co_await engine::NextFrame();
    }
}

void UIMain::OnEnergyRestore(DataAction& action) {
    auto* restore = dynamic_cast<RestoreEneryAction*>(&action);
    if (!restore || !restore->reslt) return;
    if (restore->RestorScucess()) {
        // Starts over with the new restore time, or hides the label if energy is now full.
        ResetTime();
        return;
    }
    // The countdown has to stop first, or its next frame would write over the failure text.
    StopShowTime();
    MetaWidgets::SetText(energytime, TextData::GetIns().GetText(kRestoreFailedText));
}

void UIMain::OnCurrencyChange(EventData& ev) {
    // While refreshing is paused, the event is dropped and not kept for later.
    if (!isRefresh) return;
    auto* change = dynamic_cast<CurrencyChangeEvent*>(&ev);
    PrefileData* record = LobbyRecord::Get();
    if (!change || !record) return;
    const rec::PrefileData& d = record->Data();
    // A change of any type other than these three redraws all of them.
    const bool all = change->type != ItemType::Energy && change->type != ItemType::Gem && change->type != ItemType::Gold;
    if (all || change->type == ItemType::Gold) {
        MetaWidgets::SetText(goldnum, std::to_string(d.gold()));
        // A fall is taken over at once and a rise is not: from 100, a new amount of 80 gives 80,
        // while 150 leaves 100.
        oldgoldnum = std::min(oldgoldnum, d.gold());
    }
    if (all || change->type == ItemType::Gem) {
        MetaWidgets::SetText(gemnum, std::to_string(d.gem()));
        oldgemnum = std::min(oldgemnum, d.gem());
    }
    if (all || change->type == ItemType::Energy) {
        MetaWidgets::SetText(energynum, std::to_string(d.energy()) + "/" + std::to_string(m_energydata ? m_energydata->maxenergy() : 0));
        oldenergynum = std::min(oldenergynum, d.energy());
        // Spending can take energy below the maximum and a gain can reach it, so whether a
        // countdown is needed is decided again.
        ResetTime();
    }
}

// The event's data is not needed, since the header reads level and experience from the record.
void UIMain::OnExpChange(EventData&) { SetHeaderLevel(); }

void UIMain::OnClickSetting() { MetaWidgets::OpenScreen(UIType::UISetting, UIAddType::Push); }

void UIMain::OnClickBuyPower() { MetaWidgets::OpenScreen(UIType::UIBuyPower, UIAddType::Push); }

void UIMain::EnergyLoseAnim(int losevalue) {
    engine::SceneObject* parent = energyloseParent.Get();
    // energylose may be unset and the parent missing; either way no copy is made and the animation
    // is skipped.
    engine::SceneObject* copy = (energylose && parent) ? energylose(&parent->transform()) : nullptr;
    if (!copy) return;
    copy->SetActive(true);
    if (auto* lose = copy->GetComponent<UIEnergyLose>())
        if (engine::Text* num = lose->num.Get()) num->SetText(std::to_string(losevalue));
    // The move is relative, so the copy drifts 100 units down from wherever it was created.
    engine::Tween::BlendableLocalMoveBy(copy->transform(), {0, -100, 0}, kFloatSeconds);
    engine::Destroy(copy, kFloatLifeSeconds);
}

}  // namespace game

/*
 * Asks for the idle reward through queued data actions: Awake queues the calculation, and a tap on
 * a claim button queues the claim. Results come back through callbacks, and a successful claim
 * closes the popup.
 */
#include "ui/meta/idle/UIIdleReward.h"

#include <algorithm>
#include <cstdio>

#include "data/claims/IdleRewardAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/IdleCalculateAction.h"
#include "engine/task/Wait.h"
#include "ui/framework/UIManager.h"

namespace game {

void UIIdleReward::Awake() {
    m_itemdatalist.clear();
    if (UIManager* ui = UIManager::Ins.Get()) m_itemmode = ui->itembox;
    if (engine::Text* t = timetext.Get()) t->SetText("");
    // The callback holds a Ref, not a bare this, because the popup may be gone before the action
    // reports back.
    engine::Ref<UIIdleReward> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<IdleCalculateAction>(
        engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIIdleReward* s = self.Get()) s->SetInfo(done);
        }));
}

void UIIdleReward::SetInfo(DataAction&) {}

void UIIdleReward::OnClickReward(int isVedio) {
    engine::Ref<UIIdleReward> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<IdleRewardAction>(
        m_ica, isVedio != 0, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIIdleReward* s = self.Get()) s->OnReward(done);
        }));
}

void UIIdleReward::OnReward(DataAction& done) {
    // Both conditions count: a failed claim leaves the popup open for another tap.
    if (dynamic_cast<IdleRewardAction*>(&done) && done.reslt) CloseUI();
}

// For example, 90061 seconds gives 25 hours, 1 minute and 1 second, shown as "25:01:01"; a
// negative count becomes 0.
std::string UIIdleReward::FormatTime(long long seconds) {
    seconds = std::max(seconds, 0LL);
    const long long hours = seconds / 3600;
    const long long minutes = (seconds - hours * 3600) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds % 60);
    return text;
}

engine::Task UIIdleReward::ShowTime() {
    while (m_ica) {
        const long long away = m_idleRewardTime.ElapsedSecondsUntil(DateTime::Now());
        if (engine::Text* t = timetext.Get()) t->SetText(FormatTime(std::min<long long>(away, m_ica->GetMaxSeconds())));
        // Hands control back to the engine each round; without it the loop would block the frame.
        co_await engine::NextFrame();
    }
}

}  // namespace game

/*
 * Runs the buff wheel from its set-up to the closing of the lottery screen. SetUp stops the game's
 * time and deals the cells; a click queues a LotteryBuffAction, whose result comes back through
 * OnVedio and, if it succeeded, starts Spin. Spin picks a cell, grants its buff, plays the
 * animation and closes after a short delay. CloseUI is the single way out: it pays the prize
 * wheel's pending payout first and then closes the owning screen.
 */
#include "ui/run/offers/UILotteryBuff.h"

#include <algorithm>
#include <string>

#include "core/GameEntity.h"
#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/record/DataRandom.h"
#include "data/record/ItemData.h"
#include "data/run/GameData.h"
#include "data/run/LotteryBuffAction.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "level/run/RunCombat.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIManager.h"
#include "ui/run/RunBuffGrant.h"
#include "ui/run/offers/LotteryWheel.h"
#include "ui/run/offers/UILottery.h"
#include "ui/run/offers/UILotteryItem.h"

namespace game {

void UILotteryBuff::SetUp() {
    m_bufflist.clear();
    TrackingManager::GetIns().ShowVideoBtn("LotteryBuff");
    if (UILottery* owner = uilottery.Get()) owner->StopGameTime();
    GameData* run = GameMain::ChosenRun();
    if (run)
        m_bufflist = BuffDataConfig::GetIns().GetRandomBuff(static_cast<int>(uilotteryitems.size()), *run,
                                                            BuffDataConfig::PlayerWeaponType(), rec::BuffData::Normal);
    // The draw may return fewer buffs than there are cells; the cells left over keep their
    // template look, and Spin does not pick them.
    for (size_t i = 0; i < m_bufflist.size() && i < uilotteryitems.size(); ++i) {
        UILotteryItem* cell = uilotteryitems[i].Get();
        if (!cell) continue;
        cell->SetLotteryBuff(m_bufflist[i]);
        cell->SetLotteryItemInfo(m_bufflist[i]->Icon(), m_bufflist[i]->BuffNameStr());
    }
    if (m_bufflist.empty()) {
        // Nothing can be won, so there is nothing to pay a video for; the exit still pays the prize.
        engine::LogWarning("UILotteryBuff: the buff table offers nothing for this run; the wheel cannot spin");
        if (engine::SceneObject* b = startbtn.Get()) b->SetActive(false);
    }
}

void UILotteryBuff::OnClickVedioBtn() {
    if (m_spinning || m_closed || m_bufflist.empty()) return;
    // The panel may be gone by the time the action reports back, so the callback holds a Ref, not
    // this.
    engine::Ref<UILotteryBuff> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<LotteryBuffAction>(
        engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UILotteryBuff* s = self.Get()) s->OnVedio(done);
        }));
}

void UILotteryBuff::OnVedio(DataAction& action) {
    // Checked again because things can change while the action is pending: the panel may have
    // closed, or an earlier click's action may already have started the spin. Two clicks can queue
    // two actions, but only the first success spins.
    if (!dynamic_cast<LotteryBuffAction*>(&action) || m_spinning || m_closed) return;
    if (!action.reslt) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(kNoVideoTextId));
        // Both buttons are still up at this point, so the player can try again or leave.
        return;
    }
    if (engine::SceneObject* b = exitbtn.Get()) b->SetActive(false);
    if (engine::SceneObject* b = startbtn.Get()) b->SetActive(false);
    m_spinning = true;
    engine::Tasks::Start(*this, Spin());
}

engine::Task UILotteryBuff::Spin() {
    // With 5 buffs on 8 cells offered is 5, which keeps the index valid for both lists.
    const int offered = static_cast<int>(std::min(m_bufflist.size(), uilotteryitems.size()));
    m_randomindex = DataRandom::Range(0, offered);
    const LotteryWheel::Parts parts{uilotteryitems, choosepic, awakesound, randomcount};
    co_await LotteryWheel::Laps(parts, m_randomindex);
    // Granted as soon as the highlight stops, before the blink and the pop, so an animation that
    // is cut short does not cost the player the buff.
    RunBuffGrant::Take(*m_bufflist[m_randomindex], "UILotteryBuff");
    co_await LotteryWheel::Blink(parts);
    UILotteryItem* cell = uilotteryitems[m_randomindex].Get();
    engine::Ref<UILotteryBuff> self(this);
    auto done = [self] {
        UILotteryBuff* s = self.Get();
        if (!s) return;
        if (engine::UIImage* h = s->choosepic.Get()) h->gameObject().SetActive(false);
        s->DelayClose();
    };
    // Without a cell there is nothing to pop, but the callback must still run, as it is what
    // closes the panel after a spin.
    if (cell)
        cell->Pop(done);
    else
        done();
}

void UILotteryBuff::DelayClose() { engine::Tasks::Start(*this, CloseAfter(kCloseDelaySeconds)); }

engine::Task UILotteryBuff::CloseAfter(float realSeconds) {
    // Waits in real time because SetUp stopped the game's time; a wait on game time would not end
    // while the panel is up.
    co_await engine::WaitRealSeconds(realSeconds);
    CloseUI();
}

void UILotteryBuff::CloseUI() {
    if (m_closed) return;
    // Set before paying, so a second close, by button or by the delayed task, cannot pay the prize
    // twice.
    m_closed = true;
    PayOut();
    if (UILottery* owner = uilottery.Get()) owner->OnUIClose();
}

void UILotteryBuff::PayOut() {
    if (m_payout.itemid == 0 || m_payout.count <= 0) return;
    GameEntity* player = GameMain::GetIns().Player.Get();
    if (!player) {
        engine::LogWarning("UILotteryBuff: no hero to drop the prize of item " + std::to_string(m_payout.itemid) +
                           " for; it is not paid");
        return;
    }
    const engine::Vector3 at = player->transform().position();
    // count is the number of loot pieces and number goes into each one: count 3 with number 50
    // makes three rewards of 50, not one of 150. A failed piece ends the loop, as the rest are for
    // the same item.
    for (int i = 0; i < m_payout.count; ++i) {
        std::shared_ptr<rec::Item> item = ItemData::Reward(m_payout.itemid, m_payout.number);
        if (!item) {
            engine::LogWarning("UILotteryBuff: item " + std::to_string(m_payout.itemid) + " grants nothing; the prize is not paid");
            return;
        }
        // Each piece gets its own offset in a square around the hero, at the hero's height: with
        // the hero at x 10, z 4 it lands between x 9 and 11, z 3 and 5.
        const engine::Vector3 pos{at.x + DataRandom::Value(-kScatter, kScatter), at.y, at.z + DataRandom::Value(-kScatter, kScatter)};
        if (!RunCombat::DropItem(*item, EntityGroupType::Player, pos, kDropRound, "UILotteryBuff: no loot model for item "))
            return;
    }
}

}  // namespace game

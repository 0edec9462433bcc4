/*
 * Runs the prize wheel from table to hand-over. Awake copies the table and fills the cells, the
 * start click picks the winner by weight before anything moves, and Spin only animates towards
 * that index. When the winning cell has popped, Reward takes a buff at once or notes another prize
 * in m_payout, which MoveUI later passes to the buff wheel. Entry j, cell j and weight j share one
 * index throughout, so the three lists must stay aligned.
 */
#include "ui/run/offers/UILottery.h"

#include <string>

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/shop/LotteryDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/RunBuffGrant.h"
#include "ui/run/offers/UILotteryBuff.h"
#include "ui/run/offers/UILotteryItem.h"

namespace game {
namespace {

// Drives x alone: y is read again at each step and written back unchanged. SetUpdate(true) runs
// the tween on unscaled time, which it needs because the buff wheel stops the game's time while
// the panels are still sliding.
void SlideX(engine::RectTransform& panel, float x, float seconds, float delay) {
    engine::Ref<engine::RectTransform> ref(&panel);
    engine::Tween::To<float>(
        ref, [ref] { return ref->anchoredPosition().x; },
        [ref](float v) { ref->SetAnchoredPosition({v, ref->anchoredPosition().y}); }, x, seconds)
        .SetDelay(delay)
        .SetUpdate(true);
}

}  // namespace

void UILottery::Awake() {
    if (engine::RectTransform* panel = lottery.Get()) panel->gameObject().SetActive(true);
    if (UILotteryBuff* panel = lotterybuff.Get()) panel->gameObject().SetActive(false);
    const auto& table = LotteryDataConfig::GetIns().LotteryDatas();
    m_lotterydatas.assign(table.begin(), table.end());
    FillCells();
    if (!startAtBuffWheel) return;
    if (engine::SceneObject* b = startbtn.Get()) b->SetActive(false);
    // Counts as started, so a start click can no longer spin the hidden wheel. No prize was won on
    // this path, so MoveUI passes m_payout on untouched.
    m_started = true;
    MoveUI();
}

void UILottery::FillCells() {
    // The buff entries are counted first so that a single draw serves them all.
    int buffs = 0;
    for (const rec::LotteryData& e : m_lotterydatas) buffs += e.lotterytype() == rec::LotteryData::buff ? 1 : 0;
    BuffDataConfig::BuffList drawn;
    if (GameData* run = GameMain::ChosenRun(); run && buffs > 0)
        drawn = BuffDataConfig::GetIns().GetRandomBuff(buffs, *run, BuffDataConfig::PlayerWeaponType(), rec::BuffData::Normal);
    if (m_lotterydatas.size() > uilotteryitems.size())
        engine::LogWarning("UILottery: the wheel has " + std::to_string(uilotteryitems.size()) + " cells for " +
                           std::to_string(m_lotterydatas.size()) + " prizes; the rest cannot be won");
    size_t nextBuff = 0;
    for (size_t j = 0; j < uilotteryitems.size(); ++j) {
        UILotteryItem* cell = uilotteryitems[j].Get();
        if (!cell) continue;
        cell->gameObject().SetActive(j < m_lotterydatas.size());
        if (j >= m_lotterydatas.size()) continue;
        const rec::LotteryData& e = m_lotterydatas[j];
        cell->SetLotteryData(e);
        const std::string amount = "x" + std::to_string(e.number());
        switch (e.lotterytype()) {
            case rec::LotteryData::buff: {
                // Buffs are dealt in table order, not by cell index: buff entries at 1 and 4 get
                // drawn[0] and drawn[1]. If the draw came up short, the cell holds null and
                // Weights gives it no chance.
                const BuffData* buff = nextBuff < drawn.size() ? drawn[nextBuff++] : nullptr;
                cell->SetLotteryBuff(buff);
                if (buff) cell->SetLotteryItemInfo(buff->Icon(), buff->BuffNameStr());
                break;
            }
            case rec::LotteryData::Gem: cell->SetLotteryItemInfo(gemsprite, amount); break;
            default: {
                // A negative index would turn into a huge size_t here, so the one bound check
                // below covers both ends. Without a sprite the cell keeps its template picture and
                // still gets the amount.
                const size_t i = static_cast<size_t>(LotteryPrize::GoldSpriteIndex(e.id()));
                cell->SetLotteryItemInfo(i < goldsprites.size() ? goldsprites[i] : nullptr, amount);
            }
        }
    }
}

// Writes 0 for an entry that cannot be won instead of leaving it out, because the picked position
// is used directly as the index of both cell and entry. Weights 50, 30, 20 with an empty buff in
// the middle give {50, 0, 20}. Entries beyond the last cell get no weight at all: 10 entries on 8
// cells give 8 weights.
std::vector<int> UILottery::Weights() const {
    std::vector<int> weights;
    for (size_t j = 0; j < m_lotterydatas.size() && j < uilotteryitems.size(); ++j) {
        const rec::LotteryData& e = m_lotterydatas[j];
        const UILotteryItem* cell = uilotteryitems[j].Get();
        const bool emptyBuff = e.lotterytype() == rec::LotteryData::buff && (!cell || !cell->buffdata());
        weights.push_back(cell && !emptyBuff ? e.weight() : 0);
    }
    return weights;
}

void UILottery::OnClickStartBtn() {
    if (m_started) return;
    m_started = true;
    if (engine::SceneObject* b = startbtn.Get()) b->SetActive(false);
    const std::optional<int> pick = LotteryPrize::Pick(Weights());
    if (!pick) {
        engine::LogWarning("UILottery: no prize of the wheel can be won; the wheel hands over without one");
        // The hand-over must still happen here: the start button is already hidden and m_started
        // blocks another click, so the player would otherwise be stuck on this wheel.
        MoveUI();
        return;
    }
    m_randomindex = *pick;
    m_randomlotteryitem = uilotteryitems[m_randomindex];
    engine::Tasks::Start(*this, Spin());
}

LotteryWheel::Parts UILottery::Parts() const { return {uilotteryitems, choosepic, awakesound, randomcount}; }

engine::Task UILottery::Spin() {
    co_await LotteryWheel::Laps(Parts(), m_randomindex);
    co_await LotteryWheel::Blink(Parts());
    UILotteryItem* cell = m_randomlotteryitem.Get();
    if (!cell) co_return;
    // The pop can finish long after this coroutine has returned, so its callback holds a Ref and
    // looks the screen up again instead of using this.
    engine::Ref<UILottery> self(this);
    cell->Pop([self] {
        UILottery* s = self.Get();
        if (!s) return;
        if (engine::UIImage* h = s->choosepic.Get()) h->gameObject().SetActive(false);
        s->Reward();
        engine::Tasks::Start(*s, s->HandOver());
    });
}

void UILottery::Reward() {
    if (m_randomindex < 0 || m_randomindex >= static_cast<int>(m_lotterydatas.size())) return;
    const rec::LotteryData& e = m_lotterydatas[m_randomindex];
    if (e.lotterytype() != rec::LotteryData::buff) {
        // Only noted here; nothing is granted until the buff wheel closes and pays it out.
        m_payout = LotteryPrize::Payout(e);
        return;
    }
    // A buff won here acts at once, as a buff taken anywhere else does.
    const UILotteryItem* cell = m_randomlotteryitem.Get();
    if (const BuffData* buff = cell ? cell->buffdata() : nullptr) RunBuffGrant::Take(*buff, "UILottery");
}

engine::Task UILottery::HandOver() {
    co_await engine::WaitRealSeconds(kHandOverSeconds);
    MoveUI();
}

void UILottery::MoveUI() {
    // Awake, a start click without a winner and HandOver all lead here. The flag keeps a repeated
    // call from setting up the buff wheel again, which would draw a new set of buffs.
    if (m_handedOver) return;
    m_handedOver = true;
    if (engine::RectTransform* panel = lottery.Get()) SlideX(*panel, kSlideOutX, kSlideSeconds, 0);
    UILotteryBuff* buffwheel = lotterybuff.Get();
    if (!buffwheel) {
        engine::LogWarning("UILottery: the screen has no buff wheel; it closes with its prize unpaid");
        OnUIClose();
        return;
    }
    buffwheel->gameObject().SetActive(true);
    // The two slides overlap: the prize wheel leaves from 0 to 0.3 s, and this panel comes in from
    // 0.15 to 0.45 s, ending at x 0.
    if (auto* panel = engine::RectTransform::Find(buffwheel->gameObject())) SlideX(*panel, 0, kSlideSeconds, kSlideInDelay);
    buffwheel->SetLotteryReward(m_payout.itemid, m_payout.count, m_payout.number);
    buffwheel->SetUp();
}

}  // namespace game

#pragma once
// The lottery screen's second panel: a wheel of run buffs that spins once the player has watched a
// rewarded video and takes the buff it stops on. Closing it (the exit button, or by itself after
// a spin) pays the prize wheel's pending gold or gems as loot pieces around the hero, once, and
// closes the lottery screen.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/UIImage.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/offers/LotteryPrize.h"

namespace game {

class DataAction;
class UILottery;
class UILotteryItem;

class UILotteryBuff : public engine::Component {
public:
    static constexpr int kNoVideoTextId = 10049;
    static constexpr float kCloseDelaySeconds = 0.2f;
    // Loot pieces land within this half width around the hero and spread this far when they drop.
    static constexpr float kScatter = 1;
    static constexpr float kDropRound = 1.5f;

    // --- Set by the template ---
    engine::Ref<UILottery> uilottery;
    std::vector<engine::Ref<UILotteryItem>> uilotteryitems;
    engine::Ref<engine::UIImage> choosepic;
    int randomcount = 4;
    std::shared_ptr<const engine::AudioClip> awakesound;
    engine::Ref<engine::SceneObject> exitbtn, startbtn;

    // Stops the game's time (through the owning screen) and deals one buff per cell.
    void SetUp();
    void SetLotteryReward(int itemid, int count, int number) { m_payout = {itemid, count, number}; }
    void OnClickVedioBtn();
    // Pays the pending payout and closes the lottery screen; later calls do nothing.
    void CloseUI();
    void DelayClose();

    const BuffDataConfig::BuffList& bufflist() const { return m_bufflist; }
    int randomindex() const { return m_randomindex; }
    const LotteryPayout& payout() const { return m_payout; }

private:
    void OnVedio(DataAction& action);
    engine::Task Spin();
    engine::Task CloseAfter(float realSeconds);
    void PayOut();

    BuffDataConfig::BuffList m_bufflist;
    int m_randomindex = -1;
    LotteryPayout m_payout;
    bool m_spinning = false;
    bool m_closed = false;
};

}  // namespace game

#pragma once
// The run's free prize wheel (opened by skill data): its cells hold the lottery table's entries
// (gold, gems or a buff drawn for the run). Start picks an entry by weight; the highlight circles
// and stops on it, the cell pops, a buff prize is taken at once, and the wheel slides away for the
// buff wheel panel, which pays a gold or gem prize as loot when it closes the screen. While the
// buff wheel is up the game's time stands still; the screen gives the time back when it goes.
#include <memory>
#include <vector>

#include "LotteryDataConfig.pb.h"
#include "engine/assets/Image.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"
#include "ui/run/offers/LotteryPrize.h"
#include "ui/run/offers/LotteryWheel.h"

namespace game {

class UILotteryBuff;
class UILotteryItem;

class UILottery : public UIBase {
public:
    static constexpr float kHandOverSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideInDelay = 0.15f;
    static constexpr float kSlideOutX = -1000;

    // --- Set by the template ---
    std::vector<engine::Ref<UILotteryItem>> uilotteryitems;  // cell j shows entry j
    engine::Ref<engine::UIImage> choosepic;
    std::vector<std::shared_ptr<const engine::Image>> goldsprites;
    std::shared_ptr<const engine::Image> gemsprite;
    std::shared_ptr<const engine::AudioClip> awakesound;
    int randomcount = 5;
    engine::Ref<engine::SceneObject> startbtn;
    engine::Ref<engine::RectTransform> lottery;  // this wheel's panel
    engine::Ref<UILotteryBuff> lotterybuff;
    // A screen opened straight at the buff wheel (no prize wheel first).
    bool startAtBuffWheel = false;

    void OnClickStartBtn();
    // Slides the prize wheel away and hands the pending payout to the buff wheel.
    void MoveUI();

    int randomindex() const { return m_randomindex; }
    const std::vector<rec::LotteryData>& lotterydatas() const { return m_lotterydatas; }
    const LotteryPayout& payout() const { return m_payout; }

    void Awake() override;

private:
    void FillCells();
    // The weights the pick uses: a buff entry whose cell holds no buff cannot be won.
    std::vector<int> Weights() const;
    engine::Task Spin();
    engine::Task HandOver();
    void Reward();
    LotteryWheel::Parts Parts() const;

    std::vector<rec::LotteryData> m_lotterydatas;
    int m_randomindex = -1;
    engine::Ref<UILotteryItem> m_randomlotteryitem;
    LotteryPayout m_payout;
    bool m_started = false;
    bool m_handedOver = false;
};

}  // namespace game

#pragma once
// The popup that offers to multiply a bonus by watching a rewarded video. Confirming with the
// video toggle off flies in what was already granted; with it on, a watched video grants every
// bonus item (multiplier - 1) more times and all of it flies in. A video that was not watched
// leaves the popup usable again, with the plain confirm still there.
#include <vector>

#include "data/record/Item.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class DataAction;

class UIRewardAndVedio : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIRewardAndVedio;
    static constexpr int kVideoOfferText = 17197;
    static constexpr int kNoVideoText = 10049;

    // --- Template ---
    int pageshowcount = 6;
    engine::Ref<engine::Button> rewardbtn, rewardvediobtn;
    engine::Ref<engine::Toggle> vedioToggle;
    engine::Ref<engine::RectTransform> itemcontent;
    engine::Ref<engine::Text> vdeiobtntext;

    void SetInfo(const ItemList& list, int scalenum);
    void SetAnimationInfo(const ItemList& list) { m_animetionitemlist = list; }
    void SetRewardItem(const ItemList& list);
    void OnClickRewardBtn();
    void OnVedioReward(DataAction& done);
    void CloseUI() { OnUIClose(); }

    const RewardCellPool& cells() const { return m_rewardItemList; }
    const ItemList& animationItems() const { return m_animetionitemlist; }

private:
    void SetButtons(bool on);
    void FlyAndClose();

    RewardCellPool m_rewardItemList;
    ItemList m_itemlist;
    ItemList m_animetionitemlist;
    int m_scaleValue = 1;
};

}  // namespace game

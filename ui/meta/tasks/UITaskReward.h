#pragma once
// The daily chest popup: the chest's rewards and a claim button that works only for a chest that
// is open and not yet claimed.
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class DataAction;

class UITaskReward : public UIBase {
public:
    static constexpr UIType uitype = UIType::UITaskBoxReward;
    static constexpr float kCellSpacing = 170;

    // --- Set by the template ---
    engine::Ref<engine::Button> rewardbtn;
    engine::Ref<engine::Text> rewardcaption;
    engine::Ref<engine::RectTransform> itemcontent;

    // state: 1 claimable, 2 claimed, 0 not enough tasks complete.
    void SetTaskRewardInfo(int index, int state);
    void OnClickRewardBtn();
    void OnClickRewardUp(DataAction& done);
    void CloseUI() { OnUIClose(); }
    int Index() const { return m_index; }

private:
    int m_index = -1;
    RewardCellPool m_cells;
};

}  // namespace game

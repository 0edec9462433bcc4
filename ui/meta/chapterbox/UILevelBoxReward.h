#pragma once
// The chapter box carousel (the level page opens it): every box of the chosen level mode on a
// card, scrolled to the current box, with that box's description, its rewards and the claim
// button. A claim grants the box once, flies its rewards into the lobby header, makes the next
// box of the chain current and advances the carousel by one card. The cards are built once per
// opening. Waits and tweens count the game's scaled time.
#include <optional>
#include <vector>

#include "LevelRewardConfig.pb.h"
#include "data/record/Item.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/chapterbox/LevelBoxAnimSettings.h"
#include "ui/meta/kit/RowPool.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class DataAction;
class UILevelRewardItem;

class UILevelBoxReward : public UIBase, public LevelBoxAnimSettings {
public:
    static constexpr int kClaimText = 14005;
    static constexpr int kClaimedText = 17200;

    // --- Set by the template ---
    engine::Ref<engine::RectTransform> rewardcontent;  // parent of the reward cells
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Button> rewardBtn;  // its first child is its label
    UITemplate levelrewarditem;                   // one card (carries a UILevelRewardItem)
    engine::Ref<engine::SceneObject> cardcontent;  // the carousel's content, parent of the cards
    engine::Ref<engine::ScrollRect> scrollrect;
    engine::Ref<engine::RectTransform> animationposition;  // where the rewards fly from
    engine::Ref<engine::SceneObject> normalmode, hardmode;
    float startmoveTime = 0;
    float moveTime = 0;

    void OnClickRewardBtn();
    void OnLevelReard(DataAction& action);
    void CloseUI() { OnUIClose(); }
    // Shows the card's box as the one to claim when its prerequisite is claimed.
    void SetTopInfo(int index);

    // The box's description: its chapter and the maps to clear.
    static std::string Description(const rec::LevelRewardData& box);

    const rec::LevelRewardData* current() const { return m_lrd ? &*m_lrd : nullptr; }
    int currIndex() const { return m_currIndex; }
    float scrollvalue() const { return m_scrollvalue; }
    const std::vector<engine::Ref<UILevelRewardItem>>& cards() const { return m_levelRewardItemList; }
    const RewardCellPool& rewardcells() const { return m_rewardItemList; }

    void Awake() override;

private:
    void CreateLevelRewardItem();
    void SetLevelBoxRewardInfo();
    void SetRewardItem();
    engine::Text* ButtonLabel() const;
    void SetClaimButton(bool usable, int textId);
    void SetFontMeterial(int index);
    void PlayMoveAni();
    void MoveEndCallBack();
    void StartRewardFlyIn(const ItemList& items);
    // The position along the carousel that centres card index.
    float ScrollValueOf(int index) const;
    static engine::RectTransform* FirstChild(UILevelRewardItem* card);
    engine::Task DelayPlayAni();
    engine::Task SetScrollRectValue(bool animated);
    engine::Task PlayTopAni();

    std::optional<rec::LevelRewardData> m_lrd;
    RewardCellPool m_rewardItemList;
    RowPool m_cards;
    std::vector<engine::Ref<UILevelRewardItem>> m_levelRewardItemList;
    bool m_isplayAni = false;
    float m_scrollvalue = 0;
    engine::Ref<UILevelRewardItem> m_currItem;
    int m_currIndex = 0;
};

}  // namespace game

#pragma once
// The idle reward popup of the lobby. It has places for the time away, the reward rate, the reward
// and the doubled video reward. The idle reward itself is not defined yet: the calculation it asks
// for yields nothing, a reward tap grants nothing and the popup stays open until it is closed.
#include <memory>
#include <string>
#include <vector>

#include "ItemData.pb.h"
#include "data/record/DateTime.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class DataAction;
class IdleCalculateAction;

class UIIdleReward : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIIdleReward;

    // --- Template ---
    engine::Ref<engine::Text> timetext;
    engine::Ref<engine::RectTransform> centent;
    engine::Ref<engine::Text> rewardspeed;
    engine::Ref<engine::RectTransform> rewardboard, vediorewardboard;
    engine::Ref<engine::Text> vediotext;

    // The calculation's callback; the reward it would show is not defined yet.
    void SetInfo(DataAction& done);
    // isVedio: 0 the plain reward, 1 the video reward.
    void OnClickReward(int isVedio);
    // Closes the popup once a claim really went through.
    void OnReward(DataAction& done);
    void CloseUI() { OnUIClose(); }
    // Counts the time away up, once per frame, capped at the calculation's limit. Runs only with
    // a calculation to cap it.
    engine::Task ShowTime();
    // Whole seconds as "hh:mm:ss", two digits each (hours may grow past 99).
    static std::string FormatTime(long long seconds);

    void Awake() override;

private:
    DateTime m_idleRewardTime;
    UITemplate m_itemmode;
    std::vector<const rec::ItemData*> m_itemdatalist;
    std::shared_ptr<IdleCalculateAction> m_ica;
};

}  // namespace game

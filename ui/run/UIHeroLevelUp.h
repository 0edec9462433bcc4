#pragma once
// The hero level-up popup: one per player level a run gained, chained by Change. Each popup
// grants that level's reward, shows it in a cell, reveals it and then its exit button; the exit
// opens the next level's popup, and the last one returns to the lobby. The game's pause counter
// is held while the popup is shown.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace game {

class DataAction;

class UIHeroLevelUp : public UIBase {
public:
    engine::Ref<engine::Text> leveltext;
    engine::Ref<engine::SceneObject> content;  // the area of the reward cells
    std::shared_ptr<const engine::AudioClip> awakesound;
    engine::Ref<engine::SceneObject> exitbtn;
    float itemStartTime = 0.1f;
    float itemShowTime = 0.1f;

    std::vector<engine::Ref<engine::SceneObject>> m_rewardItemList;
    int m_oldlevel = 0;
    int m_newlevel = 0;

    // Opens a popup with Change and fills it for the level after oldLevel; false when none opened.
    static bool Open(int oldLevel, int newLevel);

    void SetHeroLevelUp(int oldLevel, int newLevel);
    // Bound to the opening animation's event: starts the reveal.
    void StarPlayAniEvent();
    void OnClickExitBtn();
    void InitHide();
    void CloseUI() { OnUIClose(); }

    // Whether this popup's reward answer has come back.
    bool RewardAnswered() const { return m_answered; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnReward(DataAction& action, int level);
    engine::Task Reveal();

    bool m_answered = false;
    bool m_revealed = false;
    bool m_left = false;
    engine::TaskHandle m_reveal;
};

}  // namespace game

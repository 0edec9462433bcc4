#pragma once
// The energy-skill introduction (UIType UITutorialSkillShow, pushed by the level start the first
// time a run begins with the energy skill unlocked): a copy of the HUD's skill bar with the hero's
// skill, its gauge filling again and again. Closing it flies the bar onto the HUD's skill bar and
// then closes the popup. Showing it stores the introduction as seen, so it opens only once.
#include <memory>

#include "EnergyAttributeData.pb.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "ui/framework/UIBase.h"

namespace game {

class UISkillBar;

class UITutorialSkillShow : public UIBase {
public:
    static constexpr float kFirstFillDelay = 0.5f;
    static constexpr float kFillSeconds = 1;
    static constexpr float kCycleSeconds = 3;
    static constexpr float kFlySeconds = 0.7f;
    static constexpr float kCloseDelay = 1;
    static inline const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    // The chosen hero's energy skill record; null (logged) when the hero or its template lacks one.
    static std::shared_ptr<const rec::EnergyAttributeData> HeroEnergySkill();

    // --- Template fields ---
    engine::Ref<UISkillBar> skillbar;

    // Shows the chosen hero's energy skill on the popup's bar and starts the gauge loop.
    void SetSkillShow();
    engine::Task PlayAni();
    // The end of one fill: a white icon and the glow.
    void OnEndCallBack();
    // The close control: stops the loop, empties the bar and flies it to the HUD.
    void CloseUI();
    void OnMoveEndCallBack();
    engine::Task DelayClose();

    // Lowers the veil.
    void Awake() override;
    // Fills the bar and stores the introduction as seen.
    void Start() override;

private:
    engine::TaskHandle m_ani;
    bool m_closing = false;
};

}  // namespace game

#pragma once
// The result popup of a talent level-up: the talent's cell, what it raises and its value before
// and after, revealed one after the other (waits in real time, moves and scales in game time).
#include <string>

#include "core/GameSound.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UITalentItem;

class UITalentLevelUpInfo : public UIBase {
public:
    static constexpr UIType uitype = UIType::UITalentLevelUpInfo;

    // --- Set by the template ---
    engine::Ref<UITalentItem> talentItem;
    engine::Ref<engine::Text> desName, oldValue, newValue;
    engine::Ref<engine::SceneObject> arrow, desobj, rotateobj;
    engine::Ref<engine::Button> closebtn;
    float nameStarTime = 0.5f;
    float nameMoveHeigh = 50, nameMoveTime = 0.3f;
    float itemIconStarTime = 0.5f;
    float iconMoveHeigh = 50, iconMoveTime = 0.3f;
    GameSound::Clip awakesound;  // played when the icon rises
    float desStarTime = 0.5f;
    float desScaleRate = 1, desScaleTime = 1;
    engine::Ease doease = engine::Ease::OutBack;
    float backScaleRate = 1.2f, backScaleTime = 0.1f;

    // Fills the popup for the talent of the slot at its new level and starts the reveal.
    void SetTalentLevelUpInfo(int slot);
    void ShowRotateObj() { if (engine::SceneObject* o = rotateobj.Get()) o->SetActive(true); }
    void CloseUI() { OnUIClose(); }

    // "+" and v x 100 "%" for a fraction, "+" and v for a whole number.
    static std::string ValueText(float value);

private:
    engine::Task Reveal(int newLevel);
};

}  // namespace game

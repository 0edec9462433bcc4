#pragma once
// The companion of the composing screen on the same screen object: when a piece is chosen, a copy
// of its cell flies from the grid into its slot while the rate label pulses, and a second later
// the screen draws the slots from the snapshot of the choice and rebuilds the grid. Every choice
// runs its own routines with its own copy, target and snapshot, so quick choices never disturb
// each other. It also holds a merge sequence (the slot cells gather at the merge point, then the
// result opens) that the composing screen does not use: it opens the result from the compose's
// answer. Times are game seconds.
#include <memory>

#include "core/GameSound.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/compose/ComposeChoice.h"

namespace game {

class UIItemBoxEquip;
class EquipQualityUpAction;
class UIEquipLevelUpQuality;

class UIEquipUpQualityAnimation : public engine::Component {
public:
    engine::Ref<engine::RectTransform> animationcontent;  // parent of the flying copies
    float starttime = 0.2f;
    float movetime = 0.8f;
    float endtime = 0.8f;
    engine::Ease doease = engine::Ease::InQuad;
    float backpackhidetime = 1;
    float edshowtime = 1;
    GameSound::Clip startclip, endclip;
    float onesoundtime = 0.1f;
    float twosoundtime = 0.5f;
    float upstarttime = 0.1f;
    float upmovetime = 0.4f;
    float upendtime = 0.5f;
    engine::Ease updoease = engine::Ease::InQuad;
    float ratestarttime = 0.3f;
    float ratebigtime = 0.2f;
    engine::Vector3 ratebigscale{1.5f, 1.5f, 1};
    float ratesmalltime = 0.1f;
    engine::Ease ratebigdoease = engine::Ease::Linear;
    engine::Ease ratesmalldoease = engine::Ease::Linear;

    // cell: the grid cell chosen; target: the slot cell it fills; snapshot: the choice right
    // after the piece went in.
    void PlayChooseMoveAnimation(UIItemBoxEquip& cell, UIItemBoxEquip& target, const ComposeChoice& snapshot);
    void PlayUpQualityAnimation(std::shared_ptr<EquipQualityUpAction> action);

    void Awake() override;

private:
    UIEquipLevelUpQuality* Board() const { return m_board.Get(); }
    engine::Task PlayRateScale();
    engine::Task PlayMove(engine::Ref<engine::SceneObject> copy, engine::Vector3 to, engine::Vector3 scale);
    engine::Task RefreshEquiped(ComposeChoice snapshot);
    engine::Task RefreshBackpack();
    engine::Task PlayUpQualityMove(std::shared_ptr<EquipQualityUpAction> action);
    engine::Task PlayUpQualitySound();

    engine::Ref<engine::RectTransform> m_targetpos;
    engine::Ref<UIEquipLevelUpQuality> m_board;
    UITemplate m_itemmodel;
    engine::Vector3 m_dopos;
    ComposeChoice m_animationlist;
    std::shared_ptr<EquipQualityUpAction> m_elua;
};

}  // namespace game

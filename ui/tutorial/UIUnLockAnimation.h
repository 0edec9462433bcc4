#pragma once
// The unlock flight (UIType UIUnLockAni): copies of the announcement's icons fly to their lobby
// targets in real time; then the page buttons redraw their lock look, or the level page's mode
// icon pulses with a sound. The first flight to land closes the screen (and the other copies with
// it; all flights share one duration, so they land together).
#include "core/GameSound.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIUnLockAnimation : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIUnLockAni;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.2f;

    float moveTime = 0.5f;
    engine::Ease doease = engine::Ease::OutQuad;
    engine::Ref<engine::SceneObject> board;  // parent of the flying copies
    GameSound::Clip equipclip;

    // Flies a copy of icon from where it stands to targetpt (world); isskill picks the landing.
    void MoveIcon(const engine::UIImage& icon, engine::Vector3 targetpt, bool isskill);
    // A page icon landed: the page buttons redraw, then the screen closes.
    void MoveEndCallBack();
    // The mode icon was the target: it pulses, the sound plays, then the screen closes.
    void SkillMoveCallBack();
    engine::Task DelayDestroy();
    engine::Task EquipMoveEndAnimation();

    // Closes the screen at once when no flight could start, so it never stays over the lobby.
    void CloseIfIdle();

private:
    bool m_landed = false;
    int m_flights = 0;
};

}  // namespace game

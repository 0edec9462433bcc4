/*
 * Flies copies of unlock icons to their lobby targets and closes the screen after the first
 * landing. The caller makes its MoveIcon calls first and then CloseIfIdle, which ends the screen
 * if none were made. A landing goes either through MoveEndCallBack or SkillMoveCallBack, and both
 * start a coroutine that ends in OnUIClose.
 */
#include "ui/tutorial/UIUnLockAnimation.h"

#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/tutorial/TutorialSteps.h"

namespace game {
void UIUnLockAnimation::MoveIcon(const engine::UIImage& icon, engine::Vector3 targetpt, bool isskill) {
    engine::SceneObject* parent = board.Get();
    engine::Transform& under = parent ? parent->transform() : transform();
    engine::SceneObject* copy = engine::SceneObject::Create("unlockicon");
    copy->transform().SetParent(&under, false);
    engine::RectTransform& from = engine::RectTransform::Of(const_cast<engine::SceneObject&>(icon.gameObject()));
    engine::RectTransform& rt = engine::RectTransform::Of(*copy);
    rt.SetSizeDelta(from.sizeDelta());
    auto* image = copy->AddComponent<engine::UIImage>();
    image->SetSprite(icon.sprite());
    image->SetColor(icon.color());
    image->SetPreserveAspect(icon.preserveAspect());
    image->SetRaycastTarget(false);
    // A world position, so the copy starts exactly over the original although their parents
    // differ.
    copy->transform().SetPosition(from.transform().position());
    ++m_flights;
    engine::Ref<UIUnLockAnimation> self(this);
    engine::Tween::Move(copy->transform(), targetpt, moveTime).SetEase(doease).SetUpdate(true).OnComplete([self, isskill] {
        UIUnLockAnimation* me = self.Get();
        // With three flights, the first callback sets m_landed and the other two return here;
        // otherwise each would start its own landing and close.
        if (!me || me->m_landed) return;
        me->m_landed = true;
        if (isskill) me->SkillMoveCallBack();
        else me->MoveEndCallBack();
    });
}

void UIUnLockAnimation::CloseIfIdle() {
    // m_flights counts flights started and is not lowered on landing.
    if (m_flights == 0) OnUIClose();
}

void UIUnLockAnimation::MoveEndCallBack() {
    // Refreshes every page button, not just the one flown to.
    if (ScrollPage* pages = TutorialSteps::LobbyPages())
        for (const engine::Ref<UIPageBtn>& btn : pages->pagebtns)
            if (UIPageBtn* b = btn.Get()) b->SetUnLock();
    engine::Tasks::Start(*this, DelayDestroy());
}

void UIUnLockAnimation::SkillMoveCallBack() { engine::Tasks::Start(*this, EquipMoveEndAnimation()); }

engine::Task UIUnLockAnimation::DelayDestroy() {
    co_await engine::WaitRealSeconds(0);
    OnUIClose();
}

engine::Task UIUnLockAnimation::EquipMoveEndAnimation() {
    ScrollPage* pages = TutorialSteps::LobbyPages();
    UILevelBoard* level = pages ? pages->uilevelboard() : nullptr;
    if (engine::RectTransform* icon = level ? level->normalmodeicon.Get() : nullptr) {
        engine::Transform& t = icon->transform();
        // Resetting to 1 gives the pulse a known start: up to 1.3 in 0.2 s, then back to 1 in the
        // next 0.2 s, the delay keeping the two tweens apart. The icon belongs to the lobby, and
        // the close below does not wait for the pulse.
        t.SetLocalScale(engine::Vector3::one());
        engine::Tween::Scale(t, kPulseScale, kPulseSeconds).SetEase(engine::Ease::OutQuad);
        engine::Tween::Scale(t, 1.0f, kPulseSeconds).SetDelay(kPulseSeconds).SetEase(engine::Ease::InQuad);
    }
    if (equipclip) GameSound::GetIns().PlaySound(equipclip);
    co_await engine::WaitRealSeconds(0);
    OnUIClose();
}

}  // namespace game

/*
 * Moves the mask's hole over a target, animates the hand on it and takes both away again.
 * MoveRoundTo places the hole first, and the hand methods then start from the hole's position, so
 * pointing has to come before the hand. Each hand animation first kills the previous one, so two
 * never pull on the hand together. HideLight fades over several frames through the HideMask task,
 * while HideLightInmidiertily switches the overlay off in one step.
 */
#include "ui/tutorial/UITutorial.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/app/Time.h"
#include "engine/tween/Tween.h"
#include "ui/tutorial/UIMaskFullScreen.h"

namespace game {
namespace {

engine::UIImage* FrameOf(engine::RectTransform* rt) { return rt ? rt->gameObject().GetComponent<engine::UIImage>() : nullptr; }

}  // namespace

void UITutorial::Awake() {
    ishide = false;
    if (UIMaskFullScreen* m = mask.Get()) round = m->arrow;
    if (engine::UIImage* h = hand.Get()) h->gameObject().SetActive(false);
}

// Remembers the target, activates the overlay and lays the hole over the target. The hole is a
// copy taken now: if the target moves or changes size later, this has to be called again.
void UITutorial::MoveRoundTo(engine::RectTransform& target, bool framed) {
    m_targetTrans = &target;
    gameObject().SetActive(true);
    engine::RectTransform* r = round.Get();
    if (!r) return;
    // World position, since the target and the hole usually sit under different parents and their
    // anchored positions cannot be compared.
    r->transform().SetPosition(target.transform().position());
    r->SetSizeDelta(target.size());
    if (engine::UIImage* frame = FrameOf(r)) frame->SetEnabled(framed);
    r->transform().SetLocalScale({1, 1, 1});
}

void UITutorial::SetFrameLightTarget(engine::RectTransform& target) { MoveRoundTo(target, false); }

void UITutorial::SetLightTarget(engine::RectTransform& target) { MoveRoundTo(target, true); }

// Changes the size only; the remembered target, the position and the frame stay as they are.
void UITutorial::SetRoundSize(const engine::RectTransform& target) {
    if (engine::RectTransform* r = round.Get()) r->SetSizeDelta(target.size());
}

void UITutorial::ResetRound() {
    // Local zero is the parent's pivot, the middle of a mask with a centred pivot.
    if (engine::RectTransform* r = round.Get()) r->transform().SetLocalPosition({0, 0, 0});
}

void UITutorial::ShowRound() {
    gameObject().SetActive(true);
    if (engine::RectTransform* r = round.Get()) r->gameObject().SetActive(true);
    if (engine::UIImage* h = hand.Get()) h->gameObject().SetActive(true);
}

void UITutorial::HideRound() {
    if (engine::RectTransform* r = round.Get()) r->gameObject().SetActive(false);
    if (engine::UIImage* h = hand.Get()) h->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

// Ends every kind of hand animation. Drag keeps its steps in m_sq, but RoundHand starts two
// separate tweens that m_sq does not know, so those are killed through the hand's object.
void UITutorial::KillHand() {
    m_sq.Kill();
    m_sq = engine::Sequence();
    if (engine::UIImage* h = hand.Get()) engine::Tween::KillAll(h->gameObject());
}

// Common start of PressHand and Drag: stops the old animation, shows the hand and puts it on the
// hole at the given scale. Without a hole the hand appears where it last stood.
void UITutorial::StartHandAtRound(float scale) {
    KillHand();
    engine::UIImage* h = hand.Get();
    if (!h) return;
    h->gameObject().SetActive(true);
    if (const engine::RectTransform* r = round.Get()) h->transform().SetPosition(r->transform().position());
    h->transform().SetLocalScale({scale, scale, scale});
    engine::Tween::KillAll(h->gameObject());
}

void UITutorial::PressHand() { StartHandAtRound(1); }

void UITutorial::SetPressHandPosition(const engine::RectTransform& target) {
    // Moves the hand alone; the hole, the hand's scale and any running tween are left as they are.
    if (engine::UIImage* h = hand.Get()) h->transform().SetPosition(target.transform().position());
}

// Plays a looping press, drag and release: the hand shrinks from 1.1 to 1 in 0.3 seconds, travels
// by the offset in 0.5 and grows back in 0.3, so one round takes 1.1 seconds.
void UITutorial::Drag(engine::Vector2 by) {
    StartHandAtRound(1.1f);
    engine::UIImage* h = hand.Get();
    if (!h) return;
    engine::RectTransform& rt = h->rectTransform();
    engine::Transform& t = h->transform();
    engine::Ref<engine::RectTransform> ref(&rt);
    // Read after the hand was put on the hole, so the path begins there. From x 200, DrogLeft ends
    // at 50. Both ends are fixed now and do not follow a hole that moves later.
    const engine::Vector3 start = rt.anchoredPosition3D();
    m_sq = engine::Sequence::Create(h->gameObject());
    m_sq.Append(engine::Tween::Scale(t, 1.0f, 0.3f));
    m_sq.Append(engine::Tween::To<engine::Vector3>(
        h->gameObject(), [ref] { return ref ? ref->anchoredPosition3D() : engine::Vector3{}; },
        [ref](engine::Vector3 v) {
            if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition3D(v);
        },
        start + engine::Vector3{by.x, by.y, 0}, 0.5f));
    m_sq.Append(engine::Tween::Scale(t, 1.1f, 0.3f));
    // Restart sends the hand back to the start for each round, so the drag is shown in one
    // direction only.
    m_sq.SetLoops(-1, engine::LoopType::Restart).SetUpdate(true);
}

void UITutorial::DrogLeft() { Drag({-150, 0}); }

void UITutorial::DrogHand() { Drag({0, 150}); }

void UITutorial::RoundHand() {
    KillHand();
    engine::UIImage* h = hand.Get();
    const engine::RectTransform* r = round.Get();
    if (!h || !r) return;
    h->gameObject().SetActive(true);
    h->transform().SetPosition(r->transform().position());
    // Half the hole's width serves for both axes, so the hand runs around a circle of that radius
    // even when the hole is not square.
    const float c = r->size().x / 2;
    engine::RectTransform& rt = h->rectTransform();
    rt.SetAnchoredPosition(rt.anchoredPosition() + engine::Vector2{-c, -c});
    h->transform().SetLocalScale({1, 1, 1});
    // Two endless swings, the vertical one half a second behind: the hand circles the hole.
    engine::Ref<engine::RectTransform> ref(&rt);
    // The lower left corner of the swing. With a hole 100 wide, c is 50, and each axis runs from
    // 50 below the centre to 50 above it.
    const engine::Vector2 at = rt.anchoredPosition();
    // Each tween writes its own axis and reads the other one afresh, so the two can run on the
    // same rectangle without undoing each other.
    engine::Tween::To<float>(
        h->gameObject(), [ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
        [ref](float x) {
            if (engine::RectTransform* t = ref.Get()) t->SetAnchoredPosition({x, t->anchoredPosition().y});
        },
        at.x + 2 * c, 1)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    // One swing there and back takes two seconds, so the half-second delay is a quarter of a turn,
    // which bends two straight swings into a circle.
    engine::Tween::To<float>(
        h->gameObject(), [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
        [ref](float y) {
            if (engine::RectTransform* t = ref.Get()) t->SetAnchoredPosition({t->anchoredPosition().x, y});
        },
        at.y + 2 * c, 1)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(0.5f)
        .SetUpdate(true);
}

void UITutorial::HideHand() {
    if (engine::UIImage* h = hand.Get()) {
        h->gameObject().SetActive(false);
        engine::Tween::KillAll(h->gameObject());
    }
}

void UITutorial::HideLightInmidiertily() { gameObject().SetActive(false); }

void UITutorial::HideLight() {
    // A second call during a fade is ignored, as it would restart the task from a half-faded
    // colour and take that for the base. An inactive overlay has nothing to fade.
    if (ishide || !gameObject().activeInHierarchy()) return;
    engine::Tasks::StopAll(*this);
    // Set before the task starts, because HideMask is what clears it at the end.
    ishide = true;
    engine::Tasks::Start(*this, HideMask());
}

// Lowers the mask's alpha by the frame's delta time, one unit per second, so a mask at 0.72 is
// gone after about 0.72 seconds. While delta time is zero the fade stands still. The hand is
// hidden at the start and does not fade.
engine::Task UITutorial::HideMask() {
    engine::Ref<UITutorial> self(this);
    HideHand();
    UIMaskFullScreen* m = mask.Get();
    // Kept from before the first step, since the mask's own colour changes during the fade and
    // must be restored for the next lesson.
    const engine::Color base = m ? m->color() : engine::Color{0, 0, 0, 0.7f};
    for (;;) {
        // The overlay may be destroyed between two frames, so it is looked up again in each step
        // before any member is used.
        UITutorial* me = self.Get();
        if (!me) co_return;
        UIMaskFullScreen* graphic = me->mask.Get();
        engine::UIImage* frame = FrameOf(me->round.Get());
        const float a = (graphic ? graphic->color().a : 0) - engine::Time::deltaTime();
        if (a < 0) {
            // The colour comes back in the same step that deactivates the overlay, so the restored
            // mask does not flash.
            if (graphic) graphic->SetColor(base);
            if (frame) frame->SetColor(base);
            me->ishide = false;
            me->gameObject().SetActive(false);
            co_return;
        }
        if (graphic) graphic->SetColor({base.r, base.g, base.b, a});
        if (frame) frame->SetColor({base.r, base.g, base.b, a});
        co_await engine::NextFrame();
    }
}

// Removes the dark sheet and the hole but leaves the overlay object active and the hand as it is.
void UITutorial::HideLightAndMask() {
    if (UIMaskFullScreen* m = mask.Get()) m->SetEnabled(false);
    if (engine::RectTransform* r = round.Get()) r->gameObject().SetActive(false);
}

void UITutorial::DestroyLight() { engine::Destroy(&gameObject()); }

}  // namespace game

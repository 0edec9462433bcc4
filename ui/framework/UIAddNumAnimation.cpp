/*
 * Plays a rise and a fade on a label as two independent tweens, each with its own delay, length
 * and easing, and removes the object once it is switched off.
 */
#include "ui/framework/UIAddNumAnimation.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"

namespace game {

void UIAddNumAnimation::SetNumText(int num) {
    if (engine::Text* label = numtext.Get()) label->SetText(NumText(num));
}

void UIAddNumAnimation::PlayAnimation() {
    engine::Text* label = numtext.Get();
    if (!label) return;
    // The move is relative, so a replay has to start from zero again; otherwise a second rise of
    // 50 would end at 100.
    label->transform().SetLocalPosition(engine::Vector3::zero());
    engine::Color c = label->color();
    c.a = 1;
    label->SetColor(c);
    engine::Tween::LocalMove(label->transform(), {0, upmove, 0}, movetime)
        .SetRelative()
        .SetDelay(starttime)
        .SetEase(movedoease)
        .SetUpdate(true);
    // The fade's callbacks outlive this call, so they capture a Ref by value, not the local
    // pointer.
    engine::Ref<engine::Text> ref(label);
    engine::Tween::Fade(
        ref, [ref] { return ref->color(); }, [ref](engine::Color col) { ref->SetColor(col); }, fadevalue, fadetime)
        .SetDelay(fadestarttime)
        .SetEase(fadedoease)
        .SetUpdate(true);
}

void UIAddNumAnimation::OnDisable() {
    // Destruction disables too, with the object and component still switched on; the object is
    // then on its way out already.
    if (enabled() && gameObject().activeInHierarchy()) return;
    engine::Destroy(&gameObject());
}

}  // namespace game

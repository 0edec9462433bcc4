/*
 * Sets a tip card's texts and slides it across with two tweens that are started together, the
 * second one delayed.
 */
#include "ui/run/UiTipItem.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UiTipItem::PlayAnimation() {
    engine::RectTransform* rt = engine::RectTransform::Find(gameObject());
    if (!rt) return;
    // Older tweens would go on writing the same position and fight the new slide.
    engine::Tween::KillAll(gameObject());
    rt->SetAnchoredPosition(leftpos);
    engine::Ref<engine::RectTransform> ref(rt);
    auto get = [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; };
    auto set = [ref](engine::Vector2 p) {
        if (ref) ref->SetAnchoredPosition(p);
    };
    engine::Tween::To<engine::Vector2>(gameObject(), get, set, centerpos, ltoctime).SetEase(ltocease);
    // The delay counts from the start, not from the arrival: by default the card arrives at 0.3 s,
    // rests until 1.5 s and is out at 1.8 s.
    engine::Tween::To<engine::Vector2>(gameObject(), get, set, rightpos, ctortime)
        .SetEase(ctorease)
        .SetDelay(startctortime);
}

void UiTipItem::SetTexts(const std::string& info, const std::string& des) {
    if (engine::Text* label = infotext.Get()) label->SetText(info);
    if (engine::Text* label = destext.Get()) {
        label->SetText(des);
        label->gameObject().SetActive(!des.empty());
    }
}

}  // namespace game

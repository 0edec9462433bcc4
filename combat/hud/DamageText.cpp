/*
 * Shows one combat result as a label over a world point. Awake decides between an animated
 * template and the plain look, SetData picks the text, colour and state, and LateUpdate then
 * places the label again each frame. Only the plain look uses m_age to move, fade and destroy the
 * object; with an Animator that is left to the animation.
 */
#include "combat/hud/DamageText.h"

#include <algorithm>
#include <cmath>

#include "combat/base/CombatRandom.h"
#include "combat/base/CombatRun.h"
#include "engine/anim/Animator.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// Any fraction counts as a whole point: 12.1 shows as 13 and 12 stays 12, so a small positive hit
// never reads as 0.
std::string RoundedUp(float v) { return std::to_string(static_cast<long long>(std::ceil(v))); }
}  // namespace

void DamageText::Awake() {
    if (!textpro) textpro = gameObject().GetComponentInChildren<engine::Text>(true);
    // Having no Animator is what selects the plain look, even when the template brings its own
    // label; a label is built only if both are missing.
    m_plain = gameObject().GetComponent<engine::Animator>() == nullptr;
    if (textpro || !m_plain) return;
    engine::RectTransform::Of(gameObject());
    engine::SceneObject* obj = engine::SceneObject::CreateChild("text", transform());
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetSizeDelta({240, 60});
    auto* label = obj->AddComponent<engine::Text>();
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetFontSize(kPlainFontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label->SetRaycastTarget(false);
    textpro = label;
}

void DamageText::SetSpeed(float speed) {
    // Kept for the plain look, whose age advances by it; the Animator, if there is one, gets the
    // same speed directly.
    m_speed = speed;
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetSpeed(speed);
}

void DamageText::LateUpdate() {
    // Has to come before RiseAndFade, which adds its offset to the anchored position: placing the
    // label first gives the rise a fresh base, otherwise the offsets would pile up frame after
    // frame.
    SetTextPos();
    if (!m_plain) return;
    // Unscaled time keeps the number running through slow motion or a pause. At speed 3 the 0.9
    // seconds of life pass in 0.3.
    m_age += engine::Time::unscaledDeltaTime() * m_speed;
    const float t = std::min(m_age / kPlainSeconds, 1.0f);
    if (engine::RenderSystem::Get().drawsFrames()) RiseAndFade(t);
    if (t >= 1) engine::Destroy(&gameObject());
}

void DamageText::RiseAndFade(float t) {
    engine::Text* label = textpro.Get();
    if (!label) return;
    if (auto* rect = label->gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, kPlainRise * t});
    // Starts from the colour chosen in Show, not the label's current one, so the fade does not
    // compound. At t 0.75 half of the opacity is left.
    engine::Color c = m_color;
    c.a *= t < 0.5f ? 1 : 1 - (t - 0.5f) * 2;  // holds, then fades over the second half
    label->SetColor(c);
}

void DamageText::Show(const std::string& text, engine::Color color, std::string state) {
    m_color = color;
    if (engine::Text* t = textpro.Get()) {
        t->SetText(text);
        t->SetColor(color);
        // In the plain look the state name only selects the font size; there is no animation to
        // play.
        if (m_plain) t->SetFontSize(state == "Crit" ? kPlainCritFontSize : kPlainFontSize);
    }
    m_state = std::move(state);
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->Play(m_state);
}

void DamageText::SetData(engine::Vector3 pos, const DamageData& damage) {
    m_startPos = pos;
    // State and text are emptied first, so a result type without a case below shows nothing rather
    // than the previous number.
    m_state.clear();
    if (engine::Text* t = textpro.Get()) t->SetText("");
    switch (damage.resultType) {
        case DamageResultType::Normal:
            Show(RoundedUp(damage.value), kWhite, "Normal" + std::to_string(CombatRandom::RangeInt(0, kNormalStates)));
            break;
        case DamageResultType::Crit: Show(RoundedUp(damage.value), kYellow, "Crit"); break;
        case DamageResultType::Miss: Show(CombatRun::Get().Text(kMissTextId), kWhite, "Normal0"); break;
        case DamageResultType::AddLife: Show("+" + RoundedUp(damage.value), kGreen, "Normal0"); break;
        default: break;
    }
    SetTextPos();
}

void DamageText::SetTextPos() {
    if (!engine::RenderSystem::Get().drawsFrames()) return;
    engine::Text* t = textpro.Get();
    engine::RectTransform* rect = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Transform* parent = rect ? rect->transform().parent() : nullptr;
    if (!parent) return;
    // The point is converted into the space of the label's own parent, because it is the label
    // that moves and not this object. Without a projected point the label stays where it was.
    if (auto p = CombatRun::Get().WorldToHudPoint(m_startPos, *parent)) rect->SetAnchoredPosition(*p);
}

}  // namespace game

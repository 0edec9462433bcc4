/*
 * Draws an actor's life as two images over a backing and keeps the bar above the actor on screen.
 * InitHpBar must come first: it sets the target, without which SetPercent does nothing, and the
 * base size that the widths are computed from. SetPercent then moves green at once, starts the red
 * tween and restarts the show time, which LateUpdate counts down. m_oldpct is the last settled
 * percent and m_topct the one being moved to.
 */
#include "combat/hud/HPBar.h"

#include <cmath>
#include <string>

#include "combat/base/CombatRun.h"
#include "combat/base/HudStrip.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {
namespace {
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}
const engine::Color kBacking{0.08f, 0.08f, 0.1f, 0.8f};
const engine::Color kTrail{0.9f, 0.2f, 0.15f, 1};
const engine::Color kLife{0.3f, 0.9f, 0.35f, 1};

// The plain look's life value: centred on the bar, bold white so it reads over green and red.
engine::Text& Value(engine::Transform& parent) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild("text", parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors in opposite corners with a zero size delta make the label fill the bar, so it
    // follows a change of size without being set again.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({});
    auto* label = obj->AddComponent<engine::Text>();
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label->SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    label->SetColor({1, 1, 1, 1});
    label->SetRaycastTarget(false);
    return *label;
}
}  // namespace

void HPBar::BuildLook() {
    engine::RectTransform::Of(gameObject());
    // Made from back to front: green lies over red, so red shows only where it is wider, and the
    // value lies over both.
    m_back = engine::Ref<engine::UIImage>(&HudStrip::Make(transform(), "back", kBacking, true));
    red = engine::Ref<engine::UIImage>(&HudStrip::Make(transform(), "red", kTrail, true));
    green = engine::Ref<engine::UIImage>(&HudStrip::Make(transform(), "green", kLife, true));
    text = engine::Ref<engine::Text>(&Value(transform()));
    m_plainLabel = true;
}

void HPBar::SetLabel(float life) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(static_cast<long long>(std::ceil(life))));
}

void HPBar::SetWidth(engine::UIImage* image, float width) {
    if (engine::RectTransform* r = RectOf(image)) r->SetSizeDelta({width, m_baseSize.y});
}

void HPBar::InitHpBar(float life, float percent, float width, float height, engine::SceneObject* target, float heightAbove) {
    // Images that are already set, by the template or by an earlier call, are kept, so a second
    // call does not build the look twice.
    if (!red && !green) BuildLook();
    SetLabel(life);
    m_target = target;
    m_height = heightAbove;
    m_oldpct = m_topct = percent;
    // Must be set before the SetWidth calls below, which take the height from it.
    m_baseSize = {width, height};
    if (engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>()) own->SetSizeDelta(m_baseSize);
    SetWidth(m_back.Get(), width);
    SetWidth(green.Get(), width * percent);
    SetWidth(red.Get(), width * percent);
    // Reset on each call, so a bar that should stay visible needs the flag set after InitHpBar.
    // The show time is not started here either, only in SetPercent.
    AllwaysShow = false;
    // A thin bar has no room for its number; a tall one (the hero's) shows it inside.
    if (engine::Text* t = m_plainLabel ? text.Get() : nullptr) {
        t->gameObject().SetActive(height >= kLabelMinHeight);
        // The font follows the bar: a height of 14 gives size 16.
        t->SetFontSize(static_cast<int>(height) + 2);
    }
    UpdatePos();
}

void HPBar::UpdatePos() {
    if (!engine::RenderSystem::Get().drawsFrames()) return;
    engine::SceneObject* target = m_target.Get();
    engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>();
    engine::Transform* parent = transform().parent();
    if (!target || !own || !parent) return;
    const engine::Vector3 point = target->transform().position() + engine::Vector3{0, m_height, 0};
    // The height above the target is in world units and added before projecting, while the lift is
    // added afterwards in HUD units and so stays the same at any camera distance.
    if (auto p = CombatRun::Get().WorldToHudPoint(point, *parent)) own->SetAnchoredPosition(*p + engine::Vector2{0, kScreenLift});
}

void HPBar::SetPercent(float life, float percent) {
    if (!m_target) return;
    SetLabel(life);
    m_showtime = kShowSeconds;
    // LateUpdate switches the object off when the time runs out; this brings it back.
    gameObject().SetActive(true);
    // The running trail is stopped first, since two tweens would both write the red width.
    m_tw.Kill();
    m_topct = percent;
    const float width = m_baseSize.x * percent;
    // m_oldpct changes only when a trail ends. Going from 0.8 to 0.5 and back to 0.8 within half a
    // second lands here, with red still partway down.
    if (percent == m_oldpct) {
        // A stopped trailing tween would otherwise leave the red image mid-way.
        SetWidth(green.Get(), width);
        SetWidth(red.Get(), width);
        return;
    }
    SetWidth(green.Get(), width);
    engine::RectTransform* redRect = RectOf(red.Get());
    // Without a red image there is nothing to trail, so the new percent counts as settled at once.
    if (!redRect) {
        m_oldpct = m_topct;
        return;
    }
    // The callback holds a Ref and checks it, because the bar may be gone by the time the tween
    // ends.
    engine::Ref<HPBar> self(this);
    m_tw = engine::Tween::To<engine::Vector2>(
               redRect, [redRect] { return redRect->sizeDelta(); }, [redRect](engine::Vector2 v) { redRect->SetSizeDelta(v); },
               engine::Vector2{width, m_baseSize.y}, kTrailSeconds)
               .SetEase(engine::Ease::OutQuad)
               .OnComplete([self] {
                   HPBar* bar = self.Get();
                   if (!bar) return;
                   // The trail has arrived: the new percent becomes the settled one, and both
                   // images are set to its exact width.
                   bar->m_oldpct = bar->m_topct;
                   bar->SetWidth(bar->green.Get(), bar->m_baseSize.x * bar->m_oldpct);
                   bar->SetWidth(bar->red.Get(), bar->m_baseSize.x * bar->m_oldpct);
               });
}

void HPBar::LateUpdate() {
    // Once the target is gone the bar hides, even when AllwaysShow is set.
    if (!m_target) {
        gameObject().SetActive(false);
        return;
    }
    UpdatePos();
    m_showtime -= engine::Time::deltaTime();
    if (m_showtime < 0 && !AllwaysShow) gameObject().SetActive(false);
}

}  // namespace game

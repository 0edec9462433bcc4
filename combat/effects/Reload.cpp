/*
 * Drives the reload bar and the clip from the frame state. Init creates the bar hidden under the
 * HUD, UpdateEffect shows, moves and hides it and refills the clip on the end frame, and
 * StopEffect destroys it. The bar is held by a reference that may be empty, so each helper checks
 * it and the refill does not depend on it.
 */
#include "combat/effects/Reload.h"

#include "ActionEffectBase.pb.h"
#include "PrefabData.pb.h"
#include "ReloadData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatRun.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/ReloadBar.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Reload::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::reloadData);
    m_entity = state.GetGameEntity();
    engine::Transform* hud = CombatRun::Get().HudTransform();
    auto tpl = hud ? CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, "reloadbar") : nullptr;
    if (!tpl) return;
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), hud);
    if (!obj) return;
    m_bar = obj->GetComponentInChildren<ReloadBar>(true);
    // A template that brings no ReloadBar gets one on its root, so m_bar is set whenever the
    // instance was made.
    if (!m_bar) m_bar = obj->AddComponent<ReloadBar>();
    // The bar waits hidden until the window's start frame.
    Show(false);
}

void Reload::Show(bool show) {
    if (ReloadBar* bar = m_bar.Get()) bar->gameObject().SetActive(show);
}

void Reload::Place() {
    ReloadBar* bar = m_bar.Get();
    GameEntity* e = m_entity.Get();
    if (!bar || !e) return;
    engine::Transform* parent = bar->transform().parent();
    auto* rect = bar->gameObject().GetComponent<engine::RectTransform>();
    if (!parent || !rect) return;
    // Projected anew on each window frame, because the entity and the view can move. When no HUD
    // point results, the bar stays where it was last put.
    if (auto p = CombatRun::Get().WorldToHudPoint(e->transform().position(), *parent))
        rect->SetAnchoredPosition(*p + engine::Vector2(0, kBarRaise));
}

void Reload::Refill() {
    GameEntity* e = m_entity.Get();
    if (!e) return;
    ActorWeapon* weapons = e->GetCom<ActorWeapon>();
    Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
    const ActorAttribute* att = e->GetCom<ActorAttribute>();
    if (!weapon || !att) return;
    // The clip is set, not added to, so rounds still in it make no difference: ClipNumber 6.8
    // gives 6 whether 0 or 5 were left.
    weapon->ClipNumer = engine::Mathf::FloorToInt(att->GetAttribute(AttType::ClipNumber));
    weapons->ShowClip(weapon->ClipNumer, weapon->ClipNumer);
}

void Reload::UpdateEffect(int frame, float) {
    switch (FrameState(*m_aeb, frame)) {
        case 0:
            Show(true);
            if (ReloadBar* bar = m_bar.Get()) {
                GameEntity* e = m_entity.Get();
                const ActorAttribute* att = e ? e->GetCom<ActorAttribute>() : nullptr;
                // The bar is shown before it is started; an entity without attributes passes a
                // reload time of 0.
                bar->StartReload(att ? att->GetAttribute(AttType::ReloadSpeed) : 0.0f);
            }
            Place();
            break;
        case 1: Place(); break;
        // The end frame is the only one that refills. The bar is still visible here and is hidden
        // by the next update outside the window.
        case 2:
            Place();
            Refill();
            break;
        default: Show(false); break;
    }
}

void Reload::StopEffect() {
    // The whole bar object goes, not just its component; otherwise a bar would remain under the
    // HUD for every reload.
    if (ReloadBar* bar = m_bar.Get()) engine::Destroy(&bar->gameObject());
    m_bar.Reset();
}

}  // namespace game

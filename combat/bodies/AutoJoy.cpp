/*
 * Converts the direction to an automatic target into the values of a held command. InputUpdate
 * opens the command once, refreshes "x" and "y" while a direction exists, and sends "up" when it
 * is lost; InputLateUpdate then clears the values and goes back to idle, so it has to follow
 * InputUpdate. The pointer handler and OnDisable work on the same m_commandstate. TargetDirection
 * also keeps the aim ring in step with the hero.
 */
#include "combat/bodies/AutoJoy.h"

#include <bit>

#include "PrefabData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/hud/ActorFootHud.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/actors/EntityGroup.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {

void AutoJoy::Awake() {
    m_commandstate = 0;
    m_presstate = 0;
    m_dir = {};
    // Without a ring m_hud stays empty, and targeting works the same because each use of the hud
    // is guarded.
    if (amingRound.empty()) return;
    std::shared_ptr<const rec::PrefabData> tpl = ResLoader::GetObject(ResLoader::EffectPack, ResLoader::HitEffectGroup, amingRound);
    engine::SceneObject* ring = tpl ? engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity()) : nullptr;
    if (!ring) {
        engine::LogWarning("AutoJoy: no aim ring template " + amingRound);
        return;
    }
    ActorFootHud* hud = ring->GetComponent<ActorFootHud>();
    if (!hud) hud = ring->AddComponent<ActorFootHud>();
    m_hud = hud;
    m_ringLook.reset();
    // Hidden until TargetDirection finds a player to put it under.
    ring->SetActive(false);
}

void AutoJoy::OnDestroy() {
    if (ActorFootHud* hud = m_hud.Get()) engine::Destroy(&hud->gameObject());
}

void AutoJoy::OnDisable() {
    // In both states values have been set, and they must not outlive the source being disabled.
    if (m_commandstate == 1 || m_commandstate == 2) {
        ClearValues();
        m_dir = {};
        m_commandstate = 0;
    }
    InputSource::OnDisable();
}

engine::Vector3 AutoJoy::TargetDirection() {
    // The found player is kept until it fails the check; then the first entity group in list order
    // with the same Group that passes takes its place.
    if (!m_player || !AttackLayerMask::CanAminCheck(m_player->GetGameEntity().Get())) {
        m_player.Reset();
        SystemTemplate* list = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
        for (size_t i = 0; list && i < list->GetComList().size(); ++i) {
            auto* g = SystemTemplate::ResolveAs<EntityGroup>(list->GetComList()[i]);
            if (g && g->Group == Group && AttackLayerMask::CanAminCheck(g->GetGameEntity().Get())) {
                m_player = g;
                break;
            }
        }
    }
    EntityGroup* player = m_player.Get();
    ActorFootHud* hud = m_hud.Get();
    if (!player) {
        if (hud) hud->gameObject().SetActive(false);
        return {};
    }
    ActorAttribute* att = player->GetGameEntity()->GetCom<ActorAttribute>();
    float range = att ? att->GetAttribute(AttType::AimingRange) : 0.0f;
    engine::Vector3 dir = player->GetAnimDirByGroup(range, ChangeTargetdes);
    if (hud) {
        hud->gameObject().SetActive(true);
        hud->transform().SetPosition(player->transform().position());
        // The limit is on the squared length, so a direction counts as a target above a length of
        // 0.01.
        ShowRing(*hud, range, dir.sqrMagnitude() > 0.0001f);
    }
    return dir;
}

// The ring is this source's own and nothing else sizes or tints it, so the same look twice in a
// row (every frame between two logic steps, and while the hero stands and aims) leaves it as it is.
void AutoJoy::ShowRing(ActorFootHud& hud, float range, bool hasTarget) {
    // Comparing bits instead of floats lets even a NaN range equal itself, so it is not sent again
    // on each call.
    const RingLook look{std::bit_cast<uint32_t>(range), hasTarget};
    if (m_ringLook == look) return;
    m_ringLook = look;
    hud.SetAnimRound(range, hasTarget);
}

void AutoJoy::InputUpdate() {
    engine::Vector3 dir = TargetDirection();
    // Height is dropped and z goes out as "y": a direction of (3, 5, 4) sends x 3 and y 4. A
    // target straight overhead leaves zero length and counts as none.
    m_dir = {dir.x, 0, dir.z};
    if (m_dir.magnitude() > 0.000001f) {
        if (m_commandstate == 0) {
            SetValue("", 1);
            m_commandstate = 1;
        }
        SetValue("x", m_dir.x);
        SetValue("y", m_dir.z);
    } else if (m_commandstate == 1) {
        SetValue("up", 1);
        m_commandstate = 2;
    }
}

void AutoJoy::InputLateUpdate() {
    if (m_commandstate != 2) return;
    ClearValues();
    m_dir = {};
    m_commandstate = 0;
}

void AutoJoy::OnPointerUp(engine::PointerEventData&) {
    m_presstate = 2;
    // When idle there is no open command to release, so just the press state changes.
    if (m_commandstate == 1) {
        SetValue("up", 1);
        m_commandstate = 2;
    }
}

// A re-created hero must see a fresh hold: the next frame with a target opens the command again.
void AutoJoy::ResetPressState() {
    m_commandstate = 0;
    m_dir = {};
    m_player.Reset();
}

}  // namespace game

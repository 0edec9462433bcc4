/*
 * Each frame works out a weighted goal point, shifts it so the main target stays inside the screen
 * box, then moves the rig toward it at a speed that itself changes gradually. m_currectpos is the
 * rig's real position: Update writes it to the transform every time, so a jump has to go through
 * SetTargetPos. Without a living main target the rig holds its last point.
 */
#include "core/CameraTargets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"

namespace game {
namespace {
// The hero stays at least this far from the screen edges (viewport units).
constexpr float kMinX = 0.15f, kMaxX = 0.85f, kMinY = 0.05f, kMaxY = 0.85f;
// How fast the rig's speed follows its target speed, per second.
constexpr float kSpeedChange = 100.0f;

// Compares bits rather than values, so a projection is reused only for exactly the same input; 0
// and -0 count as different.
bool SameBits(engine::Vector3 a, engine::Vector3 b) {
    return std::bit_cast<std::array<uint32_t, 3>>(a) == std::bit_cast<std::array<uint32_t, 3>>(b);
}
}  // namespace

void CameraTargets::SetTargetPos(engine::Vector3 currectpos) {
    m_currectpos = currectpos;
    transform().SetPosition(currectpos);
}

// Replaces the previous main target; null clears it, and extra targets alone do not move the rig.
void CameraTargets::SetMainTarget(engine::SceneObject* target, float weight) {
    m_hasMain = target != nullptr;
    m_maintarget = CameraTarget{engine::Ref<engine::SceneObject>(target), weight};
}

void CameraTargets::SetTargetWeight(engine::SceneObject* target, float weight) {
    engine::Ref<engine::SceneObject> ref(target);
    bool found = false;
    for (CameraTarget& t : m_targets) {
        if (t.target == ref) {
            t.weight = weight;
            found = true;
        }
    }
    if (!found) m_targets.push_back({ref, weight});
}

engine::Camera* CameraTargets::ViewCamera() const {
    if (engine::Camera* c = gamecam.Get()) return c;
    return engine::Camera::main();
}

engine::Vector3 CameraTargets::KeepOnScreen(engine::Vector3 point) const {
    engine::Camera* cam = ViewCamera();
    if (!cam) return point;
    return KeepOnScreen(*cam, point, cam->WorldToViewportPoint(point));
}

// Clamps the viewport point, then casts a ray through it onto the horizontal plane at the point's
// own height. A viewport x of 0.95 becomes 0.85, and the result is the ground position seen there.
// When the ray misses the plane the point comes back unchanged.
engine::Vector3 CameraTargets::KeepOnScreen(const engine::Camera& cam, engine::Vector3 point, engine::Vector3 v) {
    v.x = engine::Mathf::Clamp(v.x, kMinX, kMaxX);
    v.y = engine::Mathf::Clamp(v.y, kMinY, kMaxY);
    engine::Ray ray = cam.ViewportPointToRay(v);
    engine::Plane ground(engine::Vector3::up(), point);
    float enter = 0;
    if (!ground.Raycast(ray, enter)) return point;
    return ray.origin + ray.direction * enter;
}

void CameraTargets::ComputeTarget() {
    m_rigViewKnown = false;
    // Destroyed targets are dropped first, because the loop below dereferences each one without a
    // check.
    std::erase_if(m_targets, [](const CameraTarget& t) { return !t.target; });
    engine::SceneObject* main = m_maintarget.target.Get();
    if (!m_hasMain || !main) {
        m_tartgepos = {};
        m_hasTarget = false;
        return;
    }
    engine::Vector3 m = main->transform().position();
    engine::Vector3 p = m;
    float w = m_maintarget.weight;
    for (const CameraTarget& t : m_targets) {
        w += t.weight;
        // Running weighted mean. Main at 0 with weight 1, extras at 10 (weight 1) and 20 (weight
        // 2): p goes to 5, then to 5 + 15 * 2/4 = 12.5, which equals 50/4. A zero sum is skipped
        // to avoid dividing by it.
        if (w != 0) p += (t.target->transform().position() - p) * (t.weight / w);
    }
    if (NeedShowMainTarget) {
        const engine::Vector3 at = transform().position();
        // Where the main target would appear in the present view if the rig already stood at p:
        // its offset from p, laid off from the rig's current position.
        engine::Vector3 o = at + (m - p);
        engine::Vector3 c = o;
        if (engine::Camera* cam = ViewCamera()) {
            const engine::Vector3 v = cam->WorldToViewportPoint(o);
            if (SameBits(o, at)) {
                m_rigView = v;
                m_rigViewKnown = true;
            }
            c = KeepOnScreen(*cam, o, v);
        }
        // Moving the goal by the opposite of the correction makes m - p equal c - at, which puts
        // the main target at the clamped point.
        p = p - (c - o);
    }
    m_tartgepos = p;
    m_hasTarget = true;
}

CameraTargets::PosType CameraTargets::CurrentPosType() const {
    if (!m_hasTarget) return PosType::NullTarget;
    engine::Camera* cam = ViewCamera();
    if (!cam) return PosType::InScreenRect;
    // The stored view is valid because the rig does not move between ComputeTarget and this call
    // within Update.
    const engine::Vector3 v = m_rigViewKnown ? m_rigView : cam->WorldToViewportPoint(transform().position());
    return screenrect.Contains(v.x, v.y) ? PosType::InScreenRect : PosType::OutScreenRect;
}

void CameraTargets::Update() {
    float dt = engine::Time::deltaTime();
    ComputeTarget();
    if (m_hasTarget) {
        PosType type = CurrentPosType();
        float targetSpeed = outscreenspeed;
        if (type == PosType::InScreenRect)
            targetSpeed = movespeed * speedcurve.Evaluate((m_currectpos - m_tartgepos).magnitude());
        // The speed changes by at most 100 per second, so a frame of 0.02 s shifts it by no more
        // than 2.
        m_moveSpeed = engine::Mathf::MoveTowards(m_moveSpeed, targetSpeed, dt * kSpeedChange);
        m_currectpos = engine::Vector3::MoveTowards(m_currectpos, m_tartgepos, dt * m_moveSpeed);
    }
    transform().SetPosition(m_currectpos);
}

}  // namespace game

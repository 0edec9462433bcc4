#pragma once
// The camera rig of a level scene: its position is the follow point of the game camera, moved
// every frame toward the weighted position of the hero (the main target) and any extra targets,
// corrected so the hero stays inside a screen box.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

struct CameraTarget {
    engine::Ref<engine::SceneObject> target;
    float weight = 1;
};

class CameraTargets : public engine::Component {
public:
    // --- Scene settings ---
    struct ViewRect {
        float x = 0, y = 0, width = 1, height = 1;  // viewport units, 0..1
        bool Contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    };
    ViewRect screenrect;
    float movespeed = 10;
    float outscreenspeed = 20;
    engine::AnimationCurve speedcurve = engine::AnimationCurve::Constant(1);
    // The camera whose viewport decides what is on screen; the main camera when unset.
    engine::Ref<engine::Camera> gamecam;

    // --- Interface ---
    void SetTargetPos(engine::Vector3 currectpos);
    void SetMainTarget(engine::SceneObject* target, float weight);
    void SetTargetWeight(engine::SceneObject* target, float weight);
    bool NeedShowMainTarget = true;

    // The point the rig moves to this frame, if it has one.
    bool HasTargetPos() const { return m_hasTarget; }
    engine::Vector3 TargetPos() const { return m_tartgepos; }
    float MoveSpeed() const { return m_moveSpeed; }

    // Once per rendered frame by the scaled frame time.
    void Update() override;
    // Moves the point onto the screen box the hero must stay in (horizontal plane through it).
    engine::Vector3 KeepOnScreen(engine::Vector3 point) const;

private:
    enum class PosType { NullTarget = 0, InScreenRect = 1, OutScreenRect = 2 };
    void ComputeTarget();
    engine::Camera* ViewCamera() const;
    PosType CurrentPosType() const;
    // point seen by cam at viewport point v.
    static engine::Vector3 KeepOnScreen(const engine::Camera& cam, engine::Vector3 point, engine::Vector3 v);

    bool m_hasMain = false;
    CameraTarget m_maintarget;
    std::vector<CameraTarget> m_targets;
    engine::Vector3 m_tartgepos;
    engine::Vector3 m_currectpos;
    bool m_hasTarget = false;
    float m_moveSpeed = 0;
    // Where the rig itself is on screen, when working out the target already asked (with only the
    // hero to follow, the point kept on screen is the rig's own position).
    bool m_rigViewKnown = false;
    engine::Vector3 m_rigView;
};

}  // namespace game

#pragma once
// The clip gauge over the hero: a behaviour on the gauge object. Its mesh's material gets the
// clip size ("_roadinglevel") and the share of shots left ("_clip"); until a gauge shader reads
// them the mesh is also scaled along x by that share, so the gauge shows in any renderer. The
// gauge keeps the camera rig's rotation so it always faces the camera the same way.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ClipBar : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    void SetClipInfor(int max);
    // The share clip / max; 0 when the clip size is 0 or less (an empty gauge).
    void SetClip(int clip);
    float Fraction() const { return m_fraction; }
    float MaxClip() const { return m_max; }

    engine::Ref<engine::MeshRenderer> clipmesh;  // found below the gauge when not set

private:
    float m_max = 0;
    float m_fraction = 0;
    float m_baseScaleX = 1;
};

}  // namespace game

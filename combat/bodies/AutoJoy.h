#pragma once
// The input source without a device: holds a command toward the player's automatic target while
// there is one and releases it when there is none, and shows the aim ring under the hero.
#include <cstdint>
#include <optional>
#include <string>

#include "core/InputSource.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ActorFootHud;
class EntityGroup;

class AutoJoy : public InputSource, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // --- Scene settings (set before the source wakes) ---
    AutoJoy() { Command = CommandType::Shoot; }

    std::string amingRound;      // object template of the aim ring; none: no ring
    float ChangeTargetdes = 3;   // how much closer a new target must be before the aim switches

    void InputUpdate() override;
    void InputLateUpdate() override;
    void ResetPressState() override;

    void OnPointerDown(engine::PointerEventData&) override { m_presstate = 1; }
    void OnPointerUp(engine::PointerEventData&) override;

    int CommandState() const { return m_commandstate; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the aim ring was last told: the range's bits and whether a target is held.
    struct RingLook {
        uint32_t range = 0;
        bool hasTarget = false;
        bool operator==(const RingLook&) const = default;
    };

    engine::Vector3 TargetDirection();
    void ShowRing(ActorFootHud& hud, float range, bool hasTarget);

    int m_presstate = 0;
    engine::Vector3 m_dir;
    int m_commandstate = 0;  // 0 idle, 1 holding, 2 released this frame
    engine::Ref<EntityGroup> m_player;
    engine::Ref<ActorFootHud> m_hud;
    std::optional<RingLook> m_ringLook;  // none until the ring is first told
};

}  // namespace game

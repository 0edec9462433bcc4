#pragma once
// One dropped item in the world: it jumps out to a random spot, waits until a member of its
// picker faction comes within range, rises, flies to the picker and is granted to the run (a
// potion heals the picker instead); then the loot entity is queued for removal. A step machine
// run in the frame update, so loot moves in frame time and stands still while the root is
// paused. The component keeps its own copy of its record and owns the tweens it starts: they are
// bound to the loot object and killed with this component.
#include <optional>

#include "LootTriggerData.pb.h"
#include "core/GameCom.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class LootTrigger : public GameCom {
public:
    enum class LootStep : int { Start = 0, Drop = 1, Hold = 2, Up = 3, Fly = 4, End = 5 };

    // Timings and distances of the steps (seconds and world units).
    static constexpr float kSpinSeconds = 2.0f;      // one full turn about the local vertical axis
    static constexpr float kMaxDropDelay = 0.4f;     // the jump starts after a random delay up to this
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kJumpHeight = 1.0f;
    static constexpr int kJumpCount = 2;
    static constexpr float kRiseHeight = 1.0f;
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kUpSeconds = 0.3f;        // the pause between the rise and the flight
    static constexpr float kNearSpeed = 20.0f;       // flight speed for pickers nearer than kFarDistance
    static constexpr float kFarDistance = 10.0f;     // from here the speed is twice the distance
    static constexpr float kArriveSqrDistance = 1.0f;
    static constexpr float kArriveEffectSeconds = 2.0f;

    LootTrigger() : GameCom(GameComType::LootTrigger) {}

    // Copies the record (absent when cd carries another kind) and takes the pick-up range.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // With an item: starts the endless spin and the Start step. Without one: straight to End.
    void GameComStart() override;
    // Runs the current step with the scaled frame time.
    void FrameUpdate(float dt) override;
    void OnDestroy() override;

    // Sets the pick-up range (the map switch widens it so that nothing is left behind).
    void SetLootDes(float range) { m_desqar = range * range; }

    LootStep Step() const { return m_step; }
    float PickUpSqrRange() const { return m_desqar; }
    // The record, or null when the loot was made without one.
    const rec::LootTriggerData* Data() const { return m_data ? &*m_data : nullptr; }
    engine::Ref<GameEntity> Target() const { return m_target; }

    // The nearest entity of the picker faction strictly inside the pick-up range (the earliest
    // listed of equally near ones); null when there is none.
    GameEntity* GetLootTarget() const;

private:
    void StartStep();
    void DropStep(float dt);
    void HoldStep();
    void UpStep(float dt);
    void FlyStep(float dt);
    void EndStep();
    void Grant(const rec::Item& item);
    void HealWith(const rec::Item& potion);
    bool HasItem() const { return m_data && m_data->has_item(); }

    std::optional<rec::LootTriggerData> m_data;
    float m_desqar = 0;
    LootStep m_step = LootStep::Start;
    engine::Ref<GameEntity> m_target;
    float m_delay = 0;
    float m_dropDelay = 0;
    bool m_ended = false;  // the End step has granted and queued the removal; it never repeats
    engine::Tween m_spin, m_jump, m_rise;
};

}  // namespace game

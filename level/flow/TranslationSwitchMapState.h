#pragma once
// The map transition of a level: after the shared start it waits a moment, removes the surviving
// monsters, optionally brings in an NPC, offers one buff choice per run level gained (each after
// the previous closed), places the end point near the hero and pulls the remaining loot in, then
// waits for the run HUD to be on top and for the hero to reach the end point. There it books the
// map as cleared, stores the hero's life and energy in the run, removes the hero, ends the old
// map after transTime, builds and enters the next map, saves the run snapshot and hands over (to
// the next map, or to the level end when the chapter has no more). All waits count step time.
#include <memory>

#include "GameModeConfig.pb.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "level/flow/SwitchMapState.h"

namespace game {

class TranslationSwitchMapState final : public SwitchMapState {
public:
    static constexpr float kStartDelaySeconds = 1.5f;
    static constexpr float kLevelUpCheckSeconds = 0.3f;
    static constexpr float kWaitLootSeconds = 1;
    static constexpr float kReachDistance = 1.5f;
    static constexpr float kNavSampleRadius = 4;
    static inline const engine::Vector3 kEndPointOffset{2, 0, 2};
    static inline const engine::Vector3 kNpcOffset{-2, 0, -2};
    static inline const engine::Vector3 kEnterOffset{0.5f, 1, 0.5f};
    static constexpr const char* kNpcName = "recast";

    // The NPC is placed from the first boss's position, else from the hero's.
    TranslationSwitchMapState(engine::Ref<GameEntity> entity, rec::TranslationSwitchMapData data, GameLevel& level,
                              std::shared_ptr<GameModuleMap> oldmap, bool neednpc);

    // The shared start, then the start delay: 1.5 s with an NPC or a buff choice due, else 0.5 s.
    void StateStart() override;
    void StateUpdate(float dt) override;
    // Destroys the end point and queues the NPC for removal, when they still exist.
    void StateEnd() override;

    engine::Ref<engine::SceneObject> EndPoint() const { return m_endpoint; }
    engine::Ref<GameEntity> Npc() const { return m_npc; }
    engine::Vector3 BossPos() const { return m_bosspos; }

    rec::TranslationSwitchMapData translationSwitchMapData;

private:
    void StartDelay(float dt);
    void LevelUpCheck();
    void ChooseBuff();
    void EnableNpcAi();
    void LoadNpc();
    void LoadEndPoint();
    void CheckToEndPoint();
    void BookMap();
    void TransOut();
    void TransIn();

    engine::Ref<engine::SceneObject> m_endpoint;
    engine::Ref<GameEntity> m_npc;
    bool m_neednpc = false;
    engine::Vector3 m_bosspos;
};

}  // namespace game

#pragma once
// The sound clips the code plays by name (the sound pack's assets, without extension). Clips that
// content records name (models' sound parts, chapter music) are named there instead.
#include <string>
#include <vector>

namespace game {

struct SoundNames {
    static inline const std::string LobbyMusic = "bgm_lobby";
    static inline const std::string Click = "sfx_click";
    static inline const std::string ReelLoop = "sfx_reel_loop";
    static inline const std::string ReelStop = "sfx_reel_stop";
    static inline const std::string LevelUp = "sfx_levelup";
    static inline const std::string ReviveTick = "sfx_revive_tick";
    static inline const std::string TalentAwake = "sfx_talent_awake";
    static inline const std::string TalentHop = "sfx_talent_hop";
    static inline const std::string WheelHop = "sfx_wheel_hop";
    static inline const std::string Reward = "sfx_reward";
    static inline const std::string Coin = "sfx_coin";
    static inline const std::string Upgrade = "sfx_upgrade";
    static inline const std::string Equip = "sfx_equip";
    static inline const std::string Fail = "sfx_fail";

    // Every name above (the content check resolves each).
    static std::vector<std::string> All() {
        return {LobbyMusic, Click, ReelLoop, ReelStop, LevelUp, ReviveTick, TalentAwake,
                TalentHop,  WheelHop, Reward, Coin,   Upgrade, Equip,       Fail};
    }
};

}  // namespace game

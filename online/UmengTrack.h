#pragma once
// The second analytics tracker of the platform (class org.UmengTrack): events with parameter
// texts, value events, payments and level progress.
#include <string>

namespace game {

class UmengTrack {
public:
    static inline const std::string ClassName = "org.UmengTrack";

    static void EventTrack(const std::string& evetid, const std::string& jsonstring);
    static void EventValueTrack(const std::string& evetid, const std::string& jsonstring, int vl);
    static void PayTrack(float price, const std::string& item, int chanal, int value);
    // state 1 started, 2 cleared, 3 failed.
    static void PlayLevelTrack(int state, const std::string& levelname);
    static void LevelUpTrack(int level);
};

}  // namespace game

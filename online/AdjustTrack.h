#pragma once
// The attribution tracker of the platform (class org.AdjustTrack): each event goes with its
// event token (AdjustTokens).
#include <string>

namespace game {

class AdjustTrack {
public:
    static inline const std::string ClassName = "org.AdjustTrack";

    static void EventTrack(const std::string& evetid, const std::string& token);
    static void EventPayTrack(const std::string& evetid, const std::string& token, float vl);
};

}  // namespace game

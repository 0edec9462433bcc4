#pragma once
// The generic analytics event sink of the platform (class org.TrackHelper).
#include <string>

namespace game {

class TrackHelper {
public:
    static inline const std::string ClassName = "org.TrackHelper";

    // jsonstring: the event as [name, {parameters}].
    static void EventTrack(const std::string& jsonstring);
};

}  // namespace game

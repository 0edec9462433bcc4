/*
 * Forwards the finished event text unchanged to the platform's static TrackEvent method.
 */
#include "online/TrackHelper.h"

#include "online/PlatformBridge.h"

namespace game {

void TrackHelper::EventTrack(const std::string& jsonstring) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackEvent", {jsonstring});
}

}  // namespace game

/*
 * Forwards tracker events to PlatformBridge as static calls, with evetid first, the token second
 * and, for TrackEventValue, the float last.
 */
#include "online/AdjustTrack.h"

#include "online/PlatformBridge.h"

namespace game {

void AdjustTrack::EventTrack(const std::string& evetid, const std::string& token) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackEvent", {evetid, token});
}

void AdjustTrack::EventPayTrack(const std::string& evetid, const std::string& token, float vl) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackEventValue", {evetid, token, vl});
}

}  // namespace game

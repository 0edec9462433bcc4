/*
 * Maps each tracker operation to one static call on the platform class. Arguments are positional,
 * so their order and types are part of the contract with the platform method: numbers travel as
 * int or float, not as text.
 */
#include "online/UmengTrack.h"

#include "online/PlatformBridge.h"

namespace game {

void UmengTrack::EventTrack(const std::string& evetid, const std::string& jsonstring) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackEvent", {evetid, jsonstring});
}

void UmengTrack::EventValueTrack(const std::string& evetid, const std::string& jsonstring, int vl) {
    // The amount is a separate integer argument and is not added to the JSON text.
    PlatformBridge::Get().CallStatic(ClassName, "TrackEventValue", {evetid, jsonstring, vl});
}

void UmengTrack::PayTrack(float price, const std::string& item, int chanal, int value) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackPay", {price, item, chanal, value});
}

void UmengTrack::PlayLevelTrack(int state, const std::string& levelname) {
    PlatformBridge::Get().CallStatic(ClassName, "TrackPlayLevel", {state, levelname});
}

void UmengTrack::LevelUpTrack(int level) { PlatformBridge::Get().CallStatic(ClassName, "TrackLevelUp", {level}); }

}  // namespace game

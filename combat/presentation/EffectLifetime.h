#pragma once
// How long an effect or sound spawned by an action lives: kept until the window's end frame (or
// the action's end) for RemoveByFrameEnd, otherwise destroyed after a fixed time and not kept.
#include "PlayEffectData.pb.h"

namespace game {

// Seconds until a spawned instance is destroyed; 0 means the action keeps it.
inline float EffectLifetimeSeconds(rec::PlayEffectData::EffectRemoveType type) {
    switch (type) {
        case rec::PlayEffectData::RemoveByFrameEnd: return 0;
        case rec::PlayEffectData::RemoveByTime1: return 1;
        case rec::PlayEffectData::RemoveByTime2: return 2;
        default: return 3;
    }
}

}  // namespace game

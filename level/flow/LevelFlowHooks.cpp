/*
 * Holds one hook set, built on first use and shared by reference.
 */
#include "level/flow/LevelFlowHooks.h"

namespace game {

LevelFlowHooks& LevelFlowHooks::Get() {
    static LevelFlowHooks hooks;
    return hooks;
}

}  // namespace game

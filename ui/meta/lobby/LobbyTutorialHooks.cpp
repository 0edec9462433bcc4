/*
 * Keeps one shared set of hooks, built on the first Get().
 */
#include "ui/meta/lobby/LobbyTutorialHooks.h"

namespace game {

LobbyTutorialHooks& LobbyTutorialHooks::Get() {
    static LobbyTutorialHooks hooks;
    return hooks;
}

}  // namespace game

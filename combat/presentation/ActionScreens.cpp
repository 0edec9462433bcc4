/*
 * Passes screen requests from actions to hooks held in one shared instance. Without a hook, Open
 * leaves a log line.
 */
#include "combat/presentation/ActionScreens.h"

#include <string>

#include "combat/base/CombatLog.h"

namespace game {

ActionScreens& ActionScreens::Get() {
    static ActionScreens hooks;
    return hooks;
}

void ActionScreens::Open(int uitype) {
    if (Get().open)
        Get().open(uitype);
    else
        CombatLog::WarnOnce("actions: no screen layer installed; screen " + std::to_string(uitype) + " is not opened");
}

void ActionScreens::Close(int uitype) {
    // Silent without a hook, since no screen was opened through here either.
    if (Get().close) Get().close(uitype);
}

}  // namespace game

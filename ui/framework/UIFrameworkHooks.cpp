/*
 * Holds the one shared hook set, built at first use.
 */
#include "ui/framework/UIFrameworkHooks.h"

namespace game {

UIFrameworkHooks& UIFrameworkHooks::Get() {
    static UIFrameworkHooks hooks;
    return hooks;
}

}  // namespace game

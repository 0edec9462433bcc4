/*
 * Keeps one process-wide flag that reading clears; repeated raises merge into one.
 */
#include "ui/framework/OfflineNotice.h"

namespace game {

void OfflineNotice::Raise() { s_raised = true; }

void OfflineNotice::Clear() { s_raised = false; }

bool OfflineNotice::Take() {
    const bool raised = s_raised;
    s_raised = false;
    return raised;
}

}  // namespace game

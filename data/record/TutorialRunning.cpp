/*
 * Holds one replaceable query and asks it afresh on each call, answering false while none is
 * installed.
 */
#include "data/record/TutorialRunning.h"

#include <utility>

namespace game {
namespace {
std::function<bool()>& Query() {
    static std::function<bool()> q;
    return q;
}
}  // namespace

bool TutorialRunning::IsTutorial() { return Query() && Query()(); }

void TutorialRunning::Install(std::function<bool()> query) { Query() = std::move(query); }

}  // namespace game

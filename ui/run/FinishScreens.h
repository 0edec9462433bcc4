#pragma once
// Registration of the end-of-run screens: the revive offer, the finish and failure screens with
// their reveal, the hero level-up popup, the resume offer and the return-to-lobby dialog, and
// their components.
namespace game {

void RegisterFinishScreens();

}  // namespace game

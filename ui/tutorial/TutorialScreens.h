#pragma once
// Registers the tutorial: its components, the energy-skill introduction's and the unlock
// announcement's screens, the tutorial level's scene, the overlay on every level scene's and the
// lobby's screen manager, and the answers the layers
// below ask of the tutorial. Call once at start-up, after the run screens are registered.
namespace game {

class TutorialScreens {
public:
    static void Register();
};

}  // namespace game

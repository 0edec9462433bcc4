#pragma once
// Registers the movement and facing effects with the effect factory, and the spinning decoration
// with the component registry. Called once at start-up (and by tests).
namespace game {

void RegisterMovementEffects();

}  // namespace game

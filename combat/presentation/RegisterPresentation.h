#pragma once
// Registers the presentation and combat-flow action effects with the effect factory, and the
// behaviours that object templates name (DeleteObjectByTime, DestroyAction, PEDestoryTimed) with
// the component registry. Called once by the program (and harmlessly again).
namespace game {

void RegisterPresentationEffects();

}  // namespace game

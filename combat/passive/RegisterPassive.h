#pragma once
// Registers the passive-effect component and the body-side presentation behaviours by their
// class names. Called once by the program (and harmlessly again).
namespace game {

void RegisterPassiveComponents();

}  // namespace game

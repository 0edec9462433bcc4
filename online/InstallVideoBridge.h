#pragma once
// Start-up wiring of the rewarded-video bridge.
namespace game {

// Registers the ADManager component by class name and makes it the transactions' video bridge.
void InstallVideoBridge();

}  // namespace game

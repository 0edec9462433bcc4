#pragma once
// Start-up wiring of the purchase bridge.
namespace game {

// Registers the IapManager component by class name and makes the platform bridge the purchase
// bridge's store: the recording (development) backend simulates the store, the plain desktop
// build has none.
void InstallIapBridge();

}  // namespace game

#pragma once
// Start-up wiring of the online layer.
namespace game {

// Registers the online components by class name (TrackingManager, SdkManager).
void RegisterOnlineComponents();
// Makes the analytics facade the receiver of the player data's reports.
void InstallOnlineServices();

}  // namespace game

#pragma once
// What the player-data layer hands to the game root at start-up.
namespace game {

// Makes GameMain::StartGame create a new run (GameData::NewRun) and play it in its chapter's
// scene (GameData::GameScene), feeds the hero's attributes from the equipped pieces, the device
// switches and the picture quality from the account file, and lets chests draw from their drop
// pools.
void InstallDataServices();

}  // namespace game

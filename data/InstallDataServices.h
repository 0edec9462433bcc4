#pragma once
// What the player-data layer hands to the game root at start-up.
namespace game {

// Makes GameMain::StartGame create a new run (GameData::NewRun) and play it in its chapter's
// scene (GameData::GameScene).
void InstallDataServices();

}  // namespace game

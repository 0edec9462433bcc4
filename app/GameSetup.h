#pragma once
// Start-up of the executable: engine services first (paths, backends, prefab parts), then the
// game's component classes and services.
#include <string>

#include "app/GameOptions.h"

namespace game {

// False when the assets folder does not hold the bundles the game is made of (logged, naming the
// folder): without them there is nothing to show.
bool SetUpEngine(const GameOptions& options, const std::string& defaultAssetsDir);
// False when an option cannot be honoured (an unsafe service address).
bool SetUpGame(const GameOptions& options);

}  // namespace game

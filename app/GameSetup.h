#pragma once
// Start-up of the executable: engine services first (paths, backends, prefab parts), then the
// game's component classes and services.
#include <string>

#include "app/GameOptions.h"

namespace game {

void SetUpEngine(const GameOptions& options, const std::string& defaultAssetsDir);
// False when an option cannot be honoured (an unsafe service address).
bool SetUpGame(const GameOptions& options);

}  // namespace game

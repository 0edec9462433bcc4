#include "data/InstallDataServices.h"

#include "core/GameMain.h"
#include "data/GameData.h"

namespace game {

void InstallDataServices() {
    GameMain::Hooks& hooks = GameMain::GetHooks();
    hooks.newRun = [](int lvindex) { return GameData::NewRun(lvindex); };
    hooks.runScene = [](const GameData& run) { return run.GameScene(); };
}

}  // namespace game

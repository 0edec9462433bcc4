#include "data/InstallDataServices.h"

#include "core/DeviceSettings.h"
#include "core/GameMain.h"
#include "data/AcountData.h"
#include "data/GameData.h"

namespace game {

void InstallDataServices() {
    GameMain::Hooks& hooks = GameMain::GetHooks();
    hooks.newRun = [](int lvindex) { return GameData::NewRun(lvindex); };
    hooks.runScene = [](const GameData& run) { return run.GameScene(); };
    // The sound service and the camera read the device switches from the account file.
    DeviceSettings::SetProvider([] {
        const rec::AcountData& a = AcountData::GetIns().Data();
        return DeviceSettings{a.musicstate(), a.soundstate(), a.shakestate()};
    });
}

}  // namespace game

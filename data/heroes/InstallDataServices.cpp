#include "data/heroes/InstallDataServices.h"

#include "combat/actors/HeroAttributeSource.h"
#include "combat/passive/ActorLowQualityShadow.h"
#include "core/DeviceSettings.h"
#include "core/GameMain.h"
#include "data/files/AcountData.h"
#include "data/run/GameData.h"
#include "data/record/ItemData.h"
#include "data/record/LootPoor.h"
#include "data/heroes/PlayerAttributeSource.h"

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
    // The simple shadow of the low picture quality follows the stored setting.
    ActorLowQualityShadow::SetQualitySource([] { return AcountData::GetIns().Data().picturequalitystate(); });
    // The hero's attributes come from the equipped pieces.
    HeroAttributeSource::Install(std::make_shared<PlayerAttributeSource>());
    // Chests draw one item by weight from their drop pools.
    ItemData::SetPoolDraw(&LootPoor::RewardItemWeights);
}

}  // namespace game

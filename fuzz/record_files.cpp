// The record files of the storage folder: each input is laid down in turn as the progress record,
// the run snapshot and the account record, then loaded the way the game loads it and read through
// the accessors that index into it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/files/AcountData.h"
#include "data/record/PrefileData.h"
#include "data/run/GameData.h"
#include "fuzz/FuzzStorage.h"

namespace {

using game::fuzz::FuzzStorage;

void Progress(std::string_view bytes) {
    FuzzStorage::Put(game::PrefileData::prefilepath, bytes);
    game::PrefileData::Forget();
    game::PrefileData* p = game::PrefileData::LoadPrefileData("fuzz");
    p->Init();
    for (int mode = -1; mode <= 2; ++mode) {
        p->GetClearLevel(mode);
        p->GetChooseLevelIndex(mode);
        for (int chapter = -1; chapter <= 3; ++chapter) p->GetLevelData(mode, chapter);
    }
    for (int hero = -1; hero <= 3; ++hero) p->GetActorState(hero);
    p->NeedExp();
    p->GetChestKeyByType(0);
    p->GetChestKeyByType(1);
    p->TalentIsUnLock();
    p->TaskIsUnLock();
    p->GetEnergyRestoreTime();
    p->GetDailyRefreshTime();
    p->GetIdleRewardTime();
    p->GetTaskTime();
    p->SavePrefile();
    game::PrefileData::Forget();
}

void Run(std::string_view bytes) {
    FuzzStorage::Put(game::GameData::gamedatapath, bytes);
    if (std::shared_ptr<game::GameData> run = game::GameData::GetGameData()) {
        run->AddGameTime();
        run->Save();
    }
}

void Account(std::string_view bytes) {
    FuzzStorage::Put(game::AcountData::acountpath, bytes);
    game::AcountData::Forget();
    game::AcountData& account = game::AcountData::GetIns();
    account.GetPassword();
    account.GetLang();
    account.GetPictureQuality();
    account.SaveAcount();
    game::AcountData::Forget();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStorage::Folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Progress(bytes);
    Run(bytes);
    Account(bytes);
    FuzzStorage::Clear();
    return 0;
}

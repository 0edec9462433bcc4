/*
 * Keeps one process-wide prize table behind a lazily filled slot. GetIns loads the table on first
 * use, while SetTable and Reset replace or empty the same slot.
 */
#include "data/shop/LotteryDataConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<LotteryDataConfig>& Slot() {
    static std::unique_ptr<LotteryDataConfig> ins;
    return ins;
}

}  // namespace

LotteryDataConfig& LotteryDataConfig::GetIns() {
    std::unique_ptr<LotteryDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::LotteryDataConfig> table =
            ResLoader::GetData<rec::LotteryDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::LotteryConfig);
        if (!table) {
            engine::LogError("LotteryConfig: the prize table is missing; the wheels have no prizes");
            // An empty table is stored in place of the missing one, so callers get an empty prize
            // list and the load is not tried again until Reset.
            table = std::make_shared<rec::LotteryDataConfig>();
        }
        slot.reset(new LotteryDataConfig(std::move(table)));
    }
    return *slot;
}

void LotteryDataConfig::SetTable(rec::LotteryDataConfig table) {
    // The previous instance is destroyed here, so references taken from GetIns or LotteryDatas
    // before the call must not be used afterwards.
    Slot().reset(new LotteryDataConfig(std::make_shared<const rec::LotteryDataConfig>(std::move(table))));
}

void LotteryDataConfig::Reset() { Slot().reset(); }

}  // namespace game

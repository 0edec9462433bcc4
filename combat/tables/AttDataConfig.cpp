/*
 * Loads the attribute table on first use and answers lookups from that one cached copy.
 */
#include "combat/tables/AttDataConfig.h"

#include "core/ResLoader.h"

namespace game {
namespace {
struct Cache {
    bool loaded = false;
    std::shared_ptr<const rec::AttDataConfig> config;
};
Cache& cache() {
    static Cache c;
    return c;
}
}  // namespace

std::shared_ptr<const rec::AttDataConfig> AttDataConfig::GetIns() {
    Cache& c = cache();
    if (!c.loaded) {
        // Set before the load, so a failed load is not tried again on every call.
        c.loaded = true;
        c.config = ResLoader::GetData<rec::AttDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::AttDataConfig);
    }
    return c.config;
}

AttData AttDataConfig::GetAttDataByType(AttType type) {
    auto config = GetIns();
    if (!config) return {};
    for (const rec::AttData& r : config->attdatas())
        if (r.atttype() == static_cast<int32_t>(type)) return AttData::FromRecord(r);
    return {};
}

void AttDataConfig::SetForTest(std::shared_ptr<const rec::AttDataConfig> config) {
    // The flag is taken from config before the next line moves it away and leaves it null.
    cache().loaded = config != nullptr;
    cache().config = std::move(config);
}

}  // namespace game

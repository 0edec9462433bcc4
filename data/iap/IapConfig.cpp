/*
 * Holds the store products in one slot filled on first use and finds them by id. A reference or
 * pointer into that slot dies with SetTable or Reset.
 */
#include "data/iap/IapConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<IapConfig>& Slot() {
    static std::unique_ptr<IapConfig> ins;
    return ins;
}

}  // namespace

IapConfig::IapConfig(const rec::IapConfig& table) {
    for (const rec::IapData& d : table.iapdatas()) iapDatas.emplace_back(d);
}

IapConfig& IapConfig::GetIns() {
    std::unique_ptr<IapConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::IapConfig> table =
            ResLoader::GetData<rec::IapConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::IapConfig);
        if (!table) {
            engine::LogError("IapConfig: the store product table is missing; no store pack is for sale");
            // An empty table stands in; it is not kept, so a later use tries again.
            static IapConfig none{rec::IapConfig{}};
            return none;
        }
        // The constructor is private, so make_unique cannot reach it.
        slot.reset(new IapConfig(*table));
    }
    return *slot;
}

void IapConfig::SetTable(const rec::IapConfig& table) { Slot().reset(new IapConfig(table)); }

void IapConfig::Reset() { Slot().reset(); }

// Linear search: the first match wins when an id appears twice, and the pointer lasts only while
// the vector is unchanged.
IapData* IapConfig::GetIapData(int iapID) {
    for (IapData& d : iapDatas)
        if (static_cast<int>(d.iapID()) == iapID) return &d;
    return nullptr;
}

}  // namespace game

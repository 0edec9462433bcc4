/*
 * Keeps one catalogue of map items for the process and finds items in it by kind and name. The
 * instance sits in a slot that the first GetIns fills from the resource loader, and that SetConfig
 * and Reset replace or empty. Lookups pick the kind's list, then scan it in order.
 */
#include "level/maps/MapDataConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<MapDataConfig>& Slot() {
    static std::unique_ptr<MapDataConfig> ins;
    return ins;
}

const google::protobuf::RepeatedPtrField<rec::MapItem>* ListOf(const rec::MapDataConfig& config, MapItemType kind) {
    switch (kind) {
        case MapItemType::Model: return &config.moduledatas();
        case MapItemType::Trap: return &config.trapdatas();
        case MapItemType::Scene: return &config.scenedatas();
        case MapItemType::Floor: return &config.floordatas();
        case MapItemType::Monster: return &config.monsterdatas();
    }
    // Reached when a number cast to MapItemType matches none of the cases; GetMapItem logs it.
    return nullptr;
}

}  // namespace

MapDataConfig::MapDataConfig(std::shared_ptr<const rec::MapDataConfig> config) : m_config(std::move(config)) {}

MapDataConfig& MapDataConfig::GetIns() {
    std::unique_ptr<MapDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::MapDataConfig> config = ResLoader::GetData<rec::MapDataConfig>(
            ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::MapDataConfig);
        if (!config) {
            engine::LogError("MapDataConfig: the map item catalogue is missing; no map item is known");
            // The empty catalogue stays in the slot, so a failed load is not retried until Reset
            // is called.
            config = std::make_shared<rec::MapDataConfig>();
        }
        slot.reset(new MapDataConfig(std::move(config)));
    }
    return *slot;
}

void MapDataConfig::SetConfig(rec::MapDataConfig config) {
    // Destroys the previous instance, so references from GetIns and item pointers taken earlier
    // must not be used afterwards.
    Slot().reset(new MapDataConfig(std::make_shared<const rec::MapDataConfig>(std::move(config))));
}

void MapDataConfig::Reset() { Slot().reset(); }

const rec::MapItem* MapDataConfig::GetMapItem(MapItemType kind, const std::string& name) const {
    const google::protobuf::RepeatedPtrField<rec::MapItem>* list = ListOf(*m_config, kind);
    if (!list) {
        engine::LogWarning("MapDataConfig: no map item kind " + std::to_string(static_cast<int>(kind)));
        return nullptr;
    }
    for (const rec::MapItem& item : *list)
        if (item.resname() == name) return &item;
    engine::LogWarning("MapDataConfig: no map item \"" + name + "\" of kind " + std::to_string(static_cast<int>(kind)));
    return nullptr;
}

}  // namespace game

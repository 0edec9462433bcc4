#pragma once
// The catalogue of placeable map items (asset "MapDataConfig" of the configuration bundle), one
// list per kind. Loaded on first use and kept for the process; its records are never changed.
#include <memory>
#include <string>

#include "MapDataConfig.pb.h"
#include "level/maps/MapItemType.h"

namespace game {

class MapDataConfig {
public:
    static MapDataConfig& GetIns();

    // The first item of the kind's list whose resName is name. Null (with a log line) for a kind
    // that is not one of the five, or a name the list does not hold. Items live as long as the
    // catalogue.
    const rec::MapItem* GetMapItem(MapItemType kind, const std::string& name) const;
    const rec::MapDataConfig& Config() const { return *m_config; }

    // --- Tests and tools ---
    // Replaces the catalogue (the one GetIns answers from now on).
    static void SetConfig(rec::MapDataConfig config);
    // Forgets the catalogue; the next GetIns loads it again.
    static void Reset();

private:
    explicit MapDataConfig(std::shared_ptr<const rec::MapDataConfig> config);

    std::shared_ptr<const rec::MapDataConfig> m_config;
};

}  // namespace game

#pragma once
// The object template behind a catalogue item. Where it is looked for depends on the item's kind
// (its nested record); pack and group also name the item in a failure line.
#include <memory>

#include "MapItem.pb.h"

namespace rec {
class PrefabData;
}

namespace game {

class MapItem {
public:
    // The item's template "<resName>.prefab"; null (with a log line) when it is missing.
    static std::shared_ptr<const rec::PrefabData> GetModuleMapItem(const rec::MapItem& item);
};

}  // namespace game

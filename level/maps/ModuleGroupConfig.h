#pragma once
// A chapter's module group (record "<cubegroup>.bytes" of the map pack): per item kind the names
// its maps' placements index into. Records are read-only; these helpers only read them.
#include <memory>
#include <optional>
#include <string>

#include "ModuleGroupConfig.pb.h"
#include "level/maps/MapItemType.h"

namespace game {

class ModuleGroupConfig {
public:
    // The record of that name; null (with a log line) when it is missing or does not decode.
    static std::shared_ptr<const rec::ModuleGroupConfig> Load(const std::string& name);

    // The kind's name list (the first entry of that kind); null when the group has none.
    static const google::protobuf::RepeatedPtrField<std::string>* GetList(const rec::ModuleGroupConfig& group,
                                                                         MapItemType kind);
    // The name at index in the kind's list; nothing (with a log line) when the index lies outside it.
    static std::optional<std::string> GetItemName(const rec::ModuleGroupConfig& group, MapItemType kind, int index);
    // The catalogue item a placement index stands for: the name at index, looked up in the
    // catalogue under the same kind. Null (logged) when either step finds nothing.
    static const rec::MapItem* GetMapItem(const rec::ModuleGroupConfig& group, MapItemType kind, int index);
};

}  // namespace game

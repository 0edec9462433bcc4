/*
 * Turns the small numbers stored in map placements into catalogue items. A number indexes the
 * group's name list for its kind, and the name found there is looked up in MapDataConfig under the
 * same kind. A failure at either step ends in null.
 */
#include "level/maps/ModuleGroupConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"
#include "level/maps/MapDataConfig.h"

namespace game {

std::shared_ptr<const rec::ModuleGroupConfig> ModuleGroupConfig::Load(const std::string& name) {
    std::shared_ptr<const rec::ModuleGroupConfig> group =
        ResLoader::GetData<rec::ModuleGroupConfig>(ResLoader::MapPack, ResLoader::ModuleGroup, name);
    if (!group) engine::LogError("ModuleGroupConfig: no module group \"" + name + "\"");
    return group;
}

const google::protobuf::RepeatedPtrField<std::string>* ModuleGroupConfig::GetList(const rec::ModuleGroupConfig& group,
                                                                                 MapItemType kind) {
    for (const rec::ModuleListEntry& entry : group.modulelist())
        if (static_cast<int>(entry.key()) == static_cast<int>(kind)) return &entry.value();
    return nullptr;
}

std::optional<std::string> ModuleGroupConfig::GetItemName(const rec::ModuleGroupConfig& group, MapItemType kind,
                                                          int index) {
    const google::protobuf::RepeatedPtrField<std::string>* list = GetList(group, kind);
    // A kind without a list counts as size 0, so every index for it takes the warning path and
    // list is not dereferenced.
    int size = list ? list->size() : 0;
    if (index < 0 || index >= size) {
        engine::LogWarning("ModuleGroupConfig \"" + group.groupname() + "\": index " + std::to_string(index) +
                           " outside the " + std::to_string(size) + " names of kind " +
                           std::to_string(static_cast<int>(kind)));
        return std::nullopt;
    }
    // Returns a copy of the name, so the result does not depend on the group's lifetime.
    return list->Get(index);
}

const rec::MapItem* ModuleGroupConfig::GetMapItem(const rec::ModuleGroupConfig& group, MapItemType kind, int index) {
    std::optional<std::string> name = GetItemName(group, kind, index);
    if (!name) return nullptr;
    // The item belongs to the catalogue, not to the group, and stays valid only while that
    // catalogue does.
    return MapDataConfig::GetIns().GetMapItem(kind, *name);
}

}  // namespace game

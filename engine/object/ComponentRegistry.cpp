/*
 * Holds the table from class name to factory and type test that AddComponentByName searches.
 */
#include "engine/object/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Entry, std::less<>>& entries() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> m;
    return m;
}
}  // namespace

// Adding a name again replaces its entry in place, so pointers from Find stay valid.
void ComponentRegistry::Add(std::string name, Entry entry) { entries()[std::move(name)] = std::move(entry); }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

}  // namespace engine

#pragma once
// The content check: walks every configuration table, every record they lead to and every object
// template of the built content, and reports each name or id a record refers to that does not
// resolve, as "<asset>: <Message>.<field>: <what is missing>". What each field refers to is the
// rule table in ContentCheck.cpp.
#include <set>
#include <string>
#include <vector>

#include "tests/content/ContentIndex.h"

namespace google::protobuf {
class Message;
class FieldDescriptor;
}  // namespace google::protobuf

namespace game::test {

class ContentCheck {
public:
    explicit ContentCheck(const ContentIndex& index) : m_index(index) {}

    // Every problem of the whole content, sorted.
    std::vector<std::string> Run();
    // The names and ids the game's own code asks for (the argument of an asset loader, an icon of
    // a widget, a text id constant) that do not resolve, as "<file>:<line>: <what is missing>".
    std::vector<std::string> CheckSource(const std::string& file, const std::string& text) const;
    // How many records and templates the walk read, and how many references it checked.
    size_t Walked() const { return m_walked.size(); }
    size_t Checked() const { return m_checked; }

    // What a field refers to.
    enum class Kind {
        Template,        // an object template: name + ".prefab"
        Entity,          // an entity template record: name + ".bytes", walked as EntityData
        Weapon,          // a weapon record: name + ".bytes", walked as WeaponData
        MapRecord,       // a map record, walked as ModuleMapData
        ModuleGroup,     // a chapter's module group, walked as ModuleGroupConfig
        MapItem,         // a map item of the map item catalogue
        Chapter,         // a chapter record of "_config", walked as GameLevelData
        ItemRes,         // what an item stands for: its template record or object template
        Picture,         // name + ".png"
        PhysicMaterial,  // name + ".physicMaterial"
        Sound,           // name + ".wav" (or ".mp3")
        Icon,            // an icon of the icon table, or a picture
        Board,           // a frame icon and its quality frames (name + 1..6)
        Text,            // a text id in every language
        Item,            // an item configuration id
        LootTable,       // an index of the loot tables
        WorldDrop,       // a drop pool dropped in the world: every item it can draw has a loot model
        Bullet,          // a bullet id of the bullet table
        Damage,          // a damage id of the bullet table
        Scene,           // a registered scene
        Screen,          // a named screen type
        AttDisplay,      // an attribute type with a display record that names it
    };

private:
    void LoadTables();
    void Walk(const std::string& asset, const google::protobuf::Message& m);
    void CheckField(const std::string& asset, const google::protobuf::Message& m, const google::protobuf::FieldDescriptor& f,
                    Kind kind);
    void CheckName(const std::string& where, Kind kind, const std::string& name, const google::protobuf::Message& parent);
    void CheckId(const std::string& where, Kind kind, long long id);
    void CheckWorldDrop(const std::string& where, const google::protobuf::Message& pool);
    void CheckLanguages();
    // Decodes asset (from "_config" when config) as the message type and walks it once.
    void Follow(const std::string& where, const std::string& asset, const std::string& type, bool config);
    void Problem(std::string text) { m_problems.push_back(std::move(text)); }

    const ContentIndex& m_index;
    std::vector<std::string> m_problems;
    std::set<std::string> m_walked;
    size_t m_checked = 0;
    std::set<long long> m_items;
    std::set<long long> m_modelItems;  // items with a loot model
    std::set<long long> m_bullets;
    std::set<long long> m_damages;
    std::set<std::string> m_mapItems;
    std::vector<std::vector<long long>> m_lootTables;
    std::set<long long> m_attNamed;  // attribute types whose display record has a name
};

}  // namespace game::test

#pragma once
// What the built content holds, as the content check reads it: the assets of the bundles "res"
// and "_config" by name, the texts of every language, the icon names of the icon table, the
// scenes the game registers.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::test {

struct ContentIndex {
    std::map<std::string, std::string> res;     // asset name with extension -> bytes
    std::map<std::string, std::string> config;  // the same for "_config"
    std::map<std::string, std::map<int, std::string>> texts;  // language -> id -> text
    std::set<std::string> icons;
    std::set<std::string> scenes;

    static inline const std::vector<std::string> kLanguages = {"en", "cn", "tw"};

    // Reads the bundles of streamingAssets, the language files under builtin/language and the
    // icon table asset. A part that cannot be read is named in problems.
    static ContentIndex FromBuild(const std::string& streamingAssets, const std::string& builtin,
                                  std::vector<std::string>& problems);
    // An asset of the res bundle by its full name ("grunt.prefab").
    bool Has(const std::string& asset) const { return res.count(asset) > 0; }
    // A clip the game finds by this name: "<name>.wav", else "<name>.mp3", in the res bundle.
    bool HasSound(const std::string& name) const;
    // The ids and texts of one language file ([[id, "text"], ...]); false when it is no such array.
    static bool ParseTexts(const std::string& json, std::map<int, std::string>& out);
    // The icon names of an icon table ({"icons": {name: ...}}); false when it has no such object.
    static bool ParseIcons(const std::string& json, std::set<std::string>& out);
};

}  // namespace game::test

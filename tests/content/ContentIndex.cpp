/*
 * Loads the built content into maps and sets that can be asked for a name. FromBuild reads both
 * bundles first, then the text file of each language, and takes the icon table out of the res
 * assets, so it depends on that bundle being read before. A part that fails is named in the
 * caller's problems and loading goes on, which leaves its map empty or short.
 */
#include "tests/content/ContentIndex.h"

#include <nlohmann/json.hpp>

#include "engine/app/SceneManager.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Files.h"
#include "level/flow/LevelScenes.h"

namespace game::test {
namespace {

void ReadBundle(const std::string& path, std::map<std::string, std::string>& out, std::vector<std::string>& problems) {
    std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(path);
    if (!bundle) {
        problems.push_back("bundle " + path + " does not open");
        return;
    }
    for (const std::string& name : bundle->Names())
        if (std::optional<std::string> bytes = bundle->Read(name)) out[name] = std::move(*bytes);
        else problems.push_back(path + ": asset " + name + " does not read");
}

// The chapter scenes a game mode may name.
std::set<std::string> RegisteredScenes() {
    // Has to come before the loop, which asks the scene manager what is registered.
    RegisterLevelScenes();
    std::set<std::string> scenes;
    // A scene that is not in this list stays out of the set even when it is registered.
    for (const char* name : {"level1", "level2", "level3", "level4", "level5", "tutorial"})
        if (engine::SceneManager::Get().Has(name)) scenes.insert(name);
    return scenes;
}

}  // namespace

bool ContentIndex::ParseTexts(const std::string& json, std::map<int, std::string>& out) {
    // The last argument turns exceptions off: malformed JSON comes back as a discarded value and
    // ends in false.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return false;
    // An entry of another shape is skipped without failing the file, and of two entries with one
    // id the later wins: [[1,"a"],["x","b"],[1,"c"]] gives 1 -> "c".
    for (const nlohmann::json& pair : doc)
        if (pair.is_array() && pair.size() >= 2 && pair[0].is_number_integer() && pair[1].is_string())
            out[pair[0].get<int>()] = pair[1].get<std::string>();
    return true;
}

bool ContentIndex::ParseIcons(const std::string& json, std::set<std::string>& out) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    // The contains test comes before doc["icons"], which would insert a null entry for a missing
    // key.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("icons") || !doc["icons"].is_object()) return false;
    for (const auto& [name, entry] : doc["icons"].items()) out.insert(name);
    return true;
}

ContentIndex ContentIndex::FromBuild(const std::string& streamingAssets, const std::string& builtin,
                                     std::vector<std::string>& problems) {
    ContentIndex index;
    ReadBundle(streamingAssets + "/res", index.res, problems);
    ReadBundle(streamingAssets + "/_config", index.config, problems);
    for (const std::string& lang : kLanguages) {
        const std::string path = builtin + "/language/" + lang;
        const std::optional<std::string> json = engine::ReadFile(path);
        if (!json || !ParseTexts(*json, index.texts[lang]))
            problems.push_back("language file " + path + " is missing or no array of [id, text] pairs");
    }
    auto icons = index.res.find("icons.json");
    if (icons == index.res.end() || !ParseIcons(icons->second, index.icons))
        problems.push_back("bundle res: icons.json is missing or has no \"icons\" object");
    index.scenes = RegisteredScenes();
    return index;
}

bool ContentIndex::HasSound(const std::string& name) const {
    return Has(name + ".wav") || Has(name + ".mp3");
}

}  // namespace game::test

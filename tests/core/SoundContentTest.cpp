// Every sound the shipped content and the code name is a clip in the built bundle, and every
// skill's sound index has a clip on its model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "EntityData.pb.h"
#include "GameLevelData.pb.h"
#include "PlaySoundData.pb.h"
#include "PrefabData.pb.h"
#include "WeaponData.pb.h"
#include "core/SoundNames.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace game::test {
namespace {

// The asset names of the content sources of one record type in content/<folder>: each source is
// <asset>.<MessageType>.txtpb.
std::vector<std::string> Assets(const std::string& folder, const std::string& messageType) {
    // The capture is the asset name with its own extension: hero.prefab.PrefabData.txtpb gives
    // hero.prefab. The message type goes into the pattern as it is, so it must be a plain word.
    const std::regex name("^(.+\\.[^.]+)\\." + messageType + "\\.txtpb$");
    std::vector<std::string> out;
    // Searches subfolders too, but the result holds bare file names without their folder. The
    // names come from the sources while the records are loaded from the built bundle, so a source
    // that was not built in shows up as a null record.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GAME_SOURCE_DIR) + "/content/" + folder)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) out.push_back(m[1]);
    }
    return out;
}

template <class T>
std::unique_ptr<T> Load(const std::string& bundle, const std::string& asset) {
    // Null when the record can't be loaded; the callers assert on it or handle it.
    return engine::AssetBundles::LoadRecord<T>(bundle, asset);
}

// Visits a node before its children, so a clip named by several nodes of one prefab is credited to
// the outermost one on that branch.
void ForEachNode(const rec::PrefabNode& node, const std::function<void(const rec::PrefabNode&)>& fn) {
    fn(node);
    for (const rec::PrefabNode& child : node.children()) ForEachNode(child, fn);
}

int RootSoundCount(const std::string& prefab) {
    std::unique_ptr<rec::PrefabData> tpl = Load<rec::PrefabData>("res", prefab + ".prefab");
    // -1 for a missing model, not 0, so messages tell it apart from a model without sounds. Both
    // fail the check for any index from 0 up.
    return tpl ? tpl->root().sound().clips_size() : -1;
}

class SoundContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSystem::Get().Reset();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    }
    void TearDown() override { engine::AssetBundles::Reset(); }
};

TEST_F(SoundContentTest, EveryNamedSoundIsAPlayableClipInTheBundle) {
    // emplace leaves an existing entry alone, so the first place found is the one reported and
    // each clip is decoded only once.
    std::map<std::string, std::string> named;  // clip -> the first record and field naming it
    for (const std::string& name : SoundNames::All()) named.emplace(name, "the code's SoundNames");
    for (const std::string& asset : Assets("res", "PrefabData")) {
        std::unique_ptr<rec::PrefabData> tpl = Load<rec::PrefabData>("res", asset);
        ASSERT_NE(tpl, nullptr) << asset;
        ForEachNode(tpl->root(), [&](const rec::PrefabNode& node) {
            for (const std::string& clip : node.sound().clips())
                named.emplace(clip, asset + " node \"" + node.name() + "\" sound.clips");
        });
    }
    for (const std::string& asset : Assets("_config", "GameLevelData")) {
        std::unique_ptr<rec::GameLevelData> level = Load<rec::GameLevelData>("_config", asset);
        ASSERT_NE(level, nullptr) << asset;
        // An expectation, not an assertion, so the remaining levels are still checked. The empty
        // name is then kept out of the map, where it would only cause a second, misleading
        // failure.
        EXPECT_FALSE(level->bgm().empty()) << asset << " has no bgm";
        if (!level->bgm().empty()) named.emplace(level->bgm(), asset + " bgm");
    }
    ASSERT_GT(named.size(), 20u);  // the walk found the content
    for (const auto& [clip, where] : named) {
        // Records name clips without an extension, so it is added here for the lookup.
        std::optional<std::string> bytes = engine::AssetBundles::Read("res", clip + ".wav");
        ASSERT_TRUE(bytes) << where << ": no sound named " << clip;
        // Being present isn't enough: the bytes must decode to a clip with a length above 0 and at
        // most 20.
        std::shared_ptr<engine::AudioClip> decoded = engine::AudioClip::Load(*bytes, clip);
        ASSERT_NE(decoded, nullptr) << where << ": " << clip << " does not decode";
        EXPECT_GT(decoded->length(), 0) << clip;
        EXPECT_LE(decoded->length(), 20) << clip << ": keep clips short, loops included";
    }
}

TEST_F(SoundContentTest, EverySkillAndWeaponSoundIndexHasAClipOnItsModel) {
    int checked = 0;
    for (const std::string& asset : Assets("res", "EntityData")) {
        std::unique_ptr<rec::EntityData> entity = Load<rec::EntityData>("res", asset);
        ASSERT_NE(entity, nullptr) << asset;
        // Only sounds on the model's root node count here, since the indexes below refer to that
        // list.
        const int clips = RootSoundCount(entity->resname());
        for (const rec::ComDataEntry& com : entity->comdatas())
            for (const rec::SkillData& skill : com.value().actorskilldata().skilldatas())
                for (const rec::ActionData& action : skill.actiondatas())
                    for (const rec::ActionEffectBase& effect : action.actioneffects()) {
                        // Effects of other sorts don't carry this extension, and reading it from
                        // them would give default values that look like a real index.
                        if (!effect.HasExtension(rec::playSoundData)) continue;
                        const rec::PlaySoundData& sound = effect.GetExtension(rec::playSoundData);
                        // Only this type takes its sound from the model's list; for the others the
                        // index has no bearing on the model.
                        if (sound.playeffecttype() != rec::PlayEffectData::Actor) continue;
                        ++checked;
                        // Indexes start at 0, so a model with 3 sounds accepts 0 to 2 and fails on
                        // 3.
                        EXPECT_LT(sound.actorsoundindex(), clips)
                            << asset << " skill \"" << skill.skillname() << "\" action \"" << action.actionname()
                            << "\": actorSoundIndex " << sound.actorsoundindex() << " but model " << entity->resname()
                            << " names " << clips << " sounds";
                    }
    }
    for (const std::string& asset : Assets("res", "WeaponData")) {
        std::unique_ptr<rec::WeaponData> weapon = Load<rec::WeaponData>("res", asset);
        ASSERT_NE(weapon, nullptr) << asset;
        const int clips = RootSoundCount(weapon->weaponres());
        // The map leads from a sound type to an index into the weapon model's list, with the same
        // upper limit as for skills.
        for (const auto& [type, index] : weapon->sounddic()) {
            ++checked;
            EXPECT_LT(index, clips) << asset << " soundDic " << type << ": index " << index << " but model "
                                    << weapon->weaponres() << " names " << clips << " sounds";
        }
    }
    // Without this, an empty content folder or a changed record layout would let the test pass
    // with nothing compared.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace game::test

// The shipped chapters, module groups, maps and item catalogue, read from the built bundles: every
// chapter of both modes decodes, and every index and name in it leads somewhere.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "ActorAiData.pb.h"
#include "EntityData.pb.h"
#include "ShowUIInforData.pb.h"
#include "SkillData.pb.h"

#include "core/ResLoader.h"
#include "core/WVector3.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "engine/assets/AssetBundles.h"
#include "level/maps/GameLevelData.h"
#include "level/maps/ItemInfor.h"
#include "level/maps/MapDataConfig.h"
#include "level/maps/ModuleGroupConfig.h"
#include "level/maps/ModuleMapData.h"
#include "ui/framework/UIType.h"

namespace game {
namespace {

// Reads the real built bundles instead of test data, so a failure here points at the content or at
// how it decodes. The configs are process-wide singletons and are dropped before and after each
// test.
class MapContentTest : public ::testing::Test {
protected:
    // The path is set first; the resets then make the next GetIns() work from these bundles and
    // not from tables another test installed.
    void SetUp() override {
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        PrefileData::Forget();
        GameModeConfig::Reset();
        MapDataConfig::Reset();
    }
    // Later tests in the same process must not find the shipped tables or bundles still in place.
    void TearDown() override {
        GameModeConfig::Reset();
        MapDataConfig::Reset();
        engine::AssetBundles::Reset();
    }
};

// Checks only that the template can be loaded from the monster pack; its content is not parsed.
bool MonsterTemplateExists(const std::string& name) {
    return ResLoader::LoadBytes(ResLoader::MonsterPack, name + ".bytes").has_value();
}

// Returns the list of the first entry with this rank, or null when the chapter has none. The
// pointer leads into the chapter record, so the chapter must stay alive while it is used.
const google::protobuf::RepeatedPtrField<std::string>* MonstersOf(const rec::GameLevelData& chapter, int rank) {
    for (const auto& entry : chapter.levelmonsters())
        if (static_cast<int>(entry.key()) == rank) return &entry.value();
    return nullptr;
}

// Every cell the placed item covers is a floor cell of the grid, and none is the hero's start.
void ExpectOnFloor(const rec::ModuleMapData& map, const rec::MapItem& item, const rec::WVector3Int& pos, int rot,
                   const std::string& what) {
    // The footprint is taken after rotation and counted from pos upwards with the end excluded: a
    // 2 by 1 footprint at (3, 4) covers the cells (3, 4) and (4, 4).
    engine::Vector3Int f = ItemInfor::RotatedFootprint(rot, item);
    for (int x = pos.x(); x < pos.x() + f.x; ++x)
        for (int z = pos.z(); z < pos.z() + f.z; ++z) {
            EXPECT_TRUE(ModuleMapData::IsFloor(map, x, z)) << what << " covers cell " << x << "," << z;
            EXPECT_FALSE(x == map.startpos().x() && z == map.startpos().z()) << what << " covers the start cell";
        }
}

// An ASSERT in this helper leaves only the helper, so after a broken map the caller still goes on
// to the next one. The map name in the trace tells the failures apart.
void CheckMap(const rec::GameLevelData& chapter, const rec::ModuleGroupConfig& group, const rec::ModuleMapData& map,
              const std::string& name) {
    SCOPED_TRACE("map " + name);
    ASSERT_GT(map.map_x(), 0);
    ASSERT_GT(map.map_z(), 0);
    // One floor entry per cell of the grid: a map of 3 by 4 needs 12.
    EXPECT_EQ(map.floors_size(), map.map_x() * map.map_z());
    EXPECT_TRUE(ModuleMapData::IsFloor(map, map.startpos().x(), map.startpos().z())) << "start cell";
    EXPECT_EQ(map.startpos().y(), 0);

    // The floor's module id is looked up among the group's Scene items, not among its Model items.
    EXPECT_NE(ModuleGroupConfig::GetMapItem(group, MapItemType::Scene, map.floorinfor().moduleid()), nullptr);
    for (const rec::ItemInfor& m : map.moduledatas()) {
        // Ids are resolved through the chapter's own group. The ASSERT must precede the footprint
        // check, which dereferences the item.
        const rec::MapItem* item = ModuleGroupConfig::GetMapItem(group, MapItemType::Model, m.moduleid());
        ASSERT_NE(item, nullptr) << "module " << m.moduleid();
        ExpectOnFloor(map, *item, m.pos(), m.rot(), item->resname());
    }
    for (const rec::TrapInfor& t : map.traps()) {
        const rec::MapItem* item = ModuleGroupConfig::GetMapItem(group, MapItemType::Trap, t.trapid());
        ASSERT_NE(item, nullptr) << "trap " << t.trapid();
        ExpectOnFloor(map, *item, t.pos(), t.rot(), item->resname());
    }

    ASSERT_GT(map.monsters_size(), 0);
    // A set drops repeats and sorts, so several spawns may share a wave and they may be listed in
    // any order.
    std::set<int> waves;
    for (const rec::MonsterInfor& m : map.monsters()) {
        // Two ids with different meanings: monsterloadid names the spawn area in the group, while
        // monsterid is a rank looked up in the chapter below.
        const rec::MapItem* area = ModuleGroupConfig::GetMapItem(group, MapItemType::Monster, m.monsterloadid());
        ASSERT_NE(area, nullptr) << "spawn area " << m.monsterloadid();
        EXPECT_TRUE(area->has_monsterdata()) << area->resname();
        EXPECT_GT(m.monsternumber(), 0);
        // Spawn centres are fractional and the cast cuts them down to their cell, so 3.5 falls in
        // cell 3.
        EXPECT_TRUE(ModuleMapData::IsFloor(map, static_cast<int>(m.pos().x()), static_cast<int>(m.pos().z())))
            << "spawn centre " << m.pos().x() << "," << m.pos().z();
        // A rank listed with no names is as bad as a missing one, since the spawn would have
        // nothing to choose from.
        const auto* monsters = MonstersOf(chapter, m.monsterid());
        ASSERT_TRUE(monsters && !monsters->empty()) << "no monsters of rank " << m.monsterid();
        waves.insert(m.group());
    }
    // Works because the set is ordered: waves 0, 1, 2 pass, while 0, 2 fail at the second step,
    // where 1 is expected.
    int expected = 0;
    for (int wave : waves) EXPECT_EQ(wave, expected++) << "waves count up from 0 without gaps";

    ASSERT_GT(map.switchactiondatas_size(), 0);
    for (const rec::SwitchActionData& s : map.switchactiondatas()) {
        // Action 1 is the one the hermit test further down counts as a visit.
        EXPECT_TRUE(s.actionindex() == 0 || s.actionindex() == 1) << s.actionindex();
        EXPECT_TRUE(s.has_switchtrigger());
    }
}

// Walks from the mode table to the chapter, its module group and its maps, and hands each loaded
// map to CheckMap.
TEST_F(MapContentTest, EveryChapterOfBothModesHasItsMapsGroupAndMonsterStrength) {
    GameModeConfig& modes = GameModeConfig::GetIns();
    int chapters = 0;
    for (int mode = 0; mode < 2; ++mode)
        for (int index = 0; index < modes.ChapterCount(mode); ++index) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " chapter " + std::to_string(index));
            std::shared_ptr<const rec::GameLevelData> chapter = modes.GetLevelData(mode, index);
            ASSERT_NE(chapter, nullptr);
            ++chapters;
            // This count is the measure for the rest: there must be as many map names and
            // experience entries, and monster strength must exist for each index below it.
            const int maps = chapter->maxlevelcount();
            ASSERT_GT(maps, 0);
            EXPECT_FALSE(chapter->istutorial());
            EXPECT_EQ(chapter->maps_size(), maps);
            EXPECT_EQ(chapter->exps_size(), maps);
            EXPECT_GT(chapter->levelnameid(), 0);
            EXPECT_FALSE(chapter->icon().empty());
            EXPECT_FALSE(chapter->bgm().empty());

            // Strength is required for every rank up to Summon, even for ranks the chapter lists
            // no monsters for.
            for (int rank = 0; rank <= static_cast<int>(MonsterPower::Summon); ++rank) {
                // A missing rank is accepted here; CheckMap reports it if one of the maps actually
                // spawns that rank.
                if (const auto* names = MonstersOf(*chapter, rank)) {
                    for (const std::string& n : *names) EXPECT_TRUE(MonsterTemplateExists(n)) << n;
                }
                for (int map = 0; map < maps; ++map) {
                    // The strength functions answer 0 when an array is too short or a rank has no
                    // multiplier, so a value above 0 shows that both parts are there.
                    EXPECT_GT(GameLevelData::GetMonsterAttackValue(*chapter, static_cast<MonsterPower>(rank), map), 0);
                    EXPECT_GT(GameLevelData::GetMonsterHpValue(*chapter, static_cast<MonsterPower>(rank), map), 0);
                }
            }

            std::shared_ptr<const rec::ModuleGroupConfig> group = ModuleGroupConfig::Load(chapter->cubegroup());
            ASSERT_NE(group, nullptr) << chapter->cubegroup();
            EXPECT_FALSE(group->endpoint().empty());
            // The set drops repeated names, so a size equal to the map count also proves that no
            // map is used twice within the chapter.
            std::set<std::string> names(chapter->maps().begin(), chapter->maps().end());
            EXPECT_EQ(names.size(), static_cast<size_t>(maps)) << "one map record per map";
            for (const std::string& name : chapter->maps()) {
                std::shared_ptr<const rec::ModuleMapData> map = ModuleMapData::Load(name);
                ASSERT_NE(map, nullptr) << name;
                CheckMap(*chapter, *group, *map, name);
            }
        }
    // Keeps the loops from passing with nothing in them: an empty mode table would otherwise fail
    // no check at all.
    EXPECT_EQ(chapters, 5);
}

// The hermit "recast" the map transitions bring in: each of its offer skills opens a screen, and
// the AI state that offers picks among them with a chance for each.
std::set<int> HermitOffers() {
    std::set<int> screens;
    std::optional<std::string> bytes = ResLoader::LoadBytes(ResLoader::TrapPack, "recast.bytes");
    rec::EntityData npc;
    // A record that is missing or does not parse yields an empty set, which the comparison in the
    // hermit test then rejects.
    if (!bytes || !npc.ParseFromString(*bytes)) return screens;
    // Filled in a first pass over all components and read in a second, because the AI component
    // may come before the skill component in the record.
    std::map<int, int> screenOfSkill;
    for (const rec::ComDataEntry& com : npc.comdatas()) {
        if (com.value().has_actorskilldata()) {
            const auto& skills = com.value().actorskilldata().skilldatas();
            // The key is the skill's position in the list, since the AI states refer to skills by
            // that index.
            for (int i = 0; i < skills.size(); ++i)
                for (const rec::ActionData& action : skills[i].actiondatas())
                    for (const rec::ActionEffectBase& effect : action.actioneffects())
                        if (effect.HasExtension(rec::showUIInforData))
                            screenOfSkill[i] = effect.GetExtension(rec::showUIInforData).uitype();
        }
    }
    for (const rec::ComDataEntry& com : npc.comdatas())
        if (com.value().has_actoraidata())
            for (const rec::AiStatesEntry& state : com.value().actoraidata().aistates()) {
                const rec::AiStateData& d = state.value();
                // In a Random state a skill counts only with a weight above 0, and a skill beyond
                // the end of the weight list has none: skills [4, 5] with weights [1] offer only
                // 4. In the other states every listed skill counts.
                for (int i = 0; i < d.skilllist_size(); ++i) {
                    const bool picked = d.randomtype() != rec::AiStateData::Random || (i < d.skillweights_size() && d.skillweights(i) > 0);
                    // Skills that open no screen, such as plain attacks or moves, are not in the
                    // map and are passed over.
                    if (auto it = screenOfSkill.find(d.skilllist(i)); picked && it != screenOfSkill.end()) screens.insert(it->second);
                }
            }
    return screens;
}

// The screens a map item's skills open, from its own record.
std::set<int> ScreensOpenedBy(const std::string& entity) {
    std::set<int> screens;
    std::optional<std::string> bytes = ResLoader::LoadBytes(ResLoader::TrapPack, entity + ".bytes");
    rec::EntityData item;
    if (!bytes || !item.ParseFromString(*bytes)) return screens;
    // No has_ check is needed: for a component without skill data the accessor returns the default
    // message, whose skill list is empty.
    for (const rec::ComDataEntry& com : item.comdatas())
        for (const rec::SkillData& skill : com.value().actorskilldata().skilldatas())
            for (const rec::ActionData& action : skill.actiondatas())
                for (const rec::ActionEffectBase& effect : action.actioneffects())
                    if (effect.HasExtension(rec::showUIInforData)) screens.insert(effect.GetExtension(rec::showUIInforData).uitype());
    return screens;
}

// The maps of a level record that hold an item opening the return dialog.
std::set<std::string> MapsWithTheWayHome(const rec::GameLevelData& level) {
    // Goes from each map's traps through the group's item to that item's entity record and the
    // screens its skills open. A group, map or item that cannot be found contributes nothing; the
    // chapter test above is the one that reports those.
    std::set<std::string> found;
    std::shared_ptr<const rec::ModuleGroupConfig> group = ModuleGroupConfig::Load(level.cubegroup());
    if (!group) return found;
    for (const std::string& name : level.maps())
        if (std::shared_ptr<const rec::ModuleMapData> map = ModuleMapData::Load(name))
            for (const rec::TrapInfor& t : map->traps())
                if (const rec::MapItem* item = ModuleGroupConfig::GetMapItem(*group, MapItemType::Trap, t.trapid()))
                    if (ScreensOpenedBy(item->resname()).count(static_cast<int>(UIType::UIReturnGameMain))) found.insert(name);
    return found;
}

// The return dialog is met in chapter 1's runs, on a map the tutorial does not walk, so it never
// stands under the tutorial's lessons.
TEST_F(MapContentTest, TheWayHomeStandsInTheFirstChapterOffTheTutorialsGround) {
    GameModeConfig& modes = GameModeConfig::GetIns();
    std::shared_ptr<const rec::GameLevelData> first = modes.GetLevelData(0, 0);
    std::shared_ptr<const rec::GameLevelData> tutorial = modes.GetTutorialData();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(tutorial, nullptr);
    // Collected by map name, so it can be compared directly with the names the tutorial walks.
    const std::set<std::string> inFirst = MapsWithTheWayHome(*first);
    EXPECT_FALSE(inFirst.empty()) << "no map of chapter 1 asks whether to go home";
    // Covers the case of a map shared between the two records; the last check then asks the same
    // question through the tutorial's own module group.
    for (const std::string& walked : tutorial->maps()) EXPECT_EQ(inFirst.count(walked), 0u) << walked;
    EXPECT_TRUE(MapsWithTheWayHome(*tutorial).empty());
}

TEST_F(MapContentTest, EveryChapterBringsTheHermitWhoseSkillsOpenEachOffer) {
    // An exact match: a missing offer fails, and so does any further screen the hermit could open.
    EXPECT_EQ(HermitOffers(), (std::set<int>{static_cast<int>(UIType::UIHermit), static_cast<int>(UIType::UILottery)}));
    // The hermit needs the prefab beside the data record read above.
    EXPECT_TRUE(ResLoader::LoadBytes(ResLoader::TrapPack, "recast.prefab").has_value());
    GameModeConfig& modes = GameModeConfig::GetIns();
    for (int mode = 0; mode < 2; ++mode)
        for (int index = 0; index < modes.ChapterCount(mode); ++index) {
            std::shared_ptr<const rec::GameLevelData> chapter = modes.GetLevelData(mode, index);
            ASSERT_NE(chapter, nullptr);
            // Summed over all maps of the chapter, so both visits may also come from a single map.
            // The comparison adds 1 for each matching action and 0 for the others.
            int visits = 0;
            for (const std::string& name : chapter->maps())
                if (std::shared_ptr<const rec::ModuleMapData> map = ModuleMapData::Load(name))
                    for (const rec::SwitchActionData& s : map->switchactiondatas()) visits += s.actionindex() == 1;
            EXPECT_GE(visits, 2) << chapter->resname() << ": the hermit comes by too seldom to meet both offers";
        }
}

TEST_F(MapContentTest, CatalogueItemsMatchTheirListsKindAndFloorsNameFourTextures) {
    const rec::MapDataConfig& config = MapDataConfig::GetIns().Config();
    // Holds a reference into the shared config and no copy, so the config must not be reset while
    // the table is in use.
    struct List {
        const google::protobuf::RepeatedPtrField<rec::MapItem>& items;
        rec::MapItem::MapItemType type;
        rec::MapItem::KindCase kind;
    };
    const List lists[] = {
        {config.moduledatas(), rec::MapItem::Model, rec::MapItem::kModelData},
        {config.trapdatas(), rec::MapItem::Trap, rec::MapItem::kTrapData},
        {config.scenedatas(), rec::MapItem::Scene, rec::MapItem::kSceneData},
        {config.floordatas(), rec::MapItem::Floor, rec::MapItem::kFloorData},
        {config.monsterdatas(), rec::MapItem::Monster, rec::MapItem::kMonsterData},
    };
    for (const List& list : lists) {
        // Created anew for each list: a resource name has to be unique within its list but may
        // appear again in another.
        std::set<std::string> names;
        for (const rec::MapItem& item : list.items) {
            EXPECT_TRUE(names.insert(item.resname()).second) << "repeated " << item.resname();
            // The kind is stored twice, as a type field and as the filled member of the oneof, and
            // both have to agree with the list the item stands in.
            EXPECT_EQ(item.mapitemtype(), list.type) << item.resname();
            EXPECT_EQ(item.kind_case(), list.kind) << item.resname();
            // A size of 0 would give an item that covers no cell, and a placement check would then
            // pass without testing anything.
            EXPECT_GT(item.size_x(), 0) << item.resname();
            EXPECT_GT(item.size_z(), 0) << item.resname();
        }
    }
    ASSERT_GT(config.floordatas_size(), 0);
    // These four names are what the floor's outline pictures are loaded by; a picture that cannot
    // be found is replaced by a placeholder at run time, so an empty name would not stop the game
    // and has to be caught here.
    for (const rec::MapItem& floor : config.floordatas())
        for (const std::string& pic : {floor.floordata().linepic(), floor.floordata().coneroutpic(),
                                       floor.floordata().conerinpic(), floor.floordata().sidepic()})
            EXPECT_FALSE(pic.empty()) << floor.resname();
}

}  // namespace
}  // namespace game

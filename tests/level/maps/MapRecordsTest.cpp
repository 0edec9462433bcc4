// Placement geometry, the item catalogue, module-group index lookups and floor-grid reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <google/protobuf/text_format.h>

#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "level/maps/FloorData.h"
#include "level/maps/ItemInfor.h"
#include "level/maps/MapDataConfig.h"
#include "level/maps/MapItem.h"
#include "level/maps/ModuleGroupConfig.h"
#include "level/maps/ModuleMapData.h"
#include "level/maps/MonsterData.h"
#include "tests/ParseText.h"

namespace game {
using test::ParseText;
namespace {

// Only the sizes are filled in; the geometry checks need no name, kind or catalogue entry.
rec::MapItem Sized(int x, int y, int z) {
    rec::MapItem item;
    item.set_size_x(x);
    item.set_size_y(y);
    item.set_size_z(z);
    return item;
}

// The offset is half of the turned footprint on x and z, and odd quarter turns swap those two
// sizes. For size 3x1x1 at rot 1 the footprint becomes 1x1x3, so the offset is (0.5, 0, 1.5).
TEST(ItemInforTest, GetAddPosCentresTheFootprintAfterWholeQuarterTurns) {
    struct Case {
        engine::Vector3Int size;
        int rot;
        engine::Vector3 addPos;
        engine::Vector3Int footprint;
    };
    // Turns outside 0 to 3 count modulo 4: -7 plus 8 is 1, so it swaps the sizes as rot 1 does,
    // and 6 reduces to 2, which leaves them alone.
    const Case cases[] = {
        {{3, 1, 1}, 0, {1.5f, 0, 0.5f}, {3, 1, 1}},
        {{3, 1, 1}, 1, {0.5f, 0, 1.5f}, {1, 1, 3}},
        {{3, 1, 1}, 2, {1.5f, 0, 0.5f}, {3, 1, 1}},
        {{3, 1, 1}, 3, {0.5f, 0, 1.5f}, {1, 1, 3}},
        {{3, 1, 1}, -1, {0.5f, 0, 1.5f}, {1, 1, 3}},  // negatives turn the other way: same footprint
        {{3, 1, 1}, -2, {1.5f, 0, 0.5f}, {3, 1, 1}},
        {{3, 1, 1}, -7, {0.5f, 0, 1.5f}, {1, 1, 3}},
        {{3, 1, 1}, 6, {1.5f, 0, 0.5f}, {3, 1, 1}},
        {{2, 5, 4}, 1, {2.0f, 0, 1.0f}, {4, 5, 2}},   // height never moves the centre
        {{1, 1, 1}, 1, {0.5f, 0, 0.5f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        rec::MapItem item = Sized(c.size.x, c.size.y, c.size.z);
        SCOPED_TRACE("size " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y) + "x" +
                     std::to_string(c.size.z) + " rot " + std::to_string(c.rot));
        rec::ItemInfor infor;
        infor.set_rot(c.rot);
        engine::Vector3 add = ItemInfor::GetAddPos(infor, item);
        // Exact comparison works here because halves of small whole numbers have an exact float
        // form.
        EXPECT_EQ(add.x, c.addPos.x);
        EXPECT_EQ(add.y, c.addPos.y);
        EXPECT_EQ(add.z, c.addPos.z);
        EXPECT_EQ(ItemInfor::RotatedFootprint(c.rot, item), c.footprint);
    }
    // The result must land in 0 to 3. The C++ remainder alone would give -1 for -1 % 4, so
    // negative turns need the extra wrap to reach 3.
    EXPECT_EQ(ItemInfor::NormalRot(-1), 3);
    EXPECT_EQ(ItemInfor::NormalRot(-4), 0);
    EXPECT_EQ(ItemInfor::NormalRot(9), 1);
}

// A catalogue with one item of each kind, and a second "box" whose first occurrence must win.
const char* kCatalogue = R"(
moduleDatas { resName: "box" mapItemType: Model size_x: 1 size_y: 1 size_z: 1 modelData {} }
moduleDatas { resName: "wall" mapItemType: Model size_x: 3 size_y: 1 size_z: 1 modelData {} }
moduleDatas { resName: "box" mapItemType: Model size_x: 9 size_y: 9 size_z: 9 modelData {} }
trapDatas { resName: "spikes" mapItemType: Trap size_x: 1 size_y: 1 size_z: 1 trapData {} }
sceneDatas { resName: "ground" mapItemType: Scene sceneData {} }
floorDatas { resName: "tiles" mapItemType: Floor
  floorData { linePic: "t_line" conerOutPic: "t_out" conerInPic: "t_in" sidePic: "t_side" } }
monsterDatas { resName: "ring" mapItemType: Monster monsterData { LoadType: Round } }
monsterDatas { resName: "patch" mapItemType: Monster monsterData {} }
)";

// The Model key appears twice and the Monster names run in the reverse of their catalogue order,
// so a lookup that merged lists or indexed the catalogue directly would give other answers.
// "ghost" has no catalogue entry, and the Trap kind has no list at all.
const char* kGroup = R"(
groupname: "g"
endpoint: "goal"
modulelist { key: Model value: ["wall", "box", "ghost"] }
modulelist { key: Monster value: ["patch", "ring"] }
modulelist { key: Model value: ["box"] }
)";

// The catalogue is shared by the whole process, so it is installed before each test and reset
// afterwards; otherwise one test's items would still be found by the next.
class MapCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { MapDataConfig::SetConfig(ParseText<rec::MapDataConfig>(kCatalogue)); }
    void TearDown() override { MapDataConfig::Reset(); }
};

TEST_F(MapCatalogueTest, GetMapItemFindsTheFirstItemOfThatKindByName) {
    const MapDataConfig& config = MapDataConfig::GetIns();
    const rec::MapItem* box = config.GetMapItem(MapItemType::Model, "box");
    ASSERT_NE(box, nullptr);
    // The later "box" has size 9, so a 1 here shows that the earlier entry was returned.
    EXPECT_EQ(box->size_x(), 1);
    ASSERT_NE(config.GetMapItem(MapItemType::Trap, "spikes"), nullptr);
    ASSERT_NE(config.GetMapItem(MapItemType::Floor, "tiles"), nullptr);
    EXPECT_EQ(config.GetMapItem(MapItemType::Floor, "tiles")->floordata().sidepic(), "t_side");

    // Capturing starts after the lookups that succeed, so the count of 2 belongs to the two misses
    // below.
    engine::LogCapture log;
    EXPECT_EQ(config.GetMapItem(MapItemType::Trap, "box"), nullptr) << "kinds keep their own lists";
    EXPECT_EQ(config.GetMapItem(MapItemType::Model, "crate"), nullptr);
    EXPECT_EQ(log.Count("no map item \""), 2);
    // Values that match no kind get their own message, distinct from a missing name. Clearing each
    // round keeps an earlier message from satisfying a later check.
    for (int kind : {7, 5, -1}) {
        log.Clear();
        EXPECT_EQ(config.GetMapItem(static_cast<MapItemType>(kind), "box"), nullptr) << kind;
        EXPECT_TRUE(log.Contains("no map item kind " + std::to_string(kind))) << kind;
    }
}

// The lookup has two steps: the index picks a name from the group's list for that kind, then the
// name is looked up in the catalogue. The first step is checked alone, then both together.
TEST_F(MapCatalogueTest, PlacementIndicesSelectANameOfTheKindsFirstListThenTheCatalogueItem) {
    rec::ModuleGroupConfig group = ParseText<rec::ModuleGroupConfig>(kGroup);
    struct Case {
        MapItemType kind;
        int index;
        std::optional<std::string> name;
    };
    // Model index 3 is one past the first list of three names. Were the second Model list appended
    // to it, that index would yield "box" instead of nothing.
    const Case cases[] = {
        {MapItemType::Model, 0, "wall"},  {MapItemType::Model, 1, "box"},     {MapItemType::Model, 2, "ghost"},
        {MapItemType::Model, 3, {}},      {MapItemType::Model, -1, {}},       {MapItemType::Monster, 1, "ring"},
        {MapItemType::Trap, 0, {}},       {static_cast<MapItemType>(7), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + " index " + std::to_string(c.index));
        engine::LogCapture log;
        EXPECT_EQ(ModuleGroupConfig::GetItemName(group, c.kind, c.index), c.name);
        // The range message must appear exactly when no name comes back. "ghost" therefore passes
        // without it, as this step does not consult the catalogue.
        EXPECT_EQ(log.Contains("outside the"), !c.name.has_value());
    }

    const rec::MapItem* wall = ModuleGroupConfig::GetMapItem(group, MapItemType::Model, 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->size_x(), 3);
    const rec::MapItem* ring = ModuleGroupConfig::GetMapItem(group, MapItemType::Monster, 1);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(MonsterData::LoadType(*ring), MonsterData::MonsterLoadType::Round);
    // "patch" leaves LoadType unset and "wall" carries no monster data at all; both read as Area,
    // so callers get a usable value without checking first.
    EXPECT_EQ(MonsterData::LoadType(*ModuleGroupConfig::GetMapItem(group, MapItemType::Monster, 0)),
              MonsterData::MonsterLoadType::Area);
    EXPECT_EQ(MonsterData::LoadType(*wall), MonsterData::MonsterLoadType::Area);

    // The name resolves here, so the null result comes from the second step and the message names
    // the catalogue item.
    engine::LogCapture log;
    EXPECT_EQ(ModuleGroupConfig::GetMapItem(group, MapItemType::Model, 2), nullptr) << "named but not in the catalogue";
    EXPECT_TRUE(log.Contains("no map item \"ghost\""));
}

// A cell's value sits at x * map_z + z, so (1, 2) on this 2 by 3 grid reads element 5, which is
// -5. Zero counts as floor.
TEST(ModuleMapDataTest, FloorCellsAreXMajorAndOnlyNegativeValuesOrCellsOffTheGridAreEmpty) {
    // 2 by 3 cells; value at x * 3 + z.
    rec::ModuleMapData map = ParseText<rec::ModuleMapData>("map_x: 2 map_z: 3 floors: [0, -1, 2, 0, 0, -5]");
    struct Case {
        int x, z, value;
    };
    // Each axis needs its own bounds check: (0, 3) would compute element 3, which exists and
    // belongs to cell (1, 0), and so would wrongly read as floor.
    const Case cases[] = {
        {0, 0, 0}, {0, 1, -1}, {0, 2, 2}, {1, 0, 0}, {1, 1, 0}, {1, 2, -5},
        {-1, 0, -1}, {2, 0, -1}, {0, 3, -1}, {0, -1, -1},  // off the grid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleMapData::GetFloorValue(map, c.x, c.z), c.value) << c.x << "," << c.z;
        EXPECT_EQ(ModuleMapData::IsFloor(map, c.x, c.z), c.value >= 0) << c.x << "," << c.z;
    }

    // Four values for six cells: (1, 0) is element 3, the last one present, while (1, 1) would be
    // element 4, past the end.
    rec::ModuleMapData shortArray = ParseText<rec::ModuleMapData>("map_x: 2 map_z: 3 floors: [0, 0, 0, 0]");
    EXPECT_TRUE(ModuleMapData::IsFloor(shortArray, 1, 0));
    EXPECT_FALSE(ModuleMapData::IsFloor(shortArray, 1, 1)) << "cells the array does not reach are empty";
    // With map_z 0 both cells compute element 0, which holds a valid 0, so it must be the grid
    // size that rejects them.
    rec::ModuleMapData flat = ParseText<rec::ModuleMapData>("map_x: 2 map_z: 0 floors: [0, 0]");
    EXPECT_FALSE(ModuleMapData::IsFloor(flat, 0, 0));
    EXPECT_FALSE(ModuleMapData::IsFloor(flat, 1, 0));
}

TEST_F(MapCatalogueTest, MissingTemplatesAndTexturesAreLoggedWithWhereTheyWereLookedFor) {
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    const MapDataConfig& config = MapDataConfig::GetIns();
    struct Case {
        MapItemType kind;
        const char* name;
        const char* place;
    };
    // The trap and the scene are looked up in a place that carries their own name; the model,
    // floor and monster kinds each use a fixed one.
    const Case cases[] = {
        {MapItemType::Model, "box", "(map/mapitem)"},   {MapItemType::Trap, "spikes", "(trap/spikes)"},
        {MapItemType::Scene, "ground", "(map/ground)"}, {MapItemType::Floor, "tiles", "(map/floor)"},
        {MapItemType::Monster, "ring", "(map/monster)"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(MapItem::GetModuleMapItem(*config.GetMapItem(c.kind, c.name)), nullptr);
        EXPECT_TRUE(log.Contains(std::string("no template \"") + c.name + "\" " + c.place)) << c.name;
    }

    engine::LogCapture log;
    FloorData::FloorTextures textures =
        FloorData::GetAllFloorTextures(config.GetMapItem(MapItemType::Floor, "tiles")->floordata());
    // A missing picture yields the shared placeholder image, so callers still get an entry for
    // each texture.
    for (const auto& t : textures) EXPECT_EQ(t, engine::Image::Placeholder());
    // Atlas order: side, outer corner, straight edge, inner corner.
    std::vector<std::string> order;
    // The load order is recovered from the log, one entry for each quoted name found in a line. A
    // name logged twice would lengthen the list and fail the comparison.
    for (const auto& line : log.Lines())
        for (const char* name : {"t_side", "t_out", "t_line", "t_in"})
            if (line.text.find(std::string("\"") + name + "\"") != std::string::npos) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"t_side", "t_out", "t_line", "t_in"}));
    // The fixture's TearDown resets just the catalogue, so the bundle path set by this test has to
    // be undone here.
    engine::AssetBundles::Reset();
}

}  // namespace
}  // namespace game

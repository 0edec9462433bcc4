// The floor item's outline pictures: read from the shared bundle by name, decoded once per file
// content and shared, a changed file decoded anew, a missing one standing as the placeholder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/assets/AssetBundles.h"
#include "engine/assets/Image.h"
#include "engine/log/Log.h"
#include "level/maps/FloorData.h"
#include "tests/engine/assets/TempZip.h"

namespace game {
namespace {

// A one-pixel picture of one shade, as PNG bytes.
std::string Png(uint8_t shade) {
    engine::Image image;
    image.width = 1;
    image.height = 1;
    image.rgba = {shade, shade, shade, 255};
    return image.EncodePng();
}

class FloorDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Mount({{"fd_side.png", Png(10)}, {"fd_out.png", Png(20)}, {"fd_line.png", Png(30)}, {"fd_in.png", Png(40)}});
    }
    void TearDown() override { engine::AssetBundles::Reset(); }
    void Mount(const testzip::Entries& pictures) {
        testzip::WriteZip(dir / engine::AssetBundles::kResBundle, pictures);
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(dir.path());
    }
    static rec::FloorData Floor() {
        rec::FloorData floor;
        floor.set_sidepic("fd_side");
        floor.set_coneroutpic("fd_out");
        floor.set_linepic("fd_line");
        floor.set_conerinpic("fd_in");
        return floor;
    }
    static uint8_t Shade(const std::shared_ptr<const engine::Image>& picture) {
        return picture && !picture->rgba.empty() ? picture->rgba[0] : 0;
    }
    testzip::ScratchDir dir;
};

TEST_F(FloorDataTest, PicturesAreSharedUntilTheirFileChanges) {
    const FloorData::FloorTextures first = FloorData::GetAllFloorTextures(Floor());
    const uint8_t shades[] = {10, 20, 30, 40};  // atlas order: side, outer corner, straight edge, inner corner
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Shade(first[i]), shades[i]) << i;
    const FloorData::FloorTextures again = FloorData::GetAllFloorTextures(Floor());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i], first[i]) << i;

    // The straight edge's file changed and the inner corner's is gone.
    Mount({{"fd_side.png", Png(10)}, {"fd_out.png", Png(20)}, {"fd_line.png", Png(99)}});
    engine::LogCapture log;
    const FloorData::FloorTextures changed = FloorData::GetAllFloorTextures(Floor());
    EXPECT_EQ(changed[0], first[0]);
    EXPECT_EQ(changed[1], first[1]);
    EXPECT_EQ(Shade(changed[2]), 99);
    EXPECT_EQ(changed[3], engine::Image::Placeholder());
    EXPECT_TRUE(log.Contains("no outline texture \"fd_in\""));
}

}  // namespace
}  // namespace game

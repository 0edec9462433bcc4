#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override {
        RenderSystem::Get().SetCanvasSource(nullptr);
        RenderSystem::Get().Stop();
        World::Get().Reset();
    }
};

// Counts frames, to show which backend the system drives.
struct CountingRenderer : NullRenderer {
    int* draws;
    explicit CountingRenderer(int* d) : draws(d) {}
    const char* name() const override { return "counting"; }
    void Draw(const RenderFrame&) override { ++*draws; }
};

}  // namespace

TEST_F(RenderSystemTest, BackendsArePickedByNameAndUnknownOnesFallBackToNull) {
    RenderSystem& rs = RenderSystem::Get();
    EXPECT_TRUE(rs.HasBackend("null"));
    EXPECT_TRUE(rs.HasBackend("gl"));
    int draws = 0;
    rs.RegisterBackend("counting", [&] { return std::make_unique<CountingRenderer>(&draws); });
    ASSERT_TRUE(rs.Start("counting", 750, 1334));
    EXPECT_STREQ(rs.renderer()->name(), "counting");
    FrameDriver::Get().Frame(1.0f / 60);
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(rs.stats().frames, 2);

    rs.Stop();
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(draws, 2);  // stopped: the render phase no longer draws

    LogCapture log;
    EXPECT_FALSE(rs.Start("vulkan", 750, 1334));
    EXPECT_TRUE(log.Contains("no renderer named 'vulkan'"));
    EXPECT_STREQ(rs.renderer()->name(), "null");
    EXPECT_FALSE(rs.Screenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("null renderer draws no pixels"));
}

TEST_F(RenderSystemTest, CanvasComesFromItsSourceEachFrame) {
    RenderSystem& rs = RenderSystem::Get();
    rs.Start("null", 750, 1334);
    UIDrawList list;
    list.batches.resize(2);
    list.batches[0].triangles.resize(6);
    list.batches[1].triangles.resize(3);
    int asked = 0;
    rs.SetCanvasSource([&] {
        ++asked;
        return &list;
    });
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rs.stats().canvasBatches, 2);
    EXPECT_EQ(rs.stats().canvasTriangles, 3);
    rs.SetCanvasSource([] { return nullptr; });
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(rs.stats().canvasBatches, 0);
}

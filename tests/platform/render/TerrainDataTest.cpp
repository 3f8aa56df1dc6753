/*
 * Exercises the detail layers of terrain data: a block of densities written at an offset and read
 * back, the range the values are held to, and the refusal of a block or layer outside the grid. A
 * refused call logs an error and leaves the data and its revision as they were.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/TerrainData.h"

using namespace platform;

TEST(TerrainData, DetailBlockRoundTrip) {
    auto data = TerrainData::Create();
    data->SetDetailResolution(16, 12, 2);
    DetailBlock block(3, 2);
    int v = 1;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            block.at(x, y) = v++;
    }
    ASSERT_TRUE(data->SetDetailLayer(4, 5, 1, block));

    const DetailBlock back = data->GetDetailLayer(4, 5, 3, 2, 1);
    EXPECT_EQ(back.values, block.values);
    // The block starts at (4, 5), so grid cell (6, 6) is block cell (2, 1), the last one filled: 1
    // * 3 + 2 + 1 = 6.
    EXPECT_EQ(data->DensityAt(6, 6, 1), 6) << "x runs along a row, y picks the row";
    EXPECT_EQ(data->GetDetailLayer(3, 4, 5, 4, 1).at(1, 1), 1) << "a larger block sees it at its offset";
    EXPECT_FALSE(data->LayerHasDetail(0)) << "the other layer is untouched";
    EXPECT_TRUE(data->LayerHasDetail(1));
}

TEST(TerrainData, DensitiesAreKeptIn0To255) {
    auto data = TerrainData::Create();
    data->SetDetailResolution(4, 4);
    DetailBlock block(2, 1);
    block.at(0, 0) = -1;
    block.at(1, 0) = 300;
    ASSERT_TRUE(data->SetDetailLayer(0, 0, 0, block));
    EXPECT_EQ(data->GetDetailLayer(0, 0, 2, 1, 0).values, (std::vector<int>{0, 255}));
}

TEST(TerrainData, BlocksOutsideTheGridAreRefusedWhole) {
    Log::SetEcho(false);
    Log::Clear();
    auto data = TerrainData::Create();
    data->SetDetailResolution(8, 8);
    const auto revision = data->revision();
    // The block would cover columns and rows 7 and 8, but the last is 7. Cell (7, 7) alone would
    // fit, and it must still read 0 at the end.
    EXPECT_FALSE(data->SetDetailLayer(7, 7, 0, DetailBlock(2, 2, 5)));
    EXPECT_FALSE(data->SetDetailLayer(0, 0, 3, DetailBlock(1, 1, 5)));
    EXPECT_TRUE(data->GetDetailLayer(-1, 0, 1, 1, 0).empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 3);
    EXPECT_TRUE(Log::Contains("block 2x2 at (7, 7) is outside the 8x8 detail grid", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("no detail layer 3", LogLevel::Error));
    EXPECT_EQ(data->revision(), revision);
    EXPECT_EQ(data->DensityAt(7, 7, 0), 0);
}

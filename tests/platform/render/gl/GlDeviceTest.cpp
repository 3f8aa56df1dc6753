// Only a driver that rasterises on the processor gets its triangles handed over early in a
// frame: on a tiling GPU that would cost a write-out and a read-back of every tile.

#include <gtest/gtest.h>

#include "platform/render/gl/GlDevice.h"

using platform::GlDevice;

TEST(GlDeviceSoftware, KnowsTheSoftwareRasterisersByTheirRendererString) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlDevice::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
    }
}

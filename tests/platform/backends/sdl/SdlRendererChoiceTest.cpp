/*
 * Checks that names of CPU rasterisers are told from names of graphics chips by the renderer
 * string alone, in either letter case, and that an empty name does not count as software.
 */
#include "platform/backends/sdl/SdlRendererChoice.h"

#include <gtest/gtest.h>

using platform::SdlRendererChoice;

TEST(SdlRendererChoice, OnlyARasteriserOnTheCpuGivesWayToTheSoftwareRenderer) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                            "Mesa X11 swrast", "LLVMPIPE"})
        EXPECT_TRUE(SdlRendererChoice::isSoftwareRasteriser(cpu)) << cpu;
    for (const char* chip :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl", ""})
        EXPECT_FALSE(SdlRendererChoice::isSoftwareRasteriser(chip)) << chip;
}

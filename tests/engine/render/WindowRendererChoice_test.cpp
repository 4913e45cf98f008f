// Which renderer a window draws with for what its OpenGL reports: software only where OpenGL
// itself runs on the CPU, the GPU's wherever there is one, and the GPU's when nothing is known.
#include "engine/render/WindowRendererChoice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowRendererChoiceTest, DrawsInSoftwareOnlyWhereOpenGLRunsOnTheCpu) {
    struct Case {
        std::optional<std::string> glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // A GPU whose shader compiler is LLVM is still a GPU.
        {"AMD Radeon RX 6800 (navi21, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics (TGL GT2))", false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        const WindowRendererChoice choice = ChooseWindowRenderer(c.glRenderer);
        const std::string name = c.glRenderer.value_or("(none)");
        EXPECT_EQ(choice.software, c.software) << name;
        if (c.glRenderer) {
            EXPECT_NE(choice.reason.find(*c.glRenderer), std::string::npos) << choice.reason;
        }
    }
}

}  // namespace
}  // namespace engine

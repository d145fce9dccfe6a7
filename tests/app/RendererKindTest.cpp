#include "app/RendererKind.h"

#include <gtest/gtest.h>

namespace {

// Multisampling only where the renderer string names hardware.
TEST(RendererKind, MultisamplingOnlyOnHardwareRenderers)
{
    struct Case {
        const char* renderer;
        bool software;
        bool multisample;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true, false},
        {"softpipe", true, false},
        {"Mesa DRI swrast", true, false},
        {"Software Rasterizer", true, false},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true, false},
        {"Google SwiftShader", true, false},
        {"GDI Generic", true, false},
        {"Microsoft Basic Render Driver", true, false},
        {"Apple Software Renderer", true, false},
        {"LLVMPIPE", true, false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false, true},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false, true},
        {"Apple M1", false, true},
        {"virgl (Mesa Intel(R) Xe Graphics)", false, true},
        {"", false, false},
        {"   ", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(RendererKind::isSoftware(c.renderer), c.software);
        EXPECT_EQ(RendererKind::wantsMultisampling(c.renderer), c.multisample);
    }
}

} // namespace

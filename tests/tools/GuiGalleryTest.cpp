#include "engine/CCImage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string runOutput(const std::string& command)
{
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p))
        out += buffer;
    ::pclose(p);
    return out;
}

// Every scene of the gallery runs on a real GL context, reports no GL error
// and writes a screenshot that shows something: many colours, not one.
TEST(GuiGallery, EverySceneDrawsAScreenshot)
{
    const std::string gallery = testsupport::binaryDir() + "/GuiGallery";
    std::istringstream list(runOutput(gallery + " --list"));
    std::string scene;
    int scenes = 0;
    testsupport::TempDir dir;
    while (std::getline(list, scene)) {
        if (scene.empty())
            continue;
        SCOPED_TRACE(scene);
        ++scenes;
        const std::string png = dir.file(scene + ".png");
        ASSERT_EQ(std::system((gallery + " " + scene + " " + png + " --width=640 --height=400").c_str()), 0);
        const std::string bytes = testsupport::readFile(png);
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())));
        EXPECT_EQ(image.getWidth(), 640);
        EXPECT_EQ(image.getHeight(), 400);
        std::set<uint32_t> colours;
        const uint8_t* d = image.getData();
        const int bpp = image.hasAlpha() ? 4 : 3;
        for (int i = 0; i < 640 * 400; i += 7)
            colours.insert(uint32_t(d[i * bpp]) << 16 | uint32_t(d[i * bpp + 1]) << 8 | d[i * bpp + 2]);
        EXPECT_GT(colours.size(), 20u);
    }
    EXPECT_GE(scenes, 5);
}

} // namespace

#include "support/DataLoadPipeline.h"
#include "support/GLContextFixture.h"
#include "support/PngWriter.h"
#include "support/TestSupport.h"

#include "core/Model.h"
#include "data/LoadController.h"
#include "data/loaders/GuiAtlasPreloader.h"
#include "data/loaders/LocaleAtlasPreloader.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "resources/TextureUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace atlas_preload_test {

using testsupport::TempDir;

// A solid 64 x 64 RGBA PNG.
std::string pngBytes(uint8_t r, uint8_t g, uint8_t b)
{
    const uint32_t colour = uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | 0xFF;
    return testsupport::encodeRgbaPng(64, 64, [colour](int, int) { return colour; });
}

// A format-2 atlas description with one frame; metadata as given ("" for
// none, "-" for metadata without a texture name).
std::string plistText(const std::string& frame, const std::string& texture)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "<key>frames</key>\n<dict>\n<key>" +
                    frame +
                    "</key>\n<dict>\n<key>frame</key><string>{{2,4},{10,20}}</string>\n"
                    "<key>offset</key><string>{0,0}</string>\n<key>sourceSize</key><string>{10,20}</string>\n"
                    "<key>rotated</key><false/>\n</dict>\n</dict>\n";
    if (!texture.empty()) {
        s += "<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
        if (texture != "-")
            s += "<key>textureFileName</key><string>" + texture + "</string>\n";
        s += "</dict>\n";
    }
    return s + "</dict>\n</plist>\n";
}

std::shared_ptr<cocos2d::CCData> data(const std::string& s) { return cocos2d::CCData::copyOf(s.data(), s.size()); }

cocos2d::CCSpriteFramePtr frame(const std::string& name)
{
    return cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

// A bundle of its own with the atlases the test writes, and a writable
// folder of its own for the resource manager.
class AtlasPreload : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        static TempDir writable;
        ::setenv("XDG_CACHE_HOME", writable.path().c_str(), 1);
        std::filesystem::create_directories(bundle.file("static/data"));
        cocos2d::setResourceRoot(bundle.path());
        Model::instance()->dispatchQueuedEvents();
    }
    void TearDown() override
    {
        cocos2d::setResourceRoot(testsupport::binaryDir());
        GLContextFixture::TearDown();
    }
    void write(const std::string& name, const std::string& bytes)
    {
        testsupport::writeFile(bundle.file("static/data/" + name), bytes);
    }
    TempDir bundle;
};

struct Failures : EventListener {
    std::vector<std::string> urls;
    Failures() { Model::instance()->addListener(Evt::LoadFailed, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        urls.push_back(getAnyValue<std::string>(p, "url", ""));
    }
};

} // namespace atlas_preload_test

using namespace atlas_preload_test;

TEST_F(AtlasPreload, LaunchPipelineAddsFramesCutFromTheirTextures)
{
    write("atlas_gui.plist", plistText("gui_frame.png", "atlas_gui.png"));
    write("atlas_gui.png", pngBytes(255, 0, 0));
    write("atlas_locale_de.plist", plistText("de_frame.png", "atlas_locale_de.png"));
    write("atlas_locale_de.png", pngBytes(0, 0, 255));
    Failures failures;
    auto gui = std::make_shared<GuiAtlasPreloader>("GUI Atlases");
    auto de = std::make_shared<LocaleAtlasPreloader>("de");
    LoadController controller;
    controller.load({gui, de});
    ASSERT_TRUE(testsupport::pumpUntilFinished(controller));
    EXPECT_TRUE(failures.urls.empty());
    EXPECT_EQ(gui->framesAdded(), 1u);
    EXPECT_EQ(de->framesAdded(), 1u);
    ASSERT_TRUE(frame("gui_frame.png"));
    EXPECT_EQ(frame("gui_frame.png")->getTexture(), findCachedTexture("static/data/atlas_gui.png"));
    EXPECT_EQ(frame("de_frame.png")->getTexture(), findCachedTexture("static/data/atlas_locale_de.png"));
    EXPECT_NE(frame("gui_frame.png")->getTexture(), frame("de_frame.png")->getTexture());
    EXPECT_EQ(frame("gui_frame.png")->getRect().origin.x, 2.0f);
    EXPECT_EQ(frame("gui_frame.png")->getRect().size.height, 20.0f);
    EXPECT_EQ(de->getTitle(), "Зарождается жизнь");
}

TEST_F(AtlasPreload, ImageBeforeDescriptionAndMetadataCases)
{
    struct Case {
        const char* name;
        std::string texture; // metadata's texture name, "" none, "-" no name
        bool imageUnderPlistUrl;
        bool framesAdded;
    };
    const Case cases[] = {
        {"named texture", "case0.png", false, true},
        {"no metadata", "", false, false},
        {"no texture name, texture under the description's address", "-", true, true},
        {"texture named but not loaded", "elsewhere.png", false, false},
    };
    int n = 0;
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> keep;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = "static/data/case" + std::to_string(n);
        const std::string frameName = "case_frame" + std::to_string(n++) + ".png";
        GuiAtlasPreloader step("t");
        step.onFileLoaded(base + ".png", LoadItemInterface::Content(data(pngBytes(0, 255, 0))), boost::none);
        if (c.imageUnderPlistUrl) {
            auto image = std::make_shared<cocos2d::CCImage>();
            const std::string png = pngBytes(0, 255, 0);
            ASSERT_TRUE(image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
            keep.push_back(textureFromImage(image, base + ".plist"));
        }
        const std::string texture = c.texture == "case0.png" ? "case" + std::to_string(n - 1) + ".png" : c.texture;
        step.onFileLoaded(base + ".plist", LoadItemInterface::Content(data(plistText(frameName, texture))),
                          boost::none);
        step.finishLoad();
        EXPECT_EQ(bool(frame(frameName)), c.framesAdded);
        if (c.framesAdded) {
            EXPECT_EQ(frame(frameName)->getTexture(),
                      findCachedTexture(c.imageUnderPlistUrl ? base + ".plist" : base + ".png"));
        }
    }
    // Values that are not bytes, or null bytes: counted, nothing kept.
    GuiAtlasPreloader step("t");
    step.initLoad();
    step.onFileLoaded("static/data/atlas_gui.plist", LoadItemInterface::Content(boost::any(5)), boost::none);
    step.onFileLoaded("static/data/atlas_gui.png", LoadItemInterface::Content(std::shared_ptr<cocos2d::CCData>()),
                      boost::none);
    EXPECT_EQ(step.done(), 2u);
    EXPECT_TRUE(step.pending().empty());
    step.finishLoad();
}

TEST_F(AtlasPreload, UnreadableFilesAreReportedOnceAndThePipelineEnds)
{
    write("atlas_gui.plist", "not a property list");
    write("atlas_gui.png", "not an image");
    Failures failures;
    auto gui = std::make_shared<GuiAtlasPreloader>("GUI Atlases");
    auto missing = std::make_shared<LocaleAtlasPreloader>("xx");
    LoadController controller;
    controller.load({gui, missing});
    ASSERT_TRUE(testsupport::pumpUntilFinished(controller));
    // One report per step: the GUI atlas's first bad file and the missing
    // locale atlas's first file.
    ASSERT_EQ(failures.urls.size(), 2u);
    EXPECT_EQ(failures.urls[1], "static/data/atlas_locale_xx.plist");
    EXPECT_EQ(gui->framesAdded(), 0u);
}

#include "engine/CCApplication.h"
#include "engine/CCFileUtils.h"
#include "engine/GLView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>

namespace {

class ResourceRoot : public ::testing::Test {
protected:
    void TearDown() override { cocos2d::setResourceRoot(""); }
};

TEST_F(ResourceRoot, NamesResolveInsideTheBundleOnce)
{
    cocos2d::setResourceRoot("");
    EXPECT_EQ(cocos2d::fullPathForFilename("static/a.png"), "static/a.png");
    EXPECT_EQ(cocos2d::fullPathForFilename(static_cast<const char*>(nullptr)), "/");

    const std::string root = "/A/B.app/Contents/Resources";
    cocos2d::setResourceRoot(root);
    const std::string full = cocos2d::fullPathForFilename("static/data/font/normal.fnt");
    EXPECT_EQ(full, root + "/static/data/font/normal.fnt");
    EXPECT_EQ(cocos2d::fullPathForFilename(full), full);
    EXPECT_EQ(cocos2d::fullPathForFilename(""), root + "/");
    EXPECT_EQ(cocos2d::fullPathForFilename(static_cast<const char*>(nullptr)), root + "/");
    EXPECT_EQ(cocos2d::fullPathForFilename("/etc/passwd"), root + "//etc/passwd");
}

// A name never resolves outside the resource folder: what would leave it
// gives the empty path, which no read opens.
TEST_F(ResourceRoot, NamesNeverLeaveTheResourceFolder)
{
    const std::string root = "/A/B.app/Contents/Resources";
    cocos2d::setResourceRoot(root);
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"static/../static/a.png", root + "/static/../static/a.png"},
        {"./static//a.png", root + "/./static//a.png"},
        {"static/..", root + "/static/.."},
        {"..", ""},
        {"../Resources/a.png", root + "/../Resources/a.png"}, // out and back in
        {"static/../../x", ""},
        {"../../../../../etc/passwd", ""},
        {"/A/B.app/Contents/Resources/../../../etc/passwd", ""},
        {"/tmp/A/B.app/Contents/Resources/a.png", ""}, // holds the root, lies elsewhere
        {"/A/B.app/Contents/Resources2/a.png", ""}, // a sibling folder
        {"/A/B.app/Contents/Resources/static/a.png", root + "/static/a.png"},
        {"/A/B.app/Contents/Resources", root},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cocos2d::fullPathForFilename(c.name), c.expected) << c.name;

    // The empty result reads nothing, even where the file exists.
    EXPECT_EQ(cocos2d::getFileData(cocos2d::fullPathForFilename("../../../../../etc/passwd").c_str(), "rb", nullptr),
              nullptr);
}

TEST(FileData, WholeFilesEmptyFilesAndFailures)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("three"), "abc");
    testsupport::writeFile(dir.file("empty"), "");

    uint64_t size = 99;
    std::unique_ptr<uint8_t[]> bytes(cocos2d::getFileData(dir.file("three").c_str(), "rb", &size));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), 3), "abc");

    bytes.reset(cocos2d::getFileData(dir.file("empty").c_str(), "rb", &size));
    EXPECT_TRUE(bytes);
    EXPECT_EQ(size, 0u);

    size = 42;
    EXPECT_EQ(cocos2d::getFileData(dir.file("missing").c_str(), "rb", &size), nullptr);
    EXPECT_EQ(size, 42u); // untouched
    EXPECT_EQ(cocos2d::getFileData(nullptr, "rb", &size), nullptr);
    EXPECT_EQ(cocos2d::getFileData(dir.file("three").c_str(), nullptr, &size), nullptr);
    EXPECT_EQ(cocos2d::getFileData(dir.path().c_str(), "rb", &size), nullptr); // a folder

    const auto held = cocos2d::readFileData(dir.file("three"));
    EXPECT_EQ(held.getSize(), 3u);
    EXPECT_EQ(cocos2d::readFileData(dir.file("missing")).getBytes(), nullptr);
}

TEST(WritablePaths, LiveUnderTheUserCacheFolder)
{
    testsupport::TempDir dir;
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", dir.path().c_str(), 1);

    const std::string w = cocos2d::getWritablePath();
    EXPECT_EQ(w.rfind(dir.path() + "/", 0), 0u);
    EXPECT_EQ(w.back(), '/');
    cocos2d::initWritablePaths();
    EXPECT_EQ(cocos2d::getWritableRoot(), w);
    EXPECT_TRUE(boost::filesystem::is_directory(w + "cache"));
    EXPECT_TRUE(boost::filesystem::is_directory(w + "settings"));

    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

TEST(ScreenRecord, RemovingBackgroundsTwiceIsHarmless)
{
    auto& view = cocos2d::GLView::sharedView();
    auto parent = cocos2d::CCNode::create();
    auto picture = cocos2d::CCNode::create();
    parent->addChild(picture);
    view.backgroundNode = picture;
    view.removeBackgroundNode();
    EXPECT_FALSE(view.backgroundNode);
    EXPECT_TRUE(parent->getChildren().empty());
    view.removeBackgroundNode();

    // Without a parent the picture stays held.
    view.backgroundNode = cocos2d::CCNode::create();
    view.removeBackgroundNode();
    EXPECT_TRUE(view.backgroundNode);
    view.backgroundNode.reset();

    view.backgroundVideo = cocos2d::CCNode::create();
    view.removeBackgroundVideo();
    EXPECT_FALSE(view.backgroundVideo);
    view.removeBackgroundVideo();
}

TEST(ScreenRecord, TheVideoLeavesTheRootLayerTheGameHandsOver)
{
    auto& view = cocos2d::GLView::sharedView();
    auto root = cocos2d::CCNode::create();
    cocos2d::GLView::setRootLayerSource([root] { return root; });
    view.backgroundVideo = cocos2d::CCNode::create();
    root->addChild(view.backgroundVideo);
    view.removeBackgroundVideo();
    EXPECT_FALSE(view.backgroundVideo);
    EXPECT_TRUE(root->getChildren().empty());
    cocos2d::GLView::setRootLayerSource(nullptr);
}

TEST(WritablePaths, TheApplicationsHookRunsWhenTheyAreSetUp)
{
    testsupport::TempDir dir;
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", dir.path().c_str(), 1);

    int runs = 0;
    cocos2d::setWritablePathsHook([&runs] { ++runs; });
    cocos2d::initWritablePaths();
    EXPECT_EQ(runs, 1);
    cocos2d::setWritablePathsHook(nullptr);
    cocos2d::initWritablePaths();
    EXPECT_EQ(runs, 1);

    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

TEST(Application, TheOneObjectIsShared)
{
    EXPECT_EQ(cocos2d::CCApplication::sharedApplication(), nullptr);
    {
        cocos2d::CCApplication app;
        EXPECT_EQ(cocos2d::CCApplication::sharedApplication(), &app);
        EXPECT_TRUE(app.prepare());
        EXPECT_TRUE(app.launch());
    }
    EXPECT_EQ(cocos2d::CCApplication::sharedApplication(), nullptr);
}

} // namespace

#include "app/AppDelegate.h"
#include "app/FrameTiming.h"
#include "app/GuiScale.h"
#include "app/StartupOptions.h"
#include "app/UserScale.h"
#include "engine/CCDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> args(std::initializer_list<const char*> list)
{
    std::vector<std::string> v{"/opt/game/bin/client"};
    for (const char* a : list)
        v.push_back(a);
    return v;
}

TEST(StartupOptions, WindowSizeRules)
{
    struct Case {
        std::vector<std::string> arguments;
        int dispW, dispH;
        bool fullscreenSetting;
        int width, height;
    };
    const Case cases[] = {
        {args({"-width", "800", "-height", "600"}), 1920, 1080, false, 800, 600},
        {args({"-width", "5000"}), 1920, 1080, false, 1920, 864},
        {args({}), 1920, 1080, false, 1344, 864},
        {args({}), 1366, 768, false, 956, 614},
        {args({"--w=1024"}), 1920, 1080, true, 1024, 1080},
        {args({"--w=1280,--h=720"}), 1920, 1080, false, 1280, 720},
        {args({"-height", "700", "-width"}), 1920, 1080, false, 1344, 700}, // -width last: not given
        {args({"-width", "-40"}), 1920, 1080, false, 100, 864},
        {args({"-width", "abc"}), 1920, 1080, false, 1344, 864},
        {args({"-width", "99999999999999"}), 1920, 1080, false, 1920, 864},
        {args({"-width", "300", "--w=900"}), 1920, 1080, false, 300, 864}, // the exact form wins
        {args({}), 80, 60, false, 100, 100},
        {args({"-fullscreen"}), 1920, 1080, false, 1920, 1080},
    };
    for (const auto& c : cases) {
        const StartupOptions o = parseStartupOptions(c.arguments);
        int32_t w = o.width, h = o.height;
        chooseWindowSize(c.dispW, c.dispH, o.fullscreen || c.fullscreenSetting, 100, w, h);
        EXPECT_EQ(w, c.width) << joinedArguments(c.arguments);
        EXPECT_EQ(h, c.height) << joinedArguments(c.arguments);
    }
}

TEST(StartupOptions, KeysTokenAndLanguage)
{
    auto o = parseStartupOptions(args({"--account=acc1", "--user=bob;x", "--game_domain=eu.example", "--splash=2"}));
    EXPECT_EQ(o.account, "acc1");
    EXPECT_EQ(o.user, "bob");
    EXPECT_EQ(o.gameDomain, "eu.example");
    EXPECT_EQ(o.splash, 2);
    EXPECT_EQ(parseStartupOptions(args({"--splash=-3"})).splash, 0);
    EXPECT_EQ(parseStartupOptions(args({})).splash, 0);

    // As two arguments the token runs on to the end of the joined text.
    o = parseStartupOptions(args({"token=abc", "lang=en"}));
    EXPECT_EQ(o.token, "abc lang=en");
    EXPECT_EQ(o.language, "en");
    o = parseStartupOptions(args({"token=abc;lang=en"}));
    EXPECT_EQ(o.token, "abc");
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(joinedArguments({"a", "b"}), "a b ");
}

TEST(StartupOptions, ResourceRootAndTitle)
{
    EXPECT_EQ(resourceRootFromProgramPath("/opt/game/bin/client"), "/opt/game/bin");
    EXPECT_EQ(resourceRootFromProgramPath("/A/B.app/Contents/MacOS/client"), "/A/B.app/Contents/Resources");
    EXPECT_EQ(resourceRootFromProgramPath("/x.app/y/B.app/Contents/MacOS/c"), "/x.app/y/B.app/Contents/Resources");
    EXPECT_EQ(resourceRootFromProgramPath("client"), "");
    EXPECT_EQ(windowTitle(), "Tarvenor (3.8.9 64b)");
}

TEST(FrameTiming, OneFrameWithTheWholeStalledTimeAndNoCatchUp)
{
    FrameTiming t;
    // The first frame's step is everything since SDL started.
    ASSERT_TRUE(t.collect(1500));
    EXPECT_FLOAT_EQ(t.takeStep(), 1.5f);

    // Idle passes 10 ms apart: a frame on every second pass, step 0.02 s.
    EXPECT_FALSE(t.collect(1510));
    ASSERT_TRUE(t.collect(1520));
    EXPECT_NEAR(t.takeStep(), 0.02f, 1e-6);

    // A 200 ms stall: one frame with 0.2 s, then nothing is owed.
    ASSERT_TRUE(t.collect(1720));
    EXPECT_NEAR(t.takeStep(), 0.2f, 1e-6);
    EXPECT_FALSE(t.collect(1730));

    // The 32-bit tick counter wraps after about 49.7 days.
    FrameTiming w;
    w.collect(0xFFFFFFF0u);
    w.takeStep();
    ASSERT_TRUE(w.collect(0x00000010u));
    EXPECT_NEAR(w.takeStep(), 0.032f, 1e-6);
}

TEST(ScreenScale, ClampedToFiftyThroughHundred)
{
    const int in[] = {120, 100, 75, 51, 50, 10, 0, -5};
    const int out[] = {100, 100, 75, 51, 50, 50, 50, 50};
    for (size_t i = 0; i < sizeof in / sizeof in[0]; ++i)
        EXPECT_EQ(clampScreenScale(in[i]), out[i]) << in[i];
}

TEST(GuiScale, SmallerRatioOfTheDesignSizeComputedOnce)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    const float savedScale = userScale;
    userScale = 0.75f;
    director->setWindowSize(cocos2d::CCSize(1920, 1080));
    director->setOrientation(2);
    guiScaleComputed = false;
    EXPECT_NEAR(getGuiScale(), 0.75f * 1080 / 2499.2f, 1e-5);
    director->setOrientation(0);
    guiScaleComputed = false;
    EXPECT_NEAR(getGuiScale(), 0.75f * 1080 / 1548.8f, 1e-5);
    // A later resize is not seen.
    director->setWindowSize(cocos2d::CCSize(800, 600));
    EXPECT_NEAR(getGuiScale(), 0.75f * 1080 / 1548.8f, 1e-5);
    director->setWindowSize(cocos2d::CCSize(0, 0));
    userScale = savedScale;
}

} // namespace

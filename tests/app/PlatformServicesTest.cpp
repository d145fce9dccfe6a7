#include "app/PlatformServices.h"

#include "platform/SystemInfo.h"
#include "platform/WindowAttention.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

TEST(PlatformServices, MacAddressOfThisMachine)
{
    const std::string mac = getMacAddress();
    ASSERT_EQ(mac.size(), 12u);
    for (char c : mac)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << mac;
    EXPECT_EQ(getMacAddress(), mac);
}

TEST(PlatformServices, DeviceInfoWithoutAndWithScreens)
{
    // Other tests of this program keep SDL video up: the state without it is
    // checked in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string bare = getDeviceInfo();
            std::_Exit(!bare.empty() && bare == platform::deviceModel() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "no screens without SDL video";

    const std::string model = platform::deviceModel();
    ASSERT_FALSE(model.empty());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    const std::string withScreens = getDeviceInfo();
    const std::string expected = model + "; " + std::to_string(bounds.w) + "x" + std::to_string(bounds.h) + "x1";
    EXPECT_EQ(withScreens.substr(0, expected.size()), expected);
    EXPECT_TRUE(withScreens.size() == expected.size() || withScreens[expected.size()] == ';') << withScreens;
    // Balanced with the initialisation above; SDL counts them.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The badge lives in the title of a window that does not have the focus.
TEST(PlatformServices, DockBadgeCountsInTheTitle)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Tarvenor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    platform::setMainWindow(window);
    ASSERT_FALSE(platform::isApplicationActive());

    auto title = [&] { return std::string(SDL_GetWindowTitle(window)); };
    clearDockBadge();
    EXPECT_EQ(title(), "Tarvenor");
    notifyDockBadge("+");
    notifyDockBadge("+");
    notifyDockBadge("+");
    notifyDockBadge("-");
    EXPECT_EQ(title(), "(2) Tarvenor");
    notifyDockBadge("!");
    EXPECT_EQ(title(), "(!) Tarvenor");
    notifyDockBadge("+");
    EXPECT_EQ(title(), "(3) Tarvenor") << "\"!\" left the counter alone";
    clearDockBadge();
    EXPECT_EQ(title(), "Tarvenor");
    notifyDockBadge("+");
    EXPECT_EQ(title(), "(1) Tarvenor");
    notifyDockBadge("-");
    notifyDockBadge("-");
    EXPECT_EQ(title(), "(-1) Tarvenor");
    notifyDockBadge("");
    EXPECT_EQ(title(), "Tarvenor");
    clearDockBadge();

    platform::setMainWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

namespace {

// With the focus on the window, badge calls change nothing, not even the
// counter.
TEST(PlatformServices, ActiveWindowGetsNoBadge)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Tarvenor", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    ASSERT_TRUE(window) << SDL_GetError();
    platform::setMainWindow(window);
    clearDockBadge();
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    for (int i = 0; i < 200 && !platform::isApplicationActive(); ++i) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    if (!platform::isApplicationActive()) {
        platform::setMainWindow(nullptr);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "the display gave the window no focus";
    }
    notifyDockBadge("+");
    notifyDockBadge("!");
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window)), "Tarvenor");

    // In the background again, the counter starts where it was: at 0.
    SDL_HideWindow(window);
    for (int i = 0; i < 200 && platform::isApplicationActive(); ++i) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    if (!platform::isApplicationActive()) {
        notifyDockBadge("+");
        EXPECT_EQ(std::string(SDL_GetWindowTitle(window)), "(1) Tarvenor");
    }
    clearDockBadge();
    platform::setMainWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

#include "app/LocalSettings.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/World.h"
#include "engine/GLView.h"
#include "features/misc/LogWindow.h"
#include "features/bank/PaymentProducts.h"
#include "network/ConnectionKeeper.h"
#include "app/Dispatcher.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/WritableFolderEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace world_phases_test {

std::shared_ptr<LoadController> finishedLoader()
{
    return std::make_shared<LoadController>(LoadController::FileSource{});
}

struct PaymentsHeard : EventListener {
    int count = 0;
    bool success = true;
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        ++count;
        success = getAnyValue<bool>(p, "success", true);
    }
};

struct KindsHeard : EventListener {
    std::vector<int32_t> kinds;
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        kinds.push_back(getAnyValue<int32_t>(p, "kind", -1));
    }
};

// The whole run of one process: launch, login screen, a held data load, the
// enter sequence, a log-out and a second log-in.
void launchLoginHoldEnterLogoutAndEnterAgain()
{
    // Other tests of the program point the folder elsewhere and remove it.
    setenv("XDG_CACHE_HOME", testsupport::writableFolder().c_str(), 1);
    World& world = World::instance();
    ASSERT_EQ(world.loginPhase(), 0);

    // The launch preloads finish: the first main window and the logo phase.
    world.setStartupLoader(finishedLoader());
    world.update(0.016f);
    EXPECT_FALSE(world.startupLoader());
    ASSERT_TRUE(world.getMainGui());
    EXPECT_EQ(world.loginPhase(), 1);
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLoadLogin);
    // The start video node stands for the logo phase only; the log window
    // stays for the run.
    EXPECT_TRUE(cocos2d::GLView::sharedView().backgroundVideo);
    const auto logWindow = world.logWindow();
    EXPECT_TRUE(logWindow);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 2);
    EXPECT_FALSE(cocos2d::GLView::sharedView().backgroundVideo);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 3);
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLogin);

    // A finished data load under the hold waits with its data.
    PaymentsHeard heard;
    Model::instance()->addListener(Evt::PaymentProductsLoaded, &heard);
    KindsHeard kinds;
    Model::instance()->addListener(Evt::KindChanged, &kinds);
    const int loads = getGameLoadCount();
    world.getUser().kind = 3;
    world.setDataLoader(finishedLoader());
    world.setEnterOnHold(true);
    world.update(0.016f);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 3);
    EXPECT_TRUE(world.dataLoader());

    world.setEnterOnHold(false);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 4);
    EXPECT_FALSE(world.dataLoader());
    EXPECT_EQ(getGameLoadCount(), loads + 1);
    EXPECT_EQ(world.getUser().kind, 3);
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLocation);
    EXPECT_EQ(PaymentProducts::instance().state, 1);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 5);
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(heard.success);
    // The kind carried over to the new player model is announced.
    EXPECT_EQ(kinds.kinds, std::vector<int32_t>{3});

    // Log-out: back to the login screen with a fresh keeper and no player.
    world.setEnterOnHold(true);
    world.resetSession();
    EXPECT_EQ(world.loginPhase(), 3);
    EXPECT_FALSE(world.enterOnHold());
    ASSERT_TRUE(world.connectionKeeper());
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLogin);
    EXPECT_EQ(world.getUser().kind, 0);
    EXPECT_EQ(world.logWindow(), logWindow);

    // The second log-in enters again; a kind of 0 is not carried over.
    world.setDataLoader(finishedLoader());
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 4);
    EXPECT_EQ(getGameLoadCount(), loads + 2);
    world.update(0.016f);
    EXPECT_EQ(world.loginPhase(), 5);
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(kinds.kinds, std::vector<int32_t>{3});
    heard.unsubscribeAll();
    kinds.unsubscribeAll();
}

// Other tests of the program move the world on: the run starts in a process
// of its own, whose failures show in its output.
TEST(WorldPhases, LaunchLoginHoldEnterLogoutAndEnterAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            launchLoginHoldEnterLogoutAndEnterAgain();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(WorldFrameDispatcher, AThrowingTaskDoesNotDropTheRestOfItsBatch)
{
    std::vector<int> ran;
    auto& dispatcher = Vesku::Thread::Dispatcher::instance();
    dispatcher.enqueue([&] { ran.push_back(1); });
    dispatcher.enqueue([] { throw std::runtime_error("broken"); });
    dispatcher.enqueue([] { throw 7; });
    dispatcher.enqueue([&] { ran.push_back(4); });
    World::instance().update(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
}

} // namespace world_phases_test

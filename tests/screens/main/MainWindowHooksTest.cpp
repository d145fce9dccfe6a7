// The player model's requests answered by the game screen: the hooks come
// with the game screen and go with it, tiles become widgets of the
// notification column whose buttons run their actions, and the windows the
// model asks for open. World offers pointer input to the in-game log window
// before the game screen.
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "gui/windows/GUIAlert.h"
#include "network/AlertRequest.h"
#include "network/ConnectionKeeper.h"
#include "network/VeskuServer.h"
#include "screens/login/PendingCalls.h"
#include "core/Model.h"
#include "data/FightResultVO.h"
#include "data/World.h"
#include "features/misc/LogWindow.h"
#include "features/notifications/NotificationRequests.h"
#include "features/notifications/NotificationTileColumn.h"
#include "fight/FightModel.h"
#include "fight/GUIFightResults.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/NotificationItems.h"
#include "network/CrossShard.h"
#include "player/UserVO.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/MainGUI.h"
#include "screens/main/MainWindowHooks.h"
#include "screens/main/MainWindowRequests.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace main_window_hooks_test {

class MainWindowHooksTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        World::instance().deleteUser();
        FightModel::instance().reset();
    }
    void TearDown() override
    {
        World::instance().setMainGui(nullptr);
        gui.reset();
        World::instance().deleteUser();
        FightModel::instance().reset();
        GuiTestScreen::TearDown();
        CrossShard::instance().reset();
        setLanguageArgument("");
        unsetenv("XDG_CACHE_HOME");
    }
    void enterLocation()
    {
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        frame();
    }
    // Presses and releases at the middle of the widget.
    void click(GUIWidget& widget)
    {
        const auto at = widget.convertToWorldSpace(
            cocos2d::CCPoint(float(widget.getWidth()) / 2.0f, float(widget.getHeight()) / 2.0f));
        press(at.x, at.y);
        release(at.x, at.y);
        frame();
    }
    testsupport::TempDir cache;
};

// The first widget below `widget` (itself included) of the type.
template <class T>
std::shared_ptr<T> findBelow(const GUIWidgetPtr& widget)
{
    if (!widget)
        return nullptr;
    if (auto found = std::dynamic_pointer_cast<T>(widget))
        return found;
    for (const auto& child : widget->getChildren())
        if (auto found = findBelow<T>(std::dynamic_pointer_cast<GUIWidget>(child)))
            return found;
    return nullptr;
}

TEST_F(MainWindowHooksTest, TheGameScreenAnswersTheModelsRequestsWhileItExists)
{
    // Before the game screen: no window answers.
    gui->setState(MainGUI::StateLoading);
    EXPECT_EQ(MainWindowRequests::state(), -1);
    EXPECT_FALSE(NotificationRequests::column());

    enterLocation();
    EXPECT_EQ(MainWindowHooks::owner(), gui.get());
    EXPECT_EQ(MainWindowRequests::state(), int(MainGUI::StateLocation));
    ASSERT_TRUE(NotificationRequests::column());
    ASSERT_TRUE(gui->getNotifications());

    // A tile with texts and an action: a widget in the column, its button
    // runs the action.
    int bought = 0;
    NotificationRequests::Tile tile;
    tile.kind = "outOfItem";
    tile.key = 7;
    tile.texts.push_back({"Закончился предмет:", "brown", ""});
    tile.texts.push_back({"\"Трава\"", "#00AA77", ""});
    tile.actions.push_back({"Купить", [&] { ++bought; }});
    NotificationRequests::add(tile);
    frame();
    NotificationTileColumn* column = MainWindowHooks::tileColumn();
    ASSERT_TRUE(column);
    auto widget = column->findWidget("outOfItem", 7);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->getParent(), gui->getNotifications().get());
    EXPECT_TRUE(testsupport::labelTreeHas(*widget, "Трава"));
    ASSERT_TRUE(NotificationRequests::find("outOfItem", 7));
    EXPECT_FALSE(NotificationRequests::find("outOfItem", 8));
    EXPECT_FALSE(NotificationRequests::find("curse", 7));
    auto button = findBelow<Gui::Button::ClickableTilesetButton>(widget->getContentFrame());
    ASSERT_TRUE(button);
    click(*button);
    EXPECT_EQ(bought, 1);

    // Removal by kind and key takes the widget out; a tile closed by the
    // player is no longer found.
    NotificationRequests::remove("outOfItem", 7);
    EXPECT_FALSE(NotificationRequests::find("outOfItem", 7));
    EXPECT_FALSE(widget->getParent());
    tile.key = 9;
    NotificationRequests::add(tile);
    auto closing = column->findWidget("outOfItem", 9);
    ASSERT_TRUE(closing);
    closing->close();
    frame();
    EXPECT_FALSE(NotificationRequests::find("outOfItem", 9));

    // The windows the model asks for.
    MainWindowRequests::showGuestRegistrationWindow();
    ASSERT_TRUE(gui->getGuestRegistrationWindow());
    EXPECT_TRUE(gui->getGuestRegistrationWindow()->isOpen());
    FightResultVO result;
    result.setFightId("f1");
    MainWindowRequests::showFightResults(result, 0.0f);
    ASSERT_TRUE(gui->getFightResults());
    EXPECT_TRUE(gui->getFightResults()->isOpen());
    EXPECT_EQ(gui->getFightResults()->getResult().getFightId(), "f1");

    // The fight screen keeps the hooks; a full user state arriving then
    // marks the fight.
    gui->setState(MainGUI::StateFight);
    EXPECT_EQ(MainWindowRequests::state(), int(MainGUI::StateFight));
    EXPECT_EQ(NotificationRequests::column(), column);
    World::instance().getUser().reset("userState");
    EXPECT_TRUE(FightModel::instance().isUserStateReset());

    // Tearing the game screen down removes every hook.
    gui->setState(MainGUI::StateTearDown);
    EXPECT_FALSE(MainWindowHooks::owner());
    EXPECT_EQ(MainWindowRequests::state(), -1);
    EXPECT_FALSE(NotificationRequests::column());
    MainWindowRequests::showGuestRegistrationWindow();
    NotificationRequests::add(tile);
}

TEST_F(MainWindowHooksTest, AWindowGoingAwayTakesOnlyItsOwnHooks)
{
    enterLocation();
    ASSERT_EQ(MainWindowHooks::owner(), gui.get());
    // Another window's removal leaves them.
    auto other = MainGUI::create();
    MainWindowHooks::remove(other.get());
    other.reset();
    EXPECT_EQ(MainWindowHooks::owner(), gui.get());
    EXPECT_TRUE(NotificationRequests::column());
    // The window's own end takes them.
    World::instance().setMainGui(nullptr);
    root->removeChild(gui);
    gui.reset();
    EXPECT_FALSE(MainWindowHooks::owner());
    EXPECT_FALSE(NotificationRequests::column());
    EXPECT_EQ(MainWindowRequests::state(), -1);
}

TEST(FightModelUserStateReset, TheFightsEndOnlyAnnouncesItselfAfterAFullUserState)
{
    struct Heard : EventListener {
        int count = 0;
        void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    } heard;
    Model::instance()->addListener(Evt::FightFinished, &heard);
    struct Case {
        bool reset;
        int announced;
        bool finishReceived;
    } cases[] = {{false, 0, true}, {true, 1, false}};
    for (const Case& c : cases) {
        FightModel& fight = FightModel::instance();
        fight.reset();
        fight.setUserStateReset(c.reset);
        heard.count = 0;
        fight.onFightFinish();
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(heard.count, c.announced) << c.reset;
        EXPECT_EQ(fight.fightFinishReceived, c.finishReceived) << c.reset;
    }
    FightModel::instance().reset();
    EXPECT_FALSE(FightModel::instance().isUserStateReset());
    // Outside the fight screen a full user state does not mark the fight.
    MainWindowRequests::setStateSource([] { return int(MainGUI::StateLocation); });
    UserVO user;
    user.reset("userState");
    EXPECT_FALSE(FightModel::instance().isUserStateReset());
    MainWindowRequests::clearHandlers();
    Model::instance()->dispatchQueuedEvents();
    heard.unsubscribeAll();
}

// A frame under the game screen that counts the touches reaching it.
class TouchProbe : public GUIFrame {
public:
    bool onTouchBegan(const cocos2d::CCTouchSet&) override
    {
        ++began;
        return true;
    }
    bool onMouseWheel(const cocos2d::CCTouchPtr&) override
    {
        ++wheel;
        return true;
    }
    int began = 0;
    int wheel = 0;
};

TEST_F(MainWindowHooksTest, TheShownLogWindowTakesPointerInputBeforeTheGameScreen)
{
    World& world = World::instance();
    auto log = world.logWindow();
    const bool own = !log;
    if (own) {
        log = Modules::Log::Window::create(kWidth, kHeight, world.logRecords());
        Model::instance()->addListener(Evt::ToggleLogWindow, log.get());
        world.setLogWindow(log);
    }
    auto probe = std::make_shared<TouchProbe>();
    probe->init_construct();
    probe->setSize(kWidth, kHeight);
    gui->addWidget(probe, -1, 5.0f);
    struct Announced : EventListener {
        int count = 0;
        void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    } announced;
    Model::instance()->addListener(Evt::TouchesBegan, &announced);

    struct Case {
        bool logShown;
        int reachedGame;
    } cases[] = {{false, 1}, {true, 0}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logShown);
        if (log->isShown() != c.logShown)
            Model::instance()->dispatchEvent(Evt::ToggleLogWindow, EventParams());
        ASSERT_EQ(log->isShown(), c.logShown);
        probe->began = probe->wheel = 0;
        const int before = announced.count;
        auto touch = cocos2d::CCTouch::create(cocos2d::CCPoint(float(kWidth) / 2.0f, float(kHeight) / 2.0f));
        world.onTouchesBegan({touch});
        world.onTouchesEnded({touch});
        world.onMouseWheel(touch);
        EXPECT_EQ(probe->began, c.reachedGame);
        EXPECT_EQ(probe->wheel, c.reachedGame);
        EXPECT_EQ(announced.count, before + 1) << "announced whoever took it";
    }
    announced.unsubscribeAll();
    gui->removeWidget(probe, false);
    if (own) {
        log->unsubscribeAll();
        world.setLogWindow(nullptr);
    }
}

// A log-out closes the old keeper's alert before the screen goes (its
// buttons would reach a deleted keeper) and drops the login screen's pending
// calls without running them.
TEST_F(MainWindowHooksTest, ALogOutClosesTheKeepersAlertAndDropsPendingLoginCalls)
{
    // The login screen that the log-out shows asks a closed local port.
    LocalSettings::setCrossShardHost("127.0.0.1:1");
    World& world = World::instance();
    enterLocation();
    ConnectionKeeper* keeper = world.connectionKeeper();
    ASSERT_TRUE(keeper);
    keeper->showRelogin();
    const std::shared_ptr<GUIAlert> alert = gui->getAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->isOpen());
    int ran = 0;
    ASSERT_TRUE(Modules::Login::queuePendingCall([&] { ++ran; }));
    world.resetSession();
    EXPECT_NE(world.connectionKeeper(), keeper);
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(gui->getState(), MainGUI::StateLogin);
    Modules::Login::runPendingCalls();
    EXPECT_EQ(ran, 0);
    frame();
    VeskuServer::destroyInstance();
    CrossShard::instance().reset();
}

} // namespace main_window_hooks_test

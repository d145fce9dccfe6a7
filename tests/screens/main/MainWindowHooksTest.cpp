// The player model's requests answered by the game screen: the hooks come
// with the game screen and go with it, tiles become widgets of the
// notification column whose buttons run their actions, and the windows the
// model asks for open. World offers pointer input to the in-game log window
// before the game screen.
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/ShellState.h"
#include "core/EventListener.h"
#include "network/CommandLineValues.h"
#include "app/Dispatcher.h"
#include "gui/windows/GUIAlert.h"
#include "core/AlertRequest.h"
#include "network/ConnectionKeeper.h"
#include "network/NetworkAlert.h"
#include "network/VeskuServer.h"
#include "screens/login/PendingCalls.h"
#include "core/Model.h"
#include "data/FightResultVO.h"
#include "data/World.h"
#include "features/misc/LogWindow.h"
#include "player/NotificationRequests.h"
#include "features/notifications/NotificationTileColumn.h"
#include "features/notifications/OutForItemFrame.h"
#include "features/hud/GUIItemCell.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "fight/model/FightModel.h"
#include "fight/GUIFightResults.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/NotificationItems.h"
#include "network/CrossShard.h"
#include "player/UserVO.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/MainGUI.h"
#include "screens/main/MainWindowHooks.h"
#include "screens/main/NetworkAlertBridge.h"
#include "player/MainWindowRequests.h"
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
    EXPECT_TRUE(FightModel::instance().isStateReloaded());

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

TEST(FightModelUserStateReset, AFullUserStateMarksOnlyTheShownFight)
{
    FightModel::instance().setStateReloaded(true);
    FightModel::instance().reset();
    EXPECT_FALSE(FightModel::instance().isStateReloaded());
    // Outside the fight screen a full user state does not mark the fight.
    MainWindowRequests::setStateSource([] { return int(MainGUI::StateLocation); });
    UserVO user;
    user.reset("userState");
    EXPECT_FALSE(FightModel::instance().isStateReloaded());
    MainWindowRequests::clearHandlers();
    Model::instance()->dispatchQueuedEvents();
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

// The network layer describes its alerts as plain values; the main window's
// hook turns them into its alert window (texts, button styles and tags,
// actions, the close action) and takes them only while it exists.
TEST_F(MainWindowHooksTest, TheKeepersAlertReachesTheMainWindowThroughItsHook)
{
    enterLocation();
    int acted = 0;
    int closed = 0;
    Vesku::Network::NetworkAlert value;
    value.title = "Внимание";
    value.text = "текст";
    value.keep = true;
    value.onClose = [&] { ++closed; };
    value.buttons.push_back({"Применить", "Red", 0, [&] { ++acted; }, false});
    value.buttons.push_back({"Восстановить", "Green", -66, nullptr, std::nullopt});

    // The keeper's reconnect dialog opens the main window's alert.
    ConnectionKeeper* keeper = World::instance().connectionKeeper();
    ASSERT_TRUE(keeper);
    keeper->showReconnect("Нет связи с сервером");
    const std::shared_ptr<GUIAlert> alert = gui->getAlert();
    ASSERT_TRUE(alert && alert->isOpen());
    ASSERT_TRUE(alert->getTextView());
    EXPECT_NE(alert->getTextView()->getText().find("Нет связи с сервером"), std::string::npos);
    EXPECT_TRUE(testsupport::labelTreeHas(*alert, "Восстановить"));

    // Without the main window the alert finds no taker.
    World::instance().setMainGui(nullptr);
    root->removeChild(gui);
    gui.reset();
    EXPECT_FALSE(Vesku::Network::raiseAlert(value));
    Vesku::Network::showBusyOverlay("Авторизация");
    Vesku::Network::hideBusyOverlay();

    // Through the bridge the alert window's request gets every field.
    std::vector<Vesku::Network::AlertRequest> requests;
    Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& r) { requests.push_back(r); });
    NetworkAlertBridge::install();
    EXPECT_TRUE(Vesku::Network::raiseAlert(value));
    NetworkAlertBridge::remove();
    Vesku::Network::setAlertHandler(nullptr);
    ASSERT_EQ(requests.size(), 1u);
    const Vesku::Network::AlertRequest& request = requests[0];
    EXPECT_EQ(request.title, "Внимание");
    EXPECT_EQ(request.text, "текст");
    EXPECT_TRUE(request.keep);
    ASSERT_EQ(request.buttons.size(), 2u);
    EXPECT_EQ(request.buttons[0].text, "Применить");
    EXPECT_EQ(request.buttons[0].style, "Red");
    EXPECT_EQ(request.buttons[0].closeAlert, std::optional<bool>(false));
    ASSERT_TRUE(request.buttons[0].action);
    request.buttons[0].action();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(request.buttons[1].tag, -66);
    EXPECT_FALSE(request.buttons[1].action);
    EXPECT_FALSE(request.buttons[1].closeAlert.has_value());
    ASSERT_TRUE(request.onClose);
    request.onClose();
    EXPECT_EQ(closed, 1);

    VeskuServer::destroyInstance();
}

// The out-of-item tile the player model asks for: the used-up item's cell,
// the text column (heading on top, the name in its quality's colour, the
// stock line lowest) and "Купить", which opens the shop on the item.
TEST_F(MainWindowHooksTest, TheOutOfItemTileShowsTheItemsCellTextsAndShopButton)
{
    World& world = World::instance();
    const std::string longTitle(400, 'w');
    AmfLongMap<ItemTpl> tpls;
    for (int32_t id : {7, 8}) {
        core::Amf t = core::Amf::makeArray();
        t["id"] = core::Amf(id);
        t["title"] = id == 7 ? std::string("Трава") : longTitle;
        t["quality"] = core::Amf(3);
        tpls[id] = ItemTpl::fromAmf(t);
    }
    world.setItemTpls(std::move(tpls));
    AmfLongMap<Quality> qualities;
    core::Amf q = core::Amf::makeArray();
    q["id"] = core::Amf(3);
    q["color"] = std::string("#00ff00");
    qualities[3] = Quality::fromAmf(q);
    world.setQualities(std::move(qualities));
    enterLocation();
    std::vector<int32_t> offers;
    MainWindowRequests::setStoreOfferHandler([&](int32_t tplId) { offers.push_back(tplId); });
    NotificationTileColumn* column = MainWindowHooks::tileColumn();
    ASSERT_TRUE(column);

    struct Case {
        bool belt, stock;
        const char* heading;
    };
    const Case cases[] = {{true, true, "Закончился предмет:"},
                          {true, false, "Закончился предмет:"},
                          {false, true, "Закончился предмет, настроенный на автоиспользование:"},
                          {false, false, "Закончился предмет, настроенный на автоиспользование:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + (c.stock ? " stock" : ""));
        ItemData item;
        item.setItemTplId(7);
        NotificationRequests::Tile tile;
        tile.kind = "outOfItem";
        tile.key = 7;
        tile.item = std::make_shared<const ItemData>(item);
        tile.beltItem = c.belt;
        tile.stock = c.stock;
        NotificationRequests::add(tile);
        frame();
        auto frameWidget = std::dynamic_pointer_cast<Modules::Notifications::OutForItem::ItemFrame>(
            column->findWidget("outOfItem", 7));
        ASSERT_TRUE(frameWidget);
        EXPECT_EQ(frameWidget->getTag(), 7);
        const auto& row = frameWidget->getContentFrame()->getChildren();
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0], frameWidget->getItemCell());
        EXPECT_EQ(frameWidget->getItemCell()->getItemTplId(), 7);
        EXPECT_EQ(row[1], frameWidget->getTextColumn());
        EXPECT_EQ(row[2], frameWidget->getBuyButton());
        EXPECT_EQ(frameWidget->getHeadingLabel()->getText(), c.heading);
        EXPECT_EQ(frameWidget->getNameLabel()->getText(), "\"Трава\"");
        const cocos2d::ccColor3B green = frameWidget->getNameLabel()->getColor();
        EXPECT_EQ(std::vector<int>({green.r, green.g, green.b}), std::vector<int>({0, 255, 0}));
        ASSERT_EQ(bool(frameWidget->getStockLabel()), c.stock);
        const auto& lines = frameWidget->getTextColumn()->getChildren();
        ASSERT_EQ(lines.size(), c.stock ? 3u : 2u);
        EXPECT_EQ(lines.back(), frameWidget->getHeadingLabel());
        // The first child stacks lowest: the heading shows on top.
        const auto top = [](GUIWidget& w) { return w.convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f)).y; };
        EXPECT_GT(top(*frameWidget->getHeadingLabel()), top(*frameWidget->getNameLabel()));
        if (c.stock) {
            EXPECT_EQ(lines.front(), frameWidget->getStockLabel());
            EXPECT_EQ(frameWidget->getStockLabel()->getText(), "У вас есть запас в комнате в таверне.");
            const cocos2d::ccColor3B stock = frameWidget->getStockLabel()->getColor();
            EXPECT_EQ(std::vector<int>({stock.r, stock.g, stock.b}), std::vector<int>({0, 170, 119}));
            EXPECT_GT(top(*frameWidget->getNameLabel()), top(*frameWidget->getStockLabel()));
        }
        // The heading wraps inside the column.
        EXPECT_LE(frameWidget->getHeadingLabel()->getWidth(), frameWidget->getTextColumn()->getInnerWidth());
        click(*frameWidget->getBuyButton());
        EXPECT_EQ(offers, std::vector<int32_t>{7});
        offers.clear();
        NotificationRequests::remove("outOfItem", 7);
    }

    // A long name stays on one line, wider than the column.
    ItemData item;
    item.setItemTplId(8);
    auto tile = Modules::Notifications::OutForItem::ItemFrame::create(item, true, true);
    EXPECT_GT(tile->getNameLabel()->getWidth(), tile->getTextColumn()->getInnerWidth());
    EXPECT_EQ(tile->getNameLabel()->getHeight(), tile->getStockLabel()->getHeight());
    EXPECT_EQ(tile->getNameLabel()->getText(), "\"" + longTitle + "\"");
    EXPECT_LE(tile->getHeadingLabel()->getWidth(), tile->getTextColumn()->getInnerWidth());
    world.setItemTpls({});
    world.setQualities({});
}

// "Заново войти в игру" of the relogin dialog resets the session for new game
// data and raises the main window's leave action -151: a client a launcher
// started for one account ("--game_domain=" and "--user=") ends, any other
// returns to the login screen.
TEST_F(MainWindowHooksTest, TheReloginButtonGoesThroughTheLeaveAction)
{
    struct Resets : EventListener {
        Resets() { Model::instance()->addListener(Evt::Reset, this); }
        ~Resets() override { unsubscribeAll(); }
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            reasons.push_back(getAnyValue<std::string>(p, "reason", "<none>"));
        }
        std::vector<std::string> reasons;
    };
    LocalSettings::setCrossShardHost("127.0.0.1:1");
    World& world = World::instance();
    for (bool launcher : {true, false}) {
        SCOPED_TRACE(launcher);
        commandLineGameDomain = launcher ? "127.0.0.1:1" : "";
        commandLineUser = launcher ? "1001" : "";
        ShellState::running = true;
        enterLocation();
        Resets resets;
        ConnectionKeeper* keeper = world.connectionKeeper();
        ASSERT_TRUE(keeper);
        keeper->showRelogin();
        const std::shared_ptr<GUIAlert> alert = gui->getAlert();
        ASSERT_TRUE(alert && alert->isOpen());
        ASSERT_TRUE(testsupport::labelTreeHas(*alert, "Заново"));
        const auto& buttons = alert->getButtonsFrame()->getChildren();
        ASSERT_EQ(buttons.size(), 2u);
        click(*std::dynamic_pointer_cast<GUIWidget>(buttons.front()));
        // The button acts at the next frame's step of the main thread.
        Vesku::Thread::Dispatcher::instance().runPending();
        frames(10);
        EXPECT_EQ(resets.reasons, std::vector<std::string>{"newLoginAndNewData"});
        // The dialog has closed (another screen's late error may show).
        EXPECT_FALSE(alert->isOpen() && testsupport::labelTreeHas(*alert, "Заново"));
        EXPECT_EQ(ShellState::running, !launcher);
        if (launcher) {
            EXPECT_EQ(world.connectionKeeper(), keeper);
            EXPECT_EQ(gui->getState(), MainGUI::StateLocation);
        } else {
            EXPECT_NE(world.connectionKeeper(), keeper);
            EXPECT_EQ(gui->getState(), MainGUI::StateLogin);
        }
    }
    commandLineGameDomain.clear();
    commandLineUser.clear();
    ShellState::running = false;
    VeskuServer::destroyInstance();
    CrossShard::instance().reset();
}

} // namespace main_window_hooks_test

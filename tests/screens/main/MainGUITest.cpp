#include "app/Locale.h"
#include "core/EventListener.h"
#include "fight/model/FightModel.h"
#include "gui/windows/MessageWindow.h"
#include "core/Model.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/tooltips/GUIAltManager.h"
#include "fight/GUIBotPanel.h"
#include "fight/GUIFightWidgets.h"
#include "location/GUIAreaLinks.h"
#include "data/World.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIAlert.h"
#include "core/AlertRequest.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/LoadFrame.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUILoaderTimer.h"
#include "screens/main/GUIRenameWindow.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

struct ScreenStates : EventListener {
    ScreenStates() { Model::instance()->addListener(Evt::ScreenState, this); }
    ~ScreenStates() override { Model::instance()->removeListener(Evt::ScreenState, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        seen.push_back(getAnyValue<MainGUI::State>(p, "state", MainGUI::StateTearDown));
    }
    std::vector<MainGUI::State> seen;
};

class MainGUITest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CACHE_HOME");
        oldCache_ = old ? old : "";
        hadCache_ = old != nullptr;
        setLanguageArgument("ru");
        // The cross-shard list is made locally: nothing leaves the machine.
        oldDomain_ = commandLineGameDomain;
        commandLineGameDomain = "127.0.0.1";
        CrossShard::instance().reset();
        GuiTestScreen::SetUp();
        // After the GL context: only this program's files go to the folder.
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        // A screen as World makes it: no holder until the first state.
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(1000, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        VeskuServer::instance().serverTime = 1000.0;
    }
    void TearDown() override
    {
        GuiTestScreen::TearDown();
        commandLineGameDomain = oldDomain_;
        CrossShard::instance().reset();
        setLanguageArgument("");
        if (hadCache_)
            setenv("XDG_CACHE_HOME", oldCache_.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }
    void settle(int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
            Model::instance()->dispatchQueuedEvents();
        }
    }
    bool isChild(const GUIWidgetPtr& w) const
    {
        const auto& c = gui->getChildren();
        return w && std::find(c.begin(), c.end(), w) != c.end();
    }
    testsupport::TempDir cache_;
    std::string oldCache_;
    bool hadCache_ = false;
    std::string oldDomain_;
};

TEST_F(MainGUITest, ListensToTheFightModelAcrossItsResets)
{
    FightModel& fight = FightModel::instance();
    EXPECT_TRUE(fight.hasListener(Evt::FightNotification, gui.get()));
    fight.inFight = true;
    fight.reset();
    EXPECT_FALSE(fight.inFight);
    EXPECT_TRUE(fight.hasListener(Evt::FightNotification, gui.get()));
    // An event without a case of its own reaches the frame harmlessly.
    fight.dispatchEvent(Evt::FightNotification, EventParams{{"type", std::string("fightresults")}});
    auto other = MainGUI::create();
    EXPECT_TRUE(fight.hasListener(Evt::FightNotification, other.get()));
    MainGUI* gone = other.get();
    other.reset();
    EXPECT_FALSE(fight.hasListener(Evt::FightNotification, gone));
}

TEST_F(MainGUITest, StatesBuildTheirScreensAndAnnounceThemOnTheNextFrame)
{
    ScreenStates states;
    EXPECT_EQ(gui->getState(), MainGUI::StateTearDown);
    EXPECT_EQ(gui->getWidgetsHolder(), nullptr);

    gui->setState(MainGUI::StateLoadLogin);
    ASSERT_TRUE(gui->getLoadFrame());
    EXPECT_TRUE(gui->getLoadFrame()->isBeforeLogin());
    EXPECT_TRUE(isChild(gui->getLoadFrame()));
    EXPECT_EQ(gui->getLoadFrame()->getWidth(), 1000);
    EXPECT_TRUE(states.seen.empty()); // queued, not dispatched
    settle(1);
    ASSERT_EQ(states.seen.size(), 1u);
    EXPECT_EQ(states.seen[0], MainGUI::StateLoadLogin);

    // A repeated state rebuilds nothing and sends nothing.
    auto frame1 = gui->getLoadFrame();
    gui->setState(MainGUI::StateLoadLogin);
    settle(1);
    EXPECT_EQ(gui->getLoadFrame(), frame1);
    EXPECT_EQ(states.seen.size(), 1u);

    // The login controller waits for the main cross-shard list.
    gui->setState(MainGUI::StateLogin);
    EXPECT_FALSE(gui->getLoadFrame());
    EXPECT_FALSE(isChild(frame1));
    EXPECT_TRUE(CrossShard::instance().isLoginEnteredBefore());
    settle(2);
    ASSERT_TRUE(gui->getLoginFrame());
    EXPECT_TRUE(isChild(gui->getLoginFrame()));

    gui->setState(MainGUI::StateLoading);
    EXPECT_FALSE(gui->getLoginFrame());
    ASSERT_TRUE(gui->getLoadFrame());
    EXPECT_FALSE(gui->getLoadFrame()->isBeforeLogin());

    gui->setState(MainGUI::StateLocation);
    EXPECT_FALSE(gui->getLoadFrame());
    EXPECT_TRUE(gui->getLoader() && gui->getRenameWindow() && gui->getTooltipManager() && gui->getPopupFrame());
    settle(1);
    const std::vector<MainGUI::State> expected = {MainGUI::StateLoadLogin, MainGUI::StateLogin,
                                                  MainGUI::StateLoading, MainGUI::StateLocation};
    EXPECT_EQ(states.seen, expected);

    // State 0 leaves no holder: alerts show nothing until the next state.
    gui->setState(MainGUI::StateTearDown);
    settle(1);
    EXPECT_EQ(states.seen.size(), 4u);
    EXPECT_EQ(gui->getWidgetsHolder(), nullptr);
    EXPECT_FALSE(gui->getLoader());
    gui->showAlert("t", "x", {}, false, false, {});
    EXPECT_FALSE(gui->getAlert());
    EXPECT_EQ(gui->getChildren().size(), 1u);
}

TEST_F(MainGUITest, SecondLoginEntryAsksForTheListAgainAndShowsTheControllerOnItsArrival)
{
    gui->setState(MainGUI::StateLogin);
    settle(2);
    ASSERT_TRUE(gui->getLoginFrame());
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLogin);
    EXPECT_FALSE(gui->getLoginFrame()); // only once the list is there
    settle(2);
    EXPECT_TRUE(gui->getLoginFrame());
}

TEST_F(MainGUITest, LocationAndFightShareOneScreen)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    auto* holder = gui->getWidgetsHolder();
    ASSERT_TRUE(holder);
    const size_t removers = holder->removerCount();
    const size_t children = gui->getChildren().size();
    auto loader = gui->getLoader();
    auto rename = gui->getRenameWindow();
    rename->openWithData("old", "Переименование", nullptr);
    ASSERT_TRUE(rename->isOpen());
    for (int i = 0; i < 50; ++i) {
        gui->setState(MainGUI::StateFight);
        EXPECT_FALSE(rename->isOpen()); // windows close on entering the fight
        gui->setState(MainGUI::StateLocation);
    }
    EXPECT_EQ(gui->getWidgetsHolder(), holder);
    EXPECT_EQ(holder->removerCount(), removers);
    EXPECT_EQ(gui->getChildren().size(), children);
    EXPECT_EQ(gui->getLoader(), loader);
    EXPECT_EQ(gui->getRenameWindow(), rename);
    // Leaving the game screen for another state starts from an empty one.
    gui->setState(MainGUI::StateLoading);
    EXPECT_FALSE(gui->getLoader());
    EXPECT_FALSE(isChild(loader));
}

TEST_F(MainGUITest, MessageWindowHangsFromTheTopOfTheGameScreen)
{
    Gui::Message::MessageDef def;
    def.title = "Вопрос";
    def.yesText = "Да";
    def.noText = "Нет";
    int answers = 0;
    def.onYes = [&answers] { ++answers; };
    // No game screen yet: nothing opens.
    gui->setState(MainGUI::StateLoading);
    EXPECT_FALSE(gui->openMessageWindow(def));

    gui->setState(MainGUI::StateLocation);
    const auto& window = gui->openMessageWindow(def);
    ASSERT_TRUE(window);
    EXPECT_EQ(window, gui->getMessageWindow());
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getDef().title, "Вопрос");
    EXPECT_EQ(window->getBottom() + window->getHeight() - 1, gui->getHeight());
    EXPECT_NEAR(window->getLeft() + window->getWidth() / 2, gui->getWidth() / 2, 1);
    ASSERT_TRUE(window->getDef().onYes);
    window->getDef().onYes();
    EXPECT_EQ(answers, 1);
}

TEST_F(MainGUITest, EveryStateButTearDownSavesTheCacheIndex)
{
    auto& cache = ResourceManager::instance().fileCache();
    const std::string index = Engine::Resources::FileCache::indexFilePath();
    for (MainGUI::State s : {MainGUI::StateLoadLogin, MainGUI::StateLogin, MainGUI::StateLoading,
                             MainGUI::StateLocation, MainGUI::StateFight, MainGUI::StateTearDown}) {
        std::remove(index.c_str());
        cache.setDirty();
        gui->setState(s);
        const bool saved = std::ifstream(index).good();
        EXPECT_EQ(saved, s != MainGUI::StateTearDown) << "state " << int(s);
    }
}

TEST_F(MainGUITest, NetworkHooksReachTheAlertAndTheLoaderOfTheLastFrame)
{
    gui->setState(MainGUI::StateLocation);
    int pressed = 0;
    Vesku::Network::AlertRequest request;
    request.title = "Ошибка";
    request.text = "Нет связи";
    request.keep = true;
    request.buttons.push_back({"Повторить", "Green", 5, [&] { ++pressed; }, {}});
    Vesku::Network::openAlert(request);
    ASSERT_TRUE(gui->getAlert());
    EXPECT_TRUE(gui->getAlert()->isOpen());
    EXPECT_TRUE(gui->getAlert()->isKept());
    ASSERT_TRUE(gui->getAlert()->getButtonsFrame());
    EXPECT_EQ(gui->getAlert()->getButtonsFrame()->getChildren().size(), 1u);
    // A kept alert ignores later ones.
    Vesku::Network::AlertRequest later;
    later.title = "Информация";
    later.text = "другое";
    Vesku::Network::openAlert(later);
    EXPECT_TRUE(gui->getAlert()->isKept());

    Vesku::Network::showLoader("Подождите");
    ASSERT_TRUE(gui->getLoader()->isOpen());
    EXPECT_TRUE(gui->getLoader()->isDimmed());
    EXPECT_FALSE(gui->getLoader()->getInterruptButton());
    Vesku::Network::hideLoader();
    EXPECT_FALSE(gui->getLoader()->isOpen());
    // A timed action's overlay: its title, the interrupt button when the
    // player may interrupt it, on top of everything.
    Vesku::Network::showTimedLoader("Рыбалка", true, 1.0e10);
    ASSERT_TRUE(gui->getLoader()->isOpen());
    EXPECT_TRUE(gui->getLoader()->getInterruptButton());
    Vesku::Network::showTimedLoader("Рыбалка", false, 1.0e10);
    EXPECT_FALSE(gui->getLoader()->getInterruptButton());
    // A timed action's request: its title counting down, the interrupt
    // button, on top.
    Vesku::Network::LoaderRequest timed;
    timed.title = "Ремонт";
    timed.userInterrupt = true;
    timed.stayOnTop = true;
    timed.finishTime = 0.0;
    Vesku::Network::showLoader(timed);
    ASSERT_TRUE(gui->getLoader()->isOpen());
    EXPECT_TRUE(gui->getLoader()->isDimmed());
    EXPECT_TRUE(gui->getLoader()->getInterruptButton());
    EXPECT_TRUE(gui->getLoader()->hasFlag(WidgetFlag::StayOnTop));
    Vesku::Network::hideLoader();
    EXPECT_FALSE(gui->getLoader()->isOpen());

    // A destroyed frame takes its handlers with it; a newer frame keeps its own.
    auto newer = MainGUI::create();
    gui.reset();
    World::instance().setMainGui(newer);
    root->removeAllChildren();
    root->addChild(newer, 0.0f);
    newer->setState(MainGUI::StateLocation);
    Vesku::Network::showLoader("");
    EXPECT_TRUE(newer->getLoader()->isOpen());
    gui = newer;
}

TEST_F(MainGUITest, BusyOverlayLayersButtonsAndRunsTheCallbackOnce)
{
    gui->setState(MainGUI::StateLocation);
    auto loader = gui->getLoader();
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->isOpen());

    // Only the gear: no dimming, no armed time-out.
    gui->showLoader("", 0.0, false, [] { FAIL(); }, true);
    EXPECT_TRUE(loader->isOpen());
    EXPECT_FALSE(loader->isDimmed());
    EXPECT_FALSE(loader->getTimer()->isVisible());
    EXPECT_FALSE(loader->getTimer()->isArmed());
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::SeparateLayer));
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::StayOnTop));
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::TouchTransparent));
    EXPECT_EQ(int(loader->getPosition().x) + loader->getWidth() / 2, 500);

    // Interruptible with a deadline: neither its own layer nor on top; one
    // button however often it is shown; replacing runs no callback.
    int first = 0;
    gui->showLoader("Ремонт", 1100.0, true, [&] { ++first; }, true);
    gui->showLoader("Ремонт", 1100.0, true, [&] { ++first; }, true);
    EXPECT_FALSE(loader->hasFlag(WidgetFlag::SeparateLayer));
    EXPECT_FALSE(loader->hasFlag(WidgetFlag::StayOnTop));
    int buttons = 0;
    for (const auto& c : loader->getChildren())
        buttons += std::dynamic_pointer_cast<GUIFrameButton>(c) != nullptr;
    EXPECT_EQ(buttons, 1);
    // The countdown speaks once a second: empty until the first tick.
    settle(2);
    EXPECT_EQ(loader->getTimer()->getCountdownLabel()->getText(), "");
    frames(60);
    EXPECT_EQ(loader->getTimer()->getCountdownLabel()->getText(), "(100 сек.)");
    int second = 0;
    gui->showLoader("Ремонт", 0.0, true, [&] { ++second; }, false);
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::SeparateLayer));
    EXPECT_FALSE(loader->hasFlag(WidgetFlag::TouchTransparent));
    auto button = std::dynamic_pointer_cast<GUIFrameButton>(loader->getInterruptButton());
    ASSERT_TRUE(button);

    // "Прервать": closes the overlay (by name) and runs the callback once,
    // the time-out then finds nothing armed.
    const float cx = button->convertToWorldSpace(cocos2d::CCPoint(button->getWidth() / 2.0f, 4.0f)).x;
    const float cy = button->convertToWorldSpace(cocos2d::CCPoint(button->getWidth() / 2.0f, 4.0f)).y;
    press(cx, cy);
    release(cx, cy);
    settle(3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(loader->isOpen());
    EXPECT_FALSE(loader->getInterruptButton());
    EXPECT_FALSE(loader->getTimer()->isArmed());
    settle(3);
    EXPECT_EQ(second, 1);
}

TEST_F(MainGUITest, BusyOverlayTimesOutOnceWhenLessThanASecondIsLeft)
{
    gui->setState(MainGUI::StateLocation);
    auto loader = gui->getLoader();
    int fired = 0;
    gui->showLoader("Путешествие", 1002.5, false, [&] { ++fired; }, false);
    frames(61);
    EXPECT_EQ(loader->getTimer()->getCountdownLabel()->getText(), "(2 сек.)");
    VeskuServer::instance().serverTime = 1001.7; // 0.8 s left: whole part 0
    frames(70);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(loader->isOpen());
    EXPECT_EQ(loader->getTimer()->getCountdownLabel()->getText(), "(еще чуть-чуть)");
    frames(130);
    EXPECT_EQ(fired, 1);
    // A deadline far beyond any integer still counts down, never wraps.
    gui->showLoader("Путешествие", 1e300, false, [&] { ++fired; }, false);
    settle(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(loader->isOpen());
}

TEST_F(MainGUITest, RenameWindowRefusesAnUnchangedOrEmptyName)
{
    gui->setState(MainGUI::StateLocation);
    auto window = gui->getRenameWindow();
    std::vector<std::string> names;
    window->openWithData("Ладья", "Переименование", [&](const std::string& n) { names.push_back(n); });
    ASSERT_TRUE(window->isOpen());
    ASSERT_TRUE(window->getRenameButton());
    WidgetParam param;
    for (const char* refused : {"Ладья", ""}) {
        window->setEnteredName(refused);
        window->onWidgetAction(window->getRenameButton().get(), 0, Evt::WidgetClick, param);
        EXPECT_TRUE(window->isOpen());
        ASSERT_TRUE(gui->getAlert());
        EXPECT_TRUE(gui->getAlert()->isOpen());
        gui->getAlert()->close();
    }
    EXPECT_TRUE(names.empty());
    window->setEnteredName("Чайка");
    window->onWidgetAction(window->getRenameButton().get(), 0, Evt::WidgetClick, param);
    EXPECT_EQ(names, std::vector<std::string>{"Чайка"});
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(window->getContent());
    // Cancel closes without a call.
    window->openWithData("Чайка", "Переименование", [&](const std::string& n) { names.push_back(n); });
    window->onWidgetAction(window->getCancelButton().get(), 0, Evt::WidgetClick, param);
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(names.size(), 1u);
}

} // namespace

namespace {

TEST_F(MainGUITest, LoginPictureFollowsTheSplashNumber)
{
    const int32_t old = splashNumber;
    splashNumber = 2;
    EXPECT_EQ(MainGUI::loginScreenImagePath(), "static/data/login/screen1.jpg");
    splashNumber = 7; // outside 1..3: no picture, a log line
    EXPECT_EQ(MainGUI::loginScreenImagePath(), "");
    splashNumber = 0; // chosen once
    const std::string chosen = MainGUI::loginScreenImagePath();
    EXPECT_EQ(MainGUI::loginScreenImagePath(), chosen);
    EXPECT_GE(splashNumber, 1);
    EXPECT_LE(splashNumber, 3);
    splashNumber = old;
}

} // namespace

namespace {

TEST_F(MainGUITest, ClickOnTheStartupLoadFrameSkipsTheVideo)
{
    auto& view = cocos2d::GLView::sharedView();
    view.backgroundVideo = cocos2d::CCNode::create();
    gui->setSize(GLContextFixture::kWidth, GLContextFixture::kHeight);
    gui->setState(MainGUI::StateLoadLogin);
    ASSERT_TRUE(gui->getLoadFrame());
    press(20, 20);
    release(20, 20);
    settle(2);
    EXPECT_FALSE(view.backgroundVideo);
    // A second click finds nothing to skip.
    press(20, 20);
    release(20, 20);
    settle(2);
    EXPECT_FALSE(view.backgroundVideo);
}

// The load frame is a login page without controller or title: it keeps the
// size it was made with, and in the loading state a click leaves the start-up
// video alone.
TEST_F(MainGUITest, TheLoadFrameIsAPageWithoutControllerAndSkipsOnlyBeforeLogin)
{
    auto& view = cocos2d::GLView::sharedView();
    gui->setSize(GLContextFixture::kWidth, GLContextFixture::kHeight);
    gui->setState(MainGUI::StateLoading);
    const auto frame = gui->getLoadFrame();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isBeforeLogin());
    const auto* page = dynamic_cast<Modules::Login::Page::PageBase*>(frame.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->frameBase, nullptr);
    EXPECT_EQ(page->title, "");
    gui->setSize(GLContextFixture::kWidth / 2, GLContextFixture::kHeight / 2);
    frame->fitToPageArea();
    EXPECT_EQ(frame->getWidth(), GLContextFixture::kWidth);
    EXPECT_EQ(frame->getHeight(), GLContextFixture::kHeight);
    gui->setSize(GLContextFixture::kWidth, GLContextFixture::kHeight);

    view.backgroundVideo = cocos2d::CCNode::create();
    press(20, 20);
    release(20, 20);
    settle(2);
    EXPECT_TRUE(view.backgroundVideo);
    view.backgroundVideo.reset();
}

} // namespace

namespace {

TEST_F(MainGUITest, FightAndLocationSwitchThePanelsAndTheLoaderRisesAboveTheChat)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    EXPECT_TRUE(gui->getAreaLinks()->isOpen());
    EXPECT_FALSE(gui->getFightWidgets()->isOpen());
    gui->getBotPanel()->open();
    gui->getNearUserPanel()->open();
    gui->setState(MainGUI::StateFight);
    EXPECT_TRUE(gui->getFightWidgets()->isOpen());
    EXPECT_FALSE(gui->getBotPanel()->isOpen());
    EXPECT_FALSE(gui->getNearUserPanel()->isOpen());
    EXPECT_FALSE(gui->getAreaLinks()->isOpen());
    gui->setState(MainGUI::StateLocation);
    EXPECT_FALSE(gui->getFightWidgets()->isOpen());
    EXPECT_TRUE(gui->getAreaLinks()->isOpen());

    // With the chat panel open (height 300) on 1000 x 800: centred at (500, 550).
    gui->getChatPanel()->setNormalHeight(300);
    gui->getChatPanel()->open();
    gui->getChatPanel()->setStayOnTop(true);
    gui->showLoader("", 0.0, false, {}, false);
    auto loader = gui->getLoader();
    EXPECT_EQ(int(loader->getPosition().x) + loader->getWidth() / 2, 500);
    EXPECT_EQ(int(loader->getPosition().y) + loader->getHeight() / 2, 550);
    EXPECT_FALSE(gui->getChatPanel()->hasFlag(WidgetFlag::StayOnTop));
}

} // namespace

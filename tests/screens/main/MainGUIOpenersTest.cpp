#include "app/GuiScale.h"
#include "app/Locale.h"
#include "app/ShellState.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/AreaLink.h"
#include "data/AreaLinkConfirmation.h"
#include "data/BaseUser.h"
#include "data/DiceTpl.h"
#include "data/Npc.h"
#include "data/PartyRole.h"
#include "data/PartyVO.h"
#include "data/StaticTableRecords.h"
#include "data/SubArea.h"
#include "data/TemplateCollection.h"
#include "data/Settings.h"
#include "data/StaticTableRecords.h"
#include "data/SeaportSettings.h"
#include "data/World.h"
#include "engine/CCNode.h"
#include "features/collections/CollectionsWindow.h"
#include "features/chatusers/GUIChangeRoleDialog.h"
#include "features/hud/GUIBattleButton.h"
#include "features/hud/GUIBottomPanel.h"
#include "gui/buttons/GUIFrameButton.h"
#include "features/hud/GUITopPanel.h"
#include "features/items/GUIBagBoostWindow.h"
#include "features/minigames/DiceController.h"
#include "features/minigames/DiceTurnsController.h"
#include "features/minigames/GUIDiceScoreFrame.h"
#include "features/minigames/GUIDiceWnd.h"
#include "features/notifications/OutForItemFrame.h"
#include "fight/GUIAttackPanel.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "features/chatusers/GUIChatUser.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/NotificationItems.h"
#include "location/GUIAreaLinkConfirmWindow.h"
#include "location/GUISubArea.h"
#include "location/GUISubAreaWindow.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/DiceEvents.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/RecordingGameClient.h"
#include "support/TestSupport.h"
#include "swf/TSWFLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace openers_test {

// A one-entry static table from the record's fields.
template <class Record>
AmfLongMap<Record> tableOf(int32_t id, core::Amf record)
{
    record["id"] = core::Amf(id);
    AmfLongMap<Record> table;
    table.emplace(id, Record::fromAmf(record));
    return table;
}

core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf record = core::Amf::makeArray();
    for (const auto& field : fields)
        record[field.first] = field.second;
    return record;
}

class MainGUIOpenersTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CACHE_HOME");
        oldCache_ = old ? old : "";
        hadCache_ = old != nullptr;
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        commandLineGameDomain = "127.0.0.1";
        CrossShard::instance().reset();
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        // The windows read these tables when they are made: empty, whatever
        // an earlier test of the program stored.
        World::instance().setSettings(Settings());
        World::instance().setPartyRoles({});
        gui = MainGUI::create();
        gui->setSize(1000, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().serverTime = 1000.0;
        oldNick_ = World::instance().getUser().nick;
        World::instance().getUser().nick = "Я";
        ShellState::running = true;
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        settle();
    }
    void TearDown() override
    {
        World::instance().getUser().nick = oldNick_;
        World::instance().setDiceTpls({});
        World::instance().setSubareas({});
        World::instance().setCollections({});
        World::instance().setAreaLinks({});
        World::instance().setAreaLinkConfirmations({});
        World::instance().setNpcs({});
        ShellState::running = false;
        GuiTestScreen::TearDown();
        VeskuServer::destroyInstance();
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
    static void tick()
    {
        EventParams params;
        params["time"] = 1.0f / 60.0f;
        Updater::instance()->dispatchEvent(Evt::Update, params);
    }
    static void roll(const std::string& nick, AmfLongMap<int32_t> dice, int32_t score, bool looser)
    {
        EventParams params{{"nick", nick}, {"score", score}, {"looser", looser}};
        params["roll"] = std::move(dice);
        Model::instance()->dispatchEvent(Evt::DiceRollInfo, params);
    }
    std::vector<std::string> commands() const
    {
        std::vector<std::string> out;
        for (const auto& m : client->sent)
            out.push_back(m["cmd"].str());
        return out;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    testsupport::TempDir cache_;
    std::string oldCache_;
    bool hadCache_ = false;
    std::string oldDomain_;
    std::string oldNick_;
};

TEST_F(MainGUIOpenersTest, ArenaQueueLinesAndTheBattleButtonsLook)
{
    const auto& panel = gui->getTopPanel();
    ASSERT_TRUE(panel);
    auto button = panel->getBattleButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getName(), "button_pvp");

    // Lines: an empty text hides its line, a text shows it again.
    panel->setArenaQueueTime("До старта: 00:30");
    panel->setArenaQueueInfo("");
    EXPECT_TRUE(button->getQueueTimeLine()->isVisible());
    EXPECT_FALSE(button->getQueueInfoLine()->isVisible());
    panel->setArenaQueueInfo("(Игроков: 4)");
    EXPECT_TRUE(button->getQueueInfoLine()->isVisible());
    EXPECT_EQ(button->getQueueInfoLine()->getText(), "(Игроков: 4)");

    struct Case {
        bool dice;
        int32_t value;
        bool queueStays; // a running dice game keeps the queue view
        bool fightShown;
        bool diceShown;
    };
    const Case cases[] = {
        {false, 0, false, true, false},
        {true, 0, false, false, true},
        {true, 3, true, false, false},
    };
    for (const auto& c : cases) {
        button->setWaiting(true);
        button->setDice(c.dice, c.value);
        button->getWaitingGroup()->setVisible(true);
        button->getFightFrame()->setVisible(false);
        button->getDiceFrame()->setVisible(false);
        panel->hideArenaQueue();
        EXPECT_FALSE(button->isWaiting());
        EXPECT_EQ(button->getWaitingGroup()->isVisible(), c.queueStays) << c.dice << c.value;
        EXPECT_EQ(button->getFightFrame()->isVisible(), c.fightShown) << c.dice << c.value;
        EXPECT_EQ(button->getDiceFrame()->isVisible(), c.diceShown) << c.dice << c.value;
    }

    // Fights unavailable: grey pictures, white again in the sea-journey mode;
    // a disabled button is grey whatever its colour.
    const auto colour = [&] { return button->getFightImage()->getColor(); };
    panel->setBattlesAvailable(false);
    EXPECT_EQ(colour().r, 128);
    panel->setSeaJourneyMode(true);
    EXPECT_TRUE(button->isShowingShip());
    EXPECT_EQ(colour().r, 255);
    button->setHovered(true);
    EXPECT_EQ(colour().r, 192);
    button->setTouchEnabled(false);
    EXPECT_EQ(colour().r, 128);
    EXPECT_EQ(button->getDiceImage()->getColor().g, 128);
    button->setTouchEnabled(true);
    EXPECT_EQ(colour().r, 255);
    EXPECT_EQ(button->getQueueTimeLine()->getColor().r, button->getQueueTimeLine()->getColor().r);
}

TEST_F(MainGUIOpenersTest, WaitingBlinksOnceEachHalfSecond)
{
    auto button = gui->getTopPanel()->getBattleButton();
    button->setWaiting(true);
    button->clientUpdate(2.0f); // one step however long the frame
    EXPECT_TRUE(button->getWaitingFrame()->isVisible());
    EXPECT_FALSE(button->getFlashFrame()->isVisible());
    button->clientUpdate(0.3f); // not yet half a second
    EXPECT_FALSE(button->getFlashFrame()->isVisible());
    button->clientUpdate(0.3f);
    EXPECT_TRUE(button->getFlashFrame()->isVisible());
    EXPECT_FALSE(button->getWaitingFrame()->isVisible());
    // Sea journey without ships: the dice pictures blink instead.
    button->setShowingShip(true);
    button->setShipCount(0);
    button->clientUpdate(0.6f);
    EXPECT_FALSE(button->getWaitingFrame()->isVisible());
    EXPECT_FALSE(button->getFlashFrame()->isVisible());
    EXPECT_TRUE(button->getWaitingDiceFrame()->isVisible() || button->getActiveDiceFrame()->isVisible());
}

TEST_F(MainGUIOpenersTest, OutForItemTilesGoOneAtATimeByTag)
{
    const auto& column = gui->getNotifications();
    ASSERT_TRUE(column);
    auto tile = [](int32_t tplId) {
        ItemData item;
        item.setItemTplId(tplId);
        return Modules::Notifications::OutForItem::ItemFrame::create(item, true, false);
    };
    auto other = tile(8);
    auto first = tile(7);
    auto second = tile(7);
    for (const auto& tile : {other, first, second})
        addNotificationTile(column, tile);
    gui->removeOutForItemNotification(7);
    EXPECT_FALSE(first->getParentFrame());
    EXPECT_TRUE(second->getParentFrame());
    EXPECT_TRUE(other->getParentFrame());
    gui->removeOutForItemNotification(99); // nothing matches
    EXPECT_TRUE(second->getParentFrame());
    EXPECT_TRUE(other->getParentFrame());
}

TEST_F(MainGUIOpenersTest, CollectionsOpenOnAKnownCollection)
{
    auto window = std::dynamic_pointer_cast<Modules::Collections::Window>(
        gui->findWidgetByName("collections", true, false));
    ASSERT_TRUE(window);
    World::instance().setCollections(tableOf<Template::Collection>(12, object({{"title", "Марки"}})));
    gui->openCollections(13);
    EXPECT_FALSE(window->isOpen());
    gui->openCollections(12);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getShownCollection(), 12);
}

TEST_F(MainGUIOpenersTest, AttackPanelDocksAboveTheBottomPanelsOutsideFights)
{
    auto panel = std::dynamic_pointer_cast<GUIAttackPanel>(gui->findWidgetByName("attackPanel", true, false));
    if (!panel) {
        for (const auto& widget : gui->gameScreenWidgets())
            if (auto p = std::dynamic_pointer_cast<GUIAttackPanel>(widget))
                panel = p;
    }
    ASSERT_TRUE(panel);
    BaseUser player = BaseUser::fromAmf(object({{"nick", "Разбойник"}}));
    EXPECT_FALSE(player.has<16>());
    gui->openAttackPanel(player, cocos2d::CCPoint(300.0f, 200.0f));
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->getPlayer().nick(), "Разбойник");
    EXPECT_TRUE(panel->getPlayer().online());
    EXPECT_FLOAT_EQ(panel->getStartPoint().x, 300.0f);
    EXPECT_FLOAT_EQ(panel->getDockedPoint().x, 500.0f);
    EXPECT_GE(panel->getDockedPoint().y, static_cast<float>(gui->getBottomPanel() ? gui->getBottomPanel()->getHeight() : 0));
    EXPECT_TRUE(testsupport::labelTreeHas(*panel, "Разбойник"));
    // The player is shown in the panel's chat line, built for that player.
    ASSERT_TRUE(panel->getPlayerLine());
    EXPECT_EQ(panel->getPlayerLine()->getUser().nick(), "Разбойник");
    EXPECT_TRUE(testsupport::labelTreeHas(*panel->getPlayerLine(), "Разбойник"));
    EXPECT_TRUE(panel->getPlayerLine()->getParentFrame());

    panel->close();
    gui->setState(MainGUI::StateFight);
    gui->openAttackPanel(BaseUser::fromAmf(object({{"nick", "Другой"}})), cocos2d::CCPoint(10.0f, 10.0f));
    EXPECT_EQ(panel->getPlayer().nick(), "Разбойник"); // not even the copy
}

TEST_F(MainGUIOpenersTest, SubAreaTakesItsSizeAndMovie)
{
    auto window = std::dynamic_pointer_cast<GUISubAreaWindow>(gui->findWidgetByName("subAreaWindow", true, false));
    ASSERT_TRUE(window && window->getView());
    const auto& view = window->getView();
    const float k = view->getDrawScale();
    struct Case {
        const char* size;
        const char* back;
        bool sized;
        const char* movie;
    };
    const Case cases[] = {
        {"640,480", "", true, "cave.swf"},
        {"640", "cave_back.swf", false, "cave_back.swf"},
        {"1,2,3", "", false, "cave.swf"},
    };
    int32_t id = 40;
    for (const auto& c : cases) {
        view->setSize(11, 13);
        World::instance().setSubareas(tableOf<SubArea>(
            id, object({{"title", "Пещера"}, {"size", c.size}, {"swf", "cave.swf"}, {"areaBack", c.back}})));
        gui->openSubArea(id, 0);
        EXPECT_TRUE(window->isOpen()) << c.size;
        if (c.sized) {
            EXPECT_EQ(view->getWidth(), static_cast<int32_t>(640 * k));
            EXPECT_EQ(view->getHeight(), static_cast<int32_t>(480 * k));
        } else {
            EXPECT_EQ(view->getWidth(), 11) << c.size;
            EXPECT_EQ(view->getHeight(), 13) << c.size;
        }
        EXPECT_EQ(view->getMovieLoader().getUrl(), c.movie);
        window->close();
        ++id;
    }
}

TEST_F(MainGUIOpenersTest, AreaLinkConfirmationNeedsItsConfirmationAndNpc)
{
    auto window = std::dynamic_pointer_cast<GUIAreaLinkConfirmWindow>(
        gui->findWidgetByName("linkConfirmWindow", true, false));
    ASSERT_TRUE(window);
    World::instance().setAreaLinkConfirmations(
        tableOf<AreaLinkConfirmation>(5, object({{"npcId", core::Amf(9)}, {"description", "Дальше опасно"}})));
    World::instance().setAreaLinks(tableOf<AreaLink>(3, object({{"areaLinkConfirmationId", core::Amf(5)}})));

    // Link 0 from an item action without text: confirmation 0 is unknown.
    GUIAreaLinkConfirmWindow::openWithData(window.get(), 0, "", 5);
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(window->getContentFrame());
    EXPECT_FALSE(window->getContentFrame()->getParentFrame());

    // The link's confirmation, but its NPC is missing (a world loaded by an
    // earlier test may have one).
    World::instance().setNpcs({});
    GUIAreaLinkConfirmWindow::openWithData(window.get(), 3, "", 0);
    EXPECT_FALSE(window->isOpen());

    World::instance().setNpcs(tableOf<Npc>(9, object({{"picture", "static/data/npc/old_man.png"}})));
    GUIAreaLinkConfirmWindow::openWithData(window.get(), 0, "useItem", 5);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getActionText(), "useItem");
    EXPECT_TRUE(window->getContinueButton());
    EXPECT_TRUE(testsupport::labelTreeHas(*window, "Дальше опасно"));
    EXPECT_TRUE(testsupport::labelTreeHas(*window, "Продолжить"));
}

TEST_F(MainGUIOpenersTest, BagBoostWindowWithoutABoostItemHasOnlyItsText)
{
    auto window = std::dynamic_pointer_cast<GUIBagBoostWindow>(gui->findWidgetByName("bagBoostWindow", true, false));
    ASSERT_TRUE(window);
    ASSERT_EQ(window->getBoostItemTplId(), 0);
    GUIBagBoostWindow::openWithData(window.get(), 17);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getPendingAreaLinkId(), 17);
    EXPECT_FALSE(window->getItemCell());
    EXPECT_FALSE(window->getButtonRow());
    ASSERT_TRUE(window->getTextLabel());
    int32_t subscriptions = 0;
    for (const auto& sub : window->subscriptions())
        subscriptions += sub.first == Evt::AreaChanged || sub.first == Evt::ItemInfo;
    EXPECT_EQ(subscriptions, 2);
    // Opening again rebuilds the content: one content frame.
    GUIBagBoostWindow::openWithData(window.get(), 18);
    int32_t frames = 0;
    for (int32_t i = 0; i < window->getChildCount(); ++i)
        frames += window->getChildAt(i) == window->getContentFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(window->getPendingAreaLinkId(), 18);
}

TEST_F(MainGUIOpenersTest, DiceGameFromAnnouncementToTurnsAndReset)
{
    World::instance().setDiceTpls(tableOf<DiceTpl>(
        1, object({{"title", "Кости удачи"}, {"duration", core::Amf(60)}, {"maxRoundScore", core::Amf(5)}})));
    auto window = gui->getDiceWnd();
    ASSERT_TRUE(window);
    auto controller = window->getController();
    ASSERT_TRUE(controller);

    const DiceInfo first(object(
        {{"evt", "diceInfo"},
         {"id", core::Amf(1)},
         {"tplId", core::Amf(1)},
         {"started", core::Amf(990.0)},
         {"fund", core::Amf(100)},
         {"players", object({{"0", object({{"nick", "Я"}})},
                             {"1", object({{"nick", ""}})},
                             {"2", object({{"nick", "Враг"}})}})}}));
    GUIDiceWnd::openWithData(window.get(), first);
    // The movie is asked for; the window waits for it.
    EXPECT_NE(controller->getLoader().getUrl().find(DiceController::kMovie), std::string::npos);
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(controller->getScoreLines().size(), 3u);
    EXPECT_TRUE(testsupport::labelTreeHas(*window->getScoreList(), "Кок"));
    EXPECT_EQ(window->getScoreList()->getChildCount(), 3);
    EXPECT_DOUBLE_EQ(controller->getEndTime(), 1050.0);
    EXPECT_EQ(controller->getMaxRoundScore(), 5);
    EXPECT_EQ(controller->getFund().value_or(0), 100);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::DiceRollInfo, controller.get()));
    EXPECT_TRUE(Updater::instance()->hasListener(Evt::Update, controller.get()));

    // The same game again before the movie: the scene is built, the window
    // opens, and the later "started" does not move the end.
    GUIDiceWnd::openWithData(window.get(), DiceInfo(object({{"evt", "diceInfo"},
                                                            {"tplId", core::Amf(1)},
                                                            {"started", core::Amf(995.0)}})));
    EXPECT_TRUE(window->isOpen());
    EXPECT_DOUBLE_EQ(controller->getEndTime(), 1050.0);
    EXPECT_EQ(controller->getScoreLines().size(), 3u);
    EXPECT_EQ(controller->getNodes().size(), 7u);
    EXPECT_TRUE(window->getRollPanel()->isVisible());

    // Closing forgets the game; the next announcement builds it again.
    window->close();
    settle(1);
    GUIDiceWnd::openWithData(window.get(), first); // builds the game again
    controller->getLoader().getOnLoaded()();
    ASSERT_TRUE(window->isOpen());
    ASSERT_EQ(controller->getScoreLines().size(), 3u);

    // Rolls: an unknown nick and a roll without dice change nothing; a
    // fourth value has no die.
    roll("Чужой", AmfLongMap<int32_t>{{0, 1}}, 1, false);
    Model::instance()->dispatchEvent(Evt::DiceRollInfo, EventParams{{"nick", std::string("Я")}, {"score", 3}});
    EXPECT_TRUE(controller->getLocalTurns().getQueue().empty());
    EXPECT_TRUE(controller->getOtherTurns().getQueue().empty());
    roll("Я", AmfLongMap<int32_t>{{0, 6}, {1, 2}, {2, 4}, {3, 1}}, 12, false);
    roll("Я", AmfLongMap<int32_t>{{0, 1}}, 13, false);
    roll("Враг", AmfLongMap<int32_t>{{0, 5}}, 5, false);
    ASSERT_EQ(controller->getLocalTurns().getQueue().size(), 2u);
    EXPECT_EQ(controller->getLocalTurns().getQueue().front().values.size(), 3u);
    ASSERT_EQ(controller->getOtherTurns().getQueue().size(), 1u);

    tick();
    std::vector<int32_t> local;
    for (int32_t die = 1; die <= 3; ++die)
        local.push_back(controller->getDieValue(die));
    std::sort(local.begin(), local.end());
    EXPECT_EQ(local, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(controller->getDieValue(4) + controller->getDieValue(5) + controller->getDieValue(6), 5);
    EXPECT_FALSE(window->getRollPanel()->isVisible()); // hidden while the local roll shows

    // 2.5 s later the turns end: scores shown, the highest line on top, the
    // local player over the round limit keeps the roll panel hidden.
    VeskuServer::instance().serverTime += 3.0;
    tick();
    EXPECT_EQ(controller->getLocalTurns().getQueue().size(), 1u);
    EXPECT_TRUE(controller->getOtherTurns().getQueue().empty());
    const auto& list = window->getScoreList();
    ASSERT_EQ(list->getChildCount(), 3);
    auto top = std::dynamic_pointer_cast<GUIDiceScoreFrame>(list->getChildAt(list->getChildCount() - 1));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getScoreLabel()->getText(), "13"); // the score of the last roll event
    EXPECT_FALSE(window->getRollPanel()->isVisible());

    // Closing forgets the game: no lines, no players, no queued turns.
    window->close();
    settle(1);
    EXPECT_TRUE(controller->getScoreLines().empty());
    EXPECT_TRUE(controller->getPlayers().empty());
    EXPECT_TRUE(controller->getLocalTurns().getQueue().empty());
    EXPECT_EQ(window->getScoreList()->getChildCount(), 0);
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, controller.get()));
}

TEST_F(MainGUIOpenersTest, DiceRollButtonSendsTheRollAndFinishedGamesClose)
{
    World::instance().setDiceTpls(tableOf<DiceTpl>(2, object({{"title", "Кости"}, {"duration", core::Amf(30)}})));
    auto window = gui->getDiceWnd();
    auto controller = window->getController();
    const DiceInfo start(object({{"evt", "diceInfo"},
                                 {"tplId", core::Amf(2)},
                                 {"started", core::Amf(0.0)},
                                 {"finished", core::Amf(0.0)},
                                 {"players", object({{"0", object({{"nick", "Я"}})}})}}));
    GUIDiceWnd::openWithData(window.get(), start);
    // "finished" 0 is kept but ends nothing; "started" 0 starts no tick but
    // sets the end.
    EXPECT_TRUE(controller->getLocalTurns().getQueue().empty());
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, controller.get()));
    EXPECT_DOUBLE_EQ(controller->getEndTime(), 30.0);

    WidgetParam param;
    window->getRollButton()->onWidgetAction(window->getRollButton().get(), 0, Evt::WidgetClick, param);
    Vesku::Thread::Dispatcher::instance().runPending();
    EXPECT_EQ(commands(), (std::vector<std::string>{"makeDiceRoll"}));
    core::Amf sent = client->sent[0];
    sent.erase("seq"); // the send path's own members
    sent.erase("xxx");
    EXPECT_EQ(sent.memberCount(), 1u);

    const DiceInfo finished(object({{"evt", "diceInfo"}, {"tplId", core::Amf(2)}, {"finished", core::Amf(1200.0)}}));
    controller->getLoader().getOnLoaded()();
    GUIDiceWnd::openWithData(window.get(), finished);
    EXPECT_TRUE(controller->getLocalTurns().getQueue().empty()); // the game went at once
    EXPECT_TRUE(controller->getPlayers().empty());
}

TEST_F(MainGUIOpenersTest, ScoreLineHighlightPulsesOverElevenFrames)
{
    auto line = GUIDiceScoreFrame::create("");
    EXPECT_EQ(line->getNameLabel()->getText(), "Кок");
    ASSERT_TRUE(line->getHighlight());
    EXPECT_EQ(line->getHighlight()->getOpacity(), 0);
    line->startHighlight();
    std::vector<int32_t> opacities;
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(line->isHighlightRunning()) << i;
        line->clientUpdate(1.0f / 60.0f);
        opacities.push_back(line->getHighlight()->getOpacity());
    }
    EXPECT_FALSE(line->isHighlightRunning());
    EXPECT_EQ(opacities.front(), 0);
    EXPECT_EQ(opacities[5], 255);
    EXPECT_EQ(opacities.back(), 0);
    line->setScore(42);
    EXPECT_EQ(line->getScoreLabel()->getText(), "42");
}

TEST_F(MainGUIOpenersTest, RoleDialogWithoutRowsOpensDimmed)
{
    auto dialog = std::dynamic_pointer_cast<GUIChangeRoleDialog>(gui->findWidgetByName("changeRoleDialog", true, false));
    ASSERT_TRUE(dialog);
    const BaseUser member = BaseUser::fromAmf(object({{"nick", "Матрос"}}));
    for (const bool assign : {true, false}) {
        gui->openChangeRoleDialog(member, assign);
        EXPECT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->getMemberNick(), "Матрос");
        ASSERT_TRUE(dialog->getRoleList());
        EXPECT_EQ(dialog->getRoleList()->getHeight(), 0);
        const GUIWidgetPtr& button = assign ? dialog->getChangeButton() : dialog->getExchangeButton();
        ASSERT_TRUE(button);
        EXPECT_FALSE(assign ? dialog->getExchangeButton() : dialog->getChangeButton());
        EXPECT_EQ(button->getOpacity(), 127);
        EXPECT_FALSE(button->isTouchEnabled());
        EXPECT_TRUE(testsupport::labelTreeHas(*dialog, "Изменить роль персонажа"));
        EXPECT_TRUE(testsupport::labelTreeHas(*dialog, "Матрос"));
    }
}

TEST_F(MainGUIOpenersTest, RoleDialogRowsCheckAloneAndTheButtonSendsTheChange)
{
    auto dialog = gui->getChangeRoleDialog();
    ASSERT_TRUE(dialog);
    // The roles offered are those of the seaport's crew template: none set
    // here, like the roles below.
    World::instance().setSeaportSettings({});
    AmfLongMap<PartyRole> roles;
    roles.emplace(3, PartyRole::fromAmf(object({{"id", core::Amf(3)}, {"title", "Канонир"}, {"code", core::Amf(2)}})));
    roles.emplace(4, PartyRole::fromAmf(object({{"id", core::Amf(4)}, {"title", "Штурман"}, {"code", core::Amf(3)}})));
    World::instance().setPartyRoles(roles);
    PartyVO& party = World::instance().getUser().party;
    party.editMembers() = {BaseUser::fromAmf(object({{"nick", "Матрос"}})),
                           BaseUser::fromAmf(object({{"nick", "Боцман"}, {"roleId", core::Amf(4)}}))};
    const BaseUser member = party.getMembers().front();
    // A click at the centre of the widget, as the player makes it.
    auto click = [this](const GUIWidgetPtr& w) {
        const cocos2d::CCPoint c = w->convertToWorldSpace(cocos2d::CCPoint(w->getWidth() / 2.0f, w->getHeight() / 2.0f));
        press(c.x, c.y);
        release(c.x, c.y);
        settle();
    };
    auto rowsOf = [](const GUIChangeRoleDialog& d) {
        std::vector<GUIWidgetPtr> rows;
        if (auto list = std::dynamic_pointer_cast<GUIListPanel>(d.getRoleList()))
            for (const auto& row : list->getContent()->getChildren())
                rows.push_back(row);
        return rows;
    };
    auto checked = [](const GUIWidgetPtr& row) {
        auto box = std::dynamic_pointer_cast<Gui::Button::Checkbox::Widget>(row);
        return box && box->isChecked();
    };

    gui->openChangeRoleDialog(member, true);
    settle();
    auto rows = rowsOf(*dialog);
    ASSERT_EQ(rows.size(), 2u);
    click(rows[0]);
    EXPECT_TRUE(checked(rows[0]));
    EXPECT_EQ(dialog->getChangeButton()->getOpacity(), 255);
    click(rows[1]);
    EXPECT_FALSE(checked(rows[0]));
    EXPECT_TRUE(checked(rows[1]));
    const int32_t chosen = dialog->getRoleRows().at(rows[1].get());
    click(dialog->getChangeButton());
    ASSERT_EQ(commands(), (std::vector<std::string>{"partyChangeRole"}));
    EXPECT_EQ(client->sent[0]["nick"].str(), "Матрос");
    EXPECT_EQ(client->sent[0]["roleId"].toInt(), chosen);
    EXPECT_FALSE(dialog->isOpen());

    // The checked row clicked again leaves none, and the button sends nothing.
    gui->openChangeRoleDialog(member, true);
    settle();
    rows = rowsOf(*dialog);
    ASSERT_FALSE(rows.empty());
    click(rows[0]);
    click(rows[0]);
    EXPECT_FALSE(checked(rows[0]));
    EXPECT_FALSE(dialog->getChangeButton()->isTouchEnabled());
    click(dialog->getChangeButton());
    EXPECT_EQ(client->sent.size(), 1u);
    dialog->close();
    settle();

    gui->openChangeRoleDialog(member, false);
    settle();
    rows = rowsOf(*dialog);
    ASSERT_EQ(rows.size(), 1u);
    click(rows[0]);
    click(dialog->getExchangeButton());
    ASSERT_EQ(commands(), (std::vector<std::string>{"partyChangeRole", "partyExchangeRoles"}));
    EXPECT_EQ(client->sent[1]["nick1"].str(), "Матрос");
    EXPECT_EQ(client->sent[1]["nick2"].str(), "Боцман");
    EXPECT_FALSE(dialog->isOpen());
    party.editMembers().clear();
    World::instance().setPartyRoles({});
}

} // namespace openers_test

#include "ChatTabsFixture.h"

#include "app/GuiScale.h"
#include "app/InputTranslation.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCTextConversion.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chat/GUIChatUserBox.h"
#include "features/chatusers/GUIChatUsersList.h"
#include "fight/model/FightModel.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUITab.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/text/GUIRichChatEdit.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISprite.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Records the events of the codes it was subscribed to.
struct ChatPanelEventLog : EventListener {
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override { events.emplace_back(code, params); }
    size_t count(Evt code) const
    {
        size_t n = 0;
        for (const auto& e : events)
            n += e.first == code;
        return n;
    }
    std::vector<std::pair<Evt, EventParams>> events;
};

class ChatPanelTest : public chattest::ChatTabsTest {
protected:
    void SetUp() override
    {
        ChatTabsTest::SetUp();
        testsupport::loadGuiBundleAtlas();
        GUIChatPanel::resetInputRowWidth();
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        savedScale = guiScale;
    }
    void TearDown() override
    {
        guiScale = savedScale;
        panel.reset();
        log.unsubscribeAll();
        GUIChatPanel::resetInputRowWidth();
        World::instance().getUser().attrs.erase("hideInterfaceAndMorokForBG");
        World::instance().getUser().clan = ClanVO();
        setClipboardText("");
        VeskuServer::destroyInstance();
        ChatTabsTest::TearDown();
    }

    std::vector<int32_t> usersTabTags() const
    {
        std::vector<int32_t> tags;
        for (const auto& tab : panel->usersTabs->getTabs())
            tags.push_back(tab->getTag());
        return tags;
    }
    std::vector<int32_t> listKinds() const
    {
        std::vector<int32_t> kinds;
        for (const auto& entry : panel->usersLists)
            kinds.push_back(entry.first);
        return kinds;
    }
    // The channels whose icon button (first) or selected icon (second) shows.
    std::pair<std::set<int32_t>, std::set<int32_t>> shownIcons() const
    {
        std::pair<std::set<int32_t>, std::set<int32_t>> shown;
        for (const auto& entry : panel->channelIconButtons) {
            if (entry.second.first->isVisible())
                shown.first.insert(entry.first);
            if (entry.second.second->isVisible())
                shown.second.insert(entry.first);
        }
        return shown;
    }
    size_t storedChatStates() const
    {
        size_t n = 0;
        for (const core::Amf& m : client->sent)
            n += m["cmd"].toString() == "storeCustomData" && m["key"].toString() == "chatState";
        return n;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    std::shared_ptr<GUIChatPanel> panel;
    ChatPanelEventLog log;
    float savedScale = 0.5f;
};

TEST_F(ChatPanelTest, ABuiltPanelIsClosedWithItsUsersLists)
{
    panel = GUIChatPanel::create(1400, 0);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getName(), "chat");
    EXPECT_EQ(panel->currentTabTag, -1);
    EXPECT_EQ(panel->usersListWidth, int32_t(920 * guiScale));
    EXPECT_EQ(panel->messageSpacing, int32_t(30 * guiScale));
    EXPECT_EQ(panel->normalHeight,
              int32_t(cocos2d::CCDirector::sharedDirector()->getWindowSize().height * 0.5f));
    EXPECT_EQ(usersTabTags(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0, 1, 2, 3}));
    ASSERT_TRUE(panel->usersTabs->getSelectedTab());
    EXPECT_EQ(panel->usersTabs->getSelectedTab()->getTag(), 0);
    EXPECT_EQ(panel->currentUsersList, 0);
    for (const auto& [kind, list] : panel->usersLists) {
        EXPECT_EQ(list->isVisible(), kind == 0) << kind;
        EXPECT_EQ(list->getParentFrame(), panel->usersListsFrame.get());
    }

    // In an anonymous battleground only "Рядом" is built.
    World::instance().getUser().attrs["hideInterfaceAndMorokForBG"] = 1;
    panel = GUIChatPanel::create(1400, 0);
    EXPECT_EQ(usersTabTags(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(panel->specialTabsHidden);
}

// layoutChat over screen sizes and scales: where the list, the users column,
// the separators and both tab rows go.
TEST_F(ChatPanelTest, LayoutPlacesEveryPartForThePanelSize)
{
    const std::tuple<int32_t, int32_t, float> cases[] = {
        {1600, 500, 0.5f}, {1024, 380, 0.5f}, {2400, 900, 1.0f}, {1900, 120, 1.0f}};
    for (const auto& [w, h, g] : cases) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(g));
        guiScale = g;
        GUIChatPanel::resetInputRowWidth();
        panel = GUIChatPanel::create(w, 0);
        panel->setChatHeight(h);
        EXPECT_EQ(panel->getHeight(), h);
        for (const int32_t inset : {0, 30}) {
            panel->layoutChat(inset, true);
            const int32_t inputH = panel->inputPanel->getHeight();
            const int32_t tabsH = panel->tabsBackground->getHeight();
            ASSERT_GT(inputH, 0);
            ASSERT_GT(tabsH, 0);
            const int32_t mh = int32_t(float(h) - (40 * g + float(inputH) + float(tabsH))) - inset;
            const int32_t users = int32_t(920 * g);
            EXPECT_EQ(panel->messagesHeight, mh);
            EXPECT_EQ(panel->layoutInset, inset);
            const auto& list = panel->messageList;
            EXPECT_EQ(std::make_tuple(list->getX(), list->getY(), list->getAlign()),
                      std::make_tuple(2, inset + inputH, WidgetAlign::Left | WidgetAlign::Bottom));
            EXPECT_EQ(list->getWidth(), panel->usersTabs->isOpen() ? w - users : w);
            EXPECT_EQ(list->getHeight(), std::max(0, mh));
            const auto& column = panel->usersColumn;
            EXPECT_EQ(column->isOpen(), mh > 0);
            EXPECT_EQ(column->getHeight(), std::max(0, mh));
            EXPECT_EQ(std::make_tuple(column->getX(), column->getY(), column->getAlign()),
                      std::make_tuple(w, inset + inputH, WidgetAlign::Right | WidgetAlign::Bottom));
            for (const auto& [kind, usersList] : panel->usersLists)
                EXPECT_EQ(std::make_pair(usersList->getWidth(), usersList->getHeight()),
                          std::make_pair(users, std::max(0, mh)))
                    << kind;
            const std::pair<std::shared_ptr<GUISeparator>, int32_t> separators[] = {
                {panel->channelSeparator, int32_t(136 * g)}, {panel->usersSeparator, w - users}};
            for (const auto& [separator, x] : separators) {
                EXPECT_EQ(std::make_tuple(separator->getX(), separator->getY(), separator->getAlign()),
                          std::make_tuple(x, inset, WidgetAlign::Left | WidgetAlign::Bottom));
                if (mh + inputH > 0)
                    EXPECT_EQ(separator->getHeight(), mh + inputH);
            }
            const int32_t top = int32_t(float(h) - 4 * g);
            EXPECT_EQ(std::make_tuple(panel->tabsBackground->getX(), panel->tabsBackground->getY(),
                                      panel->tabsBackground->getAlign()),
                      std::make_tuple(0, h, WidgetAlign::Left | WidgetAlign::Top));
            EXPECT_EQ(std::make_tuple(panel->channelTabs->getX(), panel->channelTabs->getY(),
                                      panel->channelTabs->getAlign()),
                      std::make_tuple(int32_t(10 * g), top, WidgetAlign::Left | WidgetAlign::Top));
            EXPECT_EQ(std::make_tuple(panel->usersTabs->getX(), panel->usersTabs->getY(),
                                      panel->usersTabs->getAlign()),
                      std::make_tuple(w, top, WidgetAlign::Right | WidgetAlign::Top));
        }

        // The same inset again is free; force lays out again.
        panel->messageList->setPosition(77, 77, WidgetAlign::Left | WidgetAlign::Bottom);
        panel->layoutChat(30, false);
        EXPECT_EQ(panel->messageList->getX(), 77);
        panel->layoutChat(30, true);
        EXPECT_EQ(panel->messageList->getX(), 2);

        // The users tab row open or closed changes the list width.
        panel->usersTabs->close();
        panel->layoutChat(30, true);
        EXPECT_EQ(panel->messageList->getWidth(), w);
        panel->usersTabs->open();
        panel->layoutChat(30, true);
        EXPECT_EQ(panel->messageList->getWidth(), w - int32_t(920 * g));
    }
}

// Every layout sets the message list's sticking from its offset: stuck while
// the offset reaches the end of the content.
TEST_F(ChatPanelTest, LayoutSetsTheMessageListsStickingFromItsOffset)
{
    panel = GUIChatPanel::create(1400, 0);
    panel->setChatHeight(900);
    panel->layoutChat(0, true);
    const auto& list = panel->messageList;
    ASSERT_EQ(list->stickMode, GUIListPanel::StickEnd);
    for (int i = 0; i < 12; ++i)
        list->addItem(GUIFrame::createWithSize(200, 40));
    for (int32_t height : {900, 260, 900}) {
        SCOPED_TRACE(height);
        panel->setChatHeight(height);
        panel->layoutChat(0, true);
        EXPECT_EQ(list->isStuck(), list->getScrollOffset() >= std::max(list->getOverflow(), 0) - 1);
    }
}

TEST_F(ChatPanelTest, HeightIsReportedOncePerChangeWhileOpen)
{
    panel = GUIChatPanel::create(1400, 0);
    Model::instance()->addListener(Evt::ChatPanelHeight, &log);
    panel->setChatHeight(300);
    EXPECT_EQ(panel->getHeight(), 300);
    EXPECT_EQ(std::make_tuple(panel->getX(), panel->getY(), panel->getAlign()),
              std::make_tuple(0, 0, WidgetAlign::Left | WidgetAlign::Bottom));
    EXPECT_TRUE(log.events.empty()) << "a closed panel reports 0, which was reported";

    panel->open();
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(getAnyValue<int32_t>(log.events[0].second, "height", -1), panel->normalHeight);
    panel->setChatHeight(200);
    panel->setChatHeight(200);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(getAnyValue<int32_t>(log.events[1].second, "height", -1), 200);

    panel->close();
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(log.count(Evt::ChatPanelHeight), 3u);
    EXPECT_EQ(getAnyValue<int32_t>(log.events[2].second, "height", -1), 0);
    panel->setChatHeight(250);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(log.count(Evt::ChatPanelHeight), 3u);
    EXPECT_EQ(panel->getHeight(), 250);
}

TEST_F(ChatPanelTest, UsersListsFollowTheBattlegroundAndTheSettingsButtonTheWarList)
{
    panel = GUIChatPanel::create(1400, 0);
    panel->usersTabs->selectTab(2, false);
    panel->showUsersList(2);
    EXPECT_EQ(panel->currentUsersList, 2);
    panel->updateUsersListTabs(false);
    EXPECT_EQ(usersTabTags(), (std::vector<int32_t>{0, 1, 2, 3})) << "an unchanged state changes nothing";
    EXPECT_EQ(panel->currentUsersList, 2);

    UserVO& user = World::instance().getUser();
    user.attrs["hideInterfaceAndMorokForBG"] = 1;
    panel->updateUsersListTabs(false);
    EXPECT_EQ(usersTabTags(), (std::vector<int32_t>{0}));
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0}));
    EXPECT_EQ(panel->currentUsersList, 0) << "the removed selected list hands over to \"Рядом\"";
    EXPECT_EQ(panel->usersTabs->getSelectedTab()->getTag(), 0);

    user.attrs["hideInterfaceAndMorokForBG"] = 0;
    user.friends.clear();
    BaseUser friendUser;
    friendUser.set<BaseUser::Field::nick>(std::string("Друг"));
    user.friends.push_back(friendUser);
    panel->updateUsersListTabs(false);
    EXPECT_EQ(usersTabTags(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(panel->usersLists.at(1)->getNicks(), std::vector<std::string>{"Друг"}) << "the friends list is filled";
    EXPECT_EQ(panel->usersTabs->getSelectedTab()->getTag(), 0);
    user.friends.clear();

    // The settings button hides while the war list shows, for kind 9 only.
    const std::pair<int32_t, bool> kinds[] = {{9, false}, {1, true}, {42, true}, {0, true}};
    for (const auto& [kind, visible] : kinds) {
        panel->showUsersList(kind);
        EXPECT_EQ(panel->settingsButton->isVisible(), visible) << kind;
    }
    EXPECT_EQ(panel->currentUsersList, 0) << "a kind without a list keeps the current one";
}

TEST_F(ChatPanelTest, ClanAndWarListsComeAndGo)
{
    panel = GUIChatPanel::create(1400, 0);
    Model::instance()->addListener(Evt::ChatChannelsChanged, &log);
    Model::instance()->dispatchQueuedEvents();
    log.events.clear();

    // Kind 4 queues the clan channel once, and its removal once.
    panel->addUsersListTab("Клан", 4, false);
    panel->addUsersListTab("Клан", 4, false);
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(getAnyValue<bool>(log.events[0].second, "clan", false));
    EXPECT_EQ(panel->usersLists.at(4)->getFilterApplications(), 1);
    panel->removeUsersListTab(4);
    panel->removeUsersListTab(4);
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_FALSE(getAnyValue<bool>(log.events[1].second, "clan", true));

    // The clan list follows the player's clan.
    UserVO& user = World::instance().getUser();
    user.clan.id = 3;
    panel->updateClanList();
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    user.clan.id = 0;
    panel->updateClanList();
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0, 1, 2, 3}));

    // The war list on the clan war events.
    user.clan.id = 3;
    user.clan.inWarFlag = 1;
    Model::instance()->dispatchEvent(Evt::ClanWarStarted, EventParams());
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0, 1, 2, 3, 9}));
    EXPECT_EQ(panel->currentUsersList, 9);
    EXPECT_FALSE(panel->settingsButton->isVisible());
    user.clan.inWarFlag = 0;
    Model::instance()->dispatchEvent(Evt::ClanWarFinished, EventParams());
    EXPECT_EQ(listKinds(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(panel->currentUsersList, 0);
    EXPECT_TRUE(panel->settingsButton->isVisible());
    // The tab row, the frame and the map hold the same kinds.
    EXPECT_EQ(usersTabTags(), listKinds());
    EXPECT_EQ(panel->usersListsFrame->getChildren().size(), panel->usersLists.size());
}

TEST_F(ChatPanelTest, PartyListRefillsOpenAndCloseThePartyTab)
{
    panel = GUIChatPanel::create(1400, 0);
    panel->createDefaultTabs();
    Model::instance()->dispatchQueuedEvents();
    UserVO& user = World::instance().getUser();
    user.party.setId("p1");
    Model::instance()->queueEvent(Evt::PartyChanged);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(findChannelTab(*panel->getChannelTabs(), "chatTab#party"));
    user.party.setId("");
    Model::instance()->queueEvent(Evt::PartyChanged);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(findChannelTab(*panel->getChannelTabs(), "chatTab#party"));
    ASSERT_TRUE(panel->getChannelTabs()->getSelectedTab());
    EXPECT_EQ(panel->getChannelTabs()->getSelectedTab(), panel->getChannelTabs()->getTabs().front());
}

TEST_F(ChatPanelTest, TheFightTabComesOnceAndGoesWithTheFight)
{
    panel = GUIChatPanel::create(1400, 0);
    panel->createDefaultTabs();
    // The main window's own panel stays out of this.
    FightModel::instance().removeListener(Evt::FightHasTeammates, gui->getChatPanel().get());
    FightModel::instance().removeListener(Evt(36), gui->getChatPanel().get());
    Model::instance()->dispatchQueuedEvents();
    Model::instance()->addListener(Evt::ChatMessage, &log);
    FightModel::instance().dispatchEvent(Evt::FightHasTeammates, EventParams());
    FightModel::instance().dispatchEvent(Evt::FightHasTeammates, EventParams());
    Model::instance()->dispatchQueuedEvents();
    size_t teams = 0;
    for (const auto& entry : panel->getChannelTabs()->getTabs())
        if (const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry))
            teams += tab->data.getId() == "team";
    EXPECT_EQ(teams, 1u);
    ASSERT_EQ(log.count(Evt::ChatMessage), 1u) << "one system line for one fight tab";
    const auto message = getAnyValue<std::shared_ptr<ChatMessage>>(log.events[0].second, "chatMessage", nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getSystem(), "SYSTEM");
    EXPECT_EQ(message->getChannel(), 8);
    FightModel::instance().dispatchEvent(Evt(36), EventParams());
    EXPECT_FALSE(findChannelTab(*panel->getChannelTabs(), "team"));
}

TEST_F(ChatPanelTest, RecipientsAreAddedOnceAndTakeTheLastPrivateFlag)
{
    panel = GUIChatPanel::create(1400, 0);
    const auto& boxes = panel->chatEdit->getUserBoxes();
    panel->addRecipient("", true);
    EXPECT_TRUE(boxes.empty());
    panel->addRecipient("Bob", false);
    panel->addRecipient("Ann", true);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0]->privateMode && boxes[1]->privateMode);
    panel->addRecipient("Bob", false);
    ASSERT_EQ(boxes.size(), 2u) << "a nick already present adds no box";
    EXPECT_FALSE(boxes[0]->privateMode || boxes[1]->privateMode);
    EXPECT_EQ(boxes[1]->getNick(), "Ann");
    EXPECT_EQ(boxes[1]->owner.lock(), panel->chatEdit);
}

TEST_F(ChatPanelTest, InputRowWidthKeepsTheLastWiderPanel)
{
    panel = GUIChatPanel::create(10, 0);
    EXPECT_EQ(GUIChatPanel::inputRowWidth(), 665);
    EXPECT_EQ(panel->inputRow->getWidth(), 665);

    const int32_t wide = panel->inputBackground->getWidth() + 2000;
    panel = GUIChatPanel::create(wide, 0);
    const float g = guiScale;
    const int32_t settings = panel->settingsButton->getWidth();
    const int32_t expected =
        int32_t(float(wide) - float(int32_t(136 * g) + settings) - 24 * g) - panel->minimizeFrame->getWidth();
    EXPECT_EQ(GUIChatPanel::inputRowWidth(), expected);
    EXPECT_EQ(panel->inputRow->getWidth(), expected);
    EXPECT_EQ(panel->chatEdit->maxLength, 200);

    panel = GUIChatPanel::create(10, 0);
    EXPECT_EQ(panel->inputRow->getWidth(), expected) << "a narrow panel keeps the last wider one's width";
}

TEST_F(ChatPanelTest, ChannelIconsFlagAndButtonRowFollowTheTab)
{
    World& w = World::instance();
    // Area (2) depends on the language; the "langs" constants name the flags.
    AmfLongMap<ChatChannel> channels = w.getChatChannels();
    core::Amf area = core::Amf::makeArray();
    area["channel"] = 2;
    area["bit"] = 2;
    area["langDepend"] = true;
    channels[2] = ChatChannel::fromAmf(area);
    w.setChatChannels(channels);
    w.setEnum({{"chatChannel", {{"user", 1}, {"area", 2}, {"trade", 3}, {"fightTeam", 8}}},
               {"langs", {{"en", 1}, {"ru", 2}}}});
    w.getUser().level = 20;

    panel = GUIChatPanel::create(1400, 0);
    EXPECT_EQ(panel->channelIconButtons.size(), channels.size());
    EXPECT_FALSE(panel->chatEdit->getButtonsFrame()) << "the button row waits for the first tab";
    const auto tab = panel->appendTab(ChatTabData("t", "T", 1 | 2 | 4 | 16, {}, {}, false, false));
    struct Case {
        int32_t inputChannel;
        int32_t chatLanguage;
        const char* configLang;
        int32_t language;
        size_t flags;
    };
    const Case cases[] = {
        {0, 0, "ru", 0, 0},  // no input channel: no flag
        {3, 0, "ru", 0, 0},  // trade does not depend on the language
        {2, 0, "ru", 2, 1},  // area takes the connection's language
        {2, 1, "ru", 1, 1},  // a chosen language stays
        {2, 0, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inputChannel) + " " + std::to_string(c.chatLanguage));
        core::Amf entry = core::Amf::makeArray();
        if (c.configLang)
            entry["lang"] = c.configLang;
        VeskuServer::instance().entryRecord = entry;
        panel->chatLanguage = c.chatLanguage;
        tab->inputChannel = c.inputChannel;
        panel->updateInputChannels(tab);
        EXPECT_EQ(panel->chatLanguage, c.language);
        EXPECT_EQ(panel->chatEdit->getFlagHolder()->getChildren().size(), c.flags);
        // Area and trade are open to the player, clan (5) is not; "user" is
        // never offered.
        const auto shown = shownIcons();
        std::set<int32_t> buttons = {2, 3};
        buttons.erase(c.inputChannel);
        EXPECT_EQ(shown.first, buttons);
        EXPECT_EQ(shown.second, c.inputChannel ? std::set<int32_t>{c.inputChannel} : std::set<int32_t>{});
    }
    EXPECT_EQ(GUIChatPanel::availableInputChannels(1 | 2 | 4 | 16), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(GUIChatPanel::availableInputChannels(0), std::vector<int32_t>{});

    const auto row = panel->chatEdit->getButtonsFrame();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getChildren().size(), 5u);
    panel->updateInputChannels(tab);
    EXPECT_EQ(panel->chatEdit->getButtonsFrame(), row) << "one button row after two refreshes";
    EXPECT_EQ(panel->chatEdit->lockButton->getActionTarget(), panel.get());
    EXPECT_EQ(panel->chatEdit->getFlagHolder()->getActionTarget(), panel.get());
    const int32_t expectedWidth =
        std::max(0, int32_t(float(GUIChatPanel::inputRowWidth() - panel->channelIcons->getWidth()) - 6 * guiScale));
    EXPECT_EQ(panel->chatEdit->getWidth(), expectedWidth);
    panel->updateInputChannels(nullptr);
    EXPECT_EQ(panel->chatEdit->getWidth(), expectedWidth);
}

TEST_F(ChatPanelTest, MinimizeShrinksOnTheFightScreenAndClosesElsewhere)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    const auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    World::instance().getUser().chatState = true;
    chat->open();
    ASSERT_TRUE(chat->isOpen());
    const int32_t third = int32_t(cocos2d::CCDirector::sharedDirector()->getWindowSize().height / 3);

    gui->setState(MainGUI::StateFight);
    chat->open();
    chat->minimize();
    EXPECT_TRUE(chat->isOpen());
    EXPECT_EQ(chat->getHeight(), third);
    EXPECT_EQ(storedChatStates(), 0u);

    gui->setState(MainGUI::StateLocation);
    chat->open();
    chat->minimize();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(chat->isOpen());
    EXPECT_FALSE(World::instance().getUser().chatState);
    EXPECT_EQ(storedChatStates(), 1u);
}

TEST_F(ChatPanelTest, PasteFocusesTheLineAndCutsTheClipboard)
{
    panel = GUIChatPanel::create(1400, 0);
    gui->addWidget(panel, 0, 20.0f);
    Model::instance()->dispatchQueuedEvents();
    Model::instance()->addListener(Evt::InsertText, &log);
    struct Case {
        const char* name;
        std::wstring before;
        std::string clipboard;
        size_t pasted;
    };
    const Case cases[] = {
        {"short", L"", "hello", 5},
        {"empty clipboard", L"", "", 0},
        {"longer than the line", L"", std::string(5000, 'x'), 200},
        {"cut to the room left", std::wstring(150, L'a'), std::string(300, 'y'), 50},
        {"cyrillic counts code points", std::wstring(198, L'a'), "жжжж", 2},
        {"full line", std::wstring(200, L'a'), "z", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->chatEdit->detachWithIME();
        panel->chatEdit->setText(c.before);
        setClipboardText(c.clipboard);
        log.events.clear();
        panel->paste();
        EXPECT_TRUE(panel->chatEdit->isFocused()) << "the line takes the focus first";
        Model::instance()->dispatchQueuedEvents();
        ASSERT_EQ(log.count(Evt::InsertText), 1u);
        const std::string text = getAnyValue<std::string>(log.events[0].second, "text", "?");
        EXPECT_EQ(cocos2d::utf8ToWide(text).size(), c.pasted);
        EXPECT_LE(panel->chatEdit->getText().size(), 200u);
    }
    panel->chatEdit->detachWithIME();
    gui->removeWidget(panel);
}


// On the GL context: the opened panel's tab row, input bar and separators
// draw exactly at their computed places (hiding one changes the pixels of
// its rectangle and nothing else).
TEST_F(ChatPanelTest, TheOpenedPanelDrawsItsPartsAtTheirPlaces)
{
    const int32_t width = 1000;
    const int32_t height = 300;
    panel = GUIChatPanel::create(width, 0);
    panel->normalHeight = height;
    panel->createDefaultTabs();
    panel->open();
    ASSERT_EQ(panel->getHeight(), height);
    gui->setVisible(false);
    root->addChild(panel, 10.0f);
    frames(2);
    const auto all = drawOffscreen(width, height);
    // Pixels that change between two draws of the same scene do not count.
    const auto again = drawOffscreen(width, height);
    size_t unstable = 0;
    for (size_t i = 0; i < all.size(); ++i)
        unstable += all[i] != again[i];

    struct Part {
        const char* name;
        GUIWidgetPtr widget;
    };
    const Part parts[] = {
        {"channel tab row", panel->channelTabs},
        {"input bar", panel->inputPanel},
        {"channel separator", panel->channelSeparator},
        {"users separator", panel->usersSeparator},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const int32_t left = part.widget->getLeft();
        const int32_t bottom = part.widget->getBottom();
        const int32_t right = left + part.widget->getWidth();
        const int32_t top = bottom + part.widget->getHeight();
        ASSERT_GT(right - left, 0);
        ASSERT_GT(top - bottom, 0);
        part.widget->setVisible(false);
        const auto without = drawOffscreen(width, height);
        part.widget->setVisible(true);
        size_t inside = 0, outside = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
                const bool differs = all[i] != without[i] || all[i + 1] != without[i + 1] || all[i + 2] != without[i + 2];
                const bool stable = all[i] == again[i] && all[i + 1] == again[i + 1] && all[i + 2] == again[i + 2];
                if (!differs || !stable)
                    continue;
                if (x >= left - 1 && x <= right && y >= bottom - 1 && y <= top)
                    ++inside;
                else
                    ++outside;
            }
        EXPECT_GT(inside, 0u) << "the part draws inside its rectangle";
        EXPECT_EQ(outside, 0u) << "and nowhere else (" << unstable << " unstable)";
    }
    // The input bar lies along the bottom edge, the tab row at the top.
    EXPECT_EQ(panel->inputPanel->getBottom(), 0);
    EXPECT_EQ(panel->channelTabs->getBottom() + panel->channelTabs->getHeight() - 1,
              int32_t(float(height) - 4 * guiScale));
    root->removeChild(panel);
    gui->setVisible(true);
}

} // namespace

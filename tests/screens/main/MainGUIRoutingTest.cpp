#include "app/GuiScale.h"
#include "app/Locale.h"
#include "app/ShellState.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/Achievement.h"
#include "data/AchievementsSubGroup.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "player/UserVO.h"
#include "data/World.h"
#include "features/chatusers/GUIUserCompare.h"
#include "features/chatusers/GUIUserInfoExt.h"
#include "features/chatusers/GUIUserMenu.h"
#include "features/collections/GUICollectionReadyWindow.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIEnchants.h"
#include "features/notifications/ShipInviteGoneFrame.h"
#include "features/quests/GUITaskWindow.h"
#include "features/hud/GUIBuffsList.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIBaseAlt.h"
#include "features/items/GUILootPopup.h"
#include "features/misc/DailyBonusWindow.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUIFightResults.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWindow2.h"
#include "resources/StringUtils.h"
#include "gui/windows/GUIPopup.h"
#include "features/chat/GUIChatPanel.h"
#include "screens/main/GUILoader.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "network/CommandLineValues.h"
#include "network/ConnectionKeeper.h"
#include "network/CrossShard.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"
#include "screens/main/OpenUrl.h"
#include "screens/login/LoginFrame.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/KeyboardInput.h"
#include "support/RecordingGameClient.h"
#include "support/TestSupport.h"

#include "data/FightResultVO.h"
#include "data/ItemData.h"
#include "data/EnchantSlot.h"
#include "data/ChatMessage.h"
#include "features/chat/GUIChatMessageWindow.h"
#include "gui/buttons/GUIFrameButton.h"
#include "features/items/GUIGiftsWindow.h"
#include "gui/text/GUIRichTextEdit.h"
#include "data/Quality.h"
#include "features/items/GUIMedalInfo.h"
#include "location/GUIPrisonWindow.h"
#include "location/GUISubAreaWindow.h"
#include "location/GUIAreaLinkDialog.h"
#include "data/AreaLink.h"
#include "data/FarmPoint.h"
#include "gui/text/GUICustomRichTextView.h"
#include "data/SubArea.h"
#include "location/GUIPunishmentItem.h"
#include "gui/lists/GUIListPanel.h"
#include "protocol/PunishmentData.h"
#include "data/ShipInviteData.h"
#include "data/StaticTableRecords.h"
#include "engine/CCIMEDelegate.h"
#include "engine/CCIMEDispatcher.h"
#include "features/notifications/BrokenItemFrame.h"
#include "features/notifications/CollectionsFrame.h"
#include "features/collections/CollectionsWindow.h"
#include "data/TemplateCollection.h"
#include "features/notifications/FightResultsFrame.h"
#include "features/notifications/FinishRecipeFrame.h"
#include "features/notifications/MinerAttackFrame.h"
#include "features/notifications/ShipInviteFrame.h"
#include "features/notifications/UniqueItemFrame.h"
#include "gui/text/GUIRichTextView.h"
#include "core/MarkupEscape.h"
#include "fight/model/FightModel.h"
#include "data/BaseUser.h"

#include "data/PartyItem.h"
#include "protocol/ActionDialogData.h"
#include "protocol/UserFullPubDataReply.h"
#include "data/Recipe.h"
#include "features/professions/ProfessionsWindow.h"
#include "features/auction/GUIAuction.h"
#include "features/items/GUIPartyLootDialog.h"
#include "features/items/GUIItemInfo.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIBeltSwitcher.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUIItemCell.h"
#include "features/hud/GUIItemCells.h"
#include "features/quests/GUINpcDialog.h"
#include "features/quests/GUITaskList.h"
#include "features/chatusers/GUIActionDialog.h"
#include "features/store/GUIStore.h"
#include "features/misc/GUIGlobalSettings.h"
#include "features/worldmap/GUIMap.h"
#include "features/reputation/ReputationsWindow.h"
#include "features/character/RankWindow.h"
#include "features/character/Rank2Window.h"
#include "features/character/ReputationRankWindow.h"
#include "features/items/GUIPersWindow.h"
#include "features/professions/GUIProcessResults.h"
#include "features/bank/GUIBank.h"
#include "features/items/GUIQuickBuyingEffects.h"
#include "features/character/LevelupWindow.h"
#include "fight/model/FightUserVO.h"
#include "fight/GUIFightWidgets.h"
#include "location/GUIMainAreaFrame.h"
#include "location/GUIMainArea.h"
#include "features/hud/GUITopPanel.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "location/GUITeleportDialog.h"
#include "features/quests/TutorialManager.h"
#include "features/quests/GUITaskListItem.h"
#include "features/notifications/TaskListActionPointer.h"
#include "data/TaskGoal.h"
#include "data/TaskType.h"
#include "fight/GUICurseUserDialog.h"
#include "features/quests/GUIQuestsWindow.h"
#include "location/GUIAreaLinks.h"
#include "player/TaskVO.h"
#include "player/GoalVO.h"
#include "gui/text/GUIRichChatEdit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Records the Model events of the codes it listens to, with their params.
struct Heard : EventListener {
    explicit Heard(std::vector<Evt> codes) : codes_(std::move(codes))
    {
        for (Evt c : codes_)
            Model::instance()->addListener(c, this);
    }
    ~Heard() override
    {
        for (Evt c : codes_)
            Model::instance()->removeListener(c, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override { seen.push_back({code, p}); }
    std::vector<std::string> modules(Evt code) const
    {
        std::vector<std::string> out;
        for (const auto& e : seen)
            if (e.first == code)
                out.push_back(getAnyValue<std::string>(e.second, "module", std::string()));
        return out;
    }
    std::vector<std::pair<Evt, EventParams>> seen;

private:
    std::vector<Evt> codes_;
};

Settings makeSettings()
{
    core::Amf record = core::Amf::makeArray();
    record["globalStoreNpc"] = core::Amf(3);
    record["offlineDelay"] = core::Amf(45);
    record["fightResultURI"] = "https://logs.example/fight.php?id=%s";
    record["eventResultURI"] = "https://logs.example/event/%s";
    record["removeEnchantRefundRate"] = core::Amf(1.5);
    return Settings::fromAmf(record);
}

class MainGUIRoutingTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CACHE_HOME");
        oldCache_ = old ? old : "";
        hadCache_ = old != nullptr;
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        oldUser_ = commandLineUser;
        commandLineGameDomain = "127.0.0.1";
        commandLineUser.clear();
        CrossShard::instance().reset();
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(1000, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        entry["info_domain"] = "info.example/";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().serverTime = 1000.0;
        World::instance().setSettings(makeSettings());
        setWebPageOpener([this](const std::string& a) { pages.push_back(a); });
        ConnectionKeeper::setReturnToLogin([this] { ++returnsToLogin; });
        ShellState::running = true;
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        settle();
    }
    void TearDown() override
    {
        // The world's own return to the login screen again.
        ConnectionKeeper::setReturnToLogin([] { World::instance().resetSession(); });
        setWebPageOpener(nullptr);
        ShellState::running = false;
        World::instance().setSettings(Settings());
        World::instance().setAchievements({});
        World::instance().setAchievementsSubGroups({});
        GuiTestScreen::TearDown();
        VeskuServer::destroyInstance();
        commandLineGameDomain = oldDomain_;
        commandLineUser = oldUser_;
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
    void send(Evt code, const EventParams& p) { Model::instance()->dispatchEvent(code, p); }
    void alertTag(int32_t tag)
    {
        WidgetParam param;
        gui->onWidgetAction(gui->getAlert().get(), tag, Evt::AlertButton, param);
    }
    bool alertOpen() const { return gui->getAlert() && gui->getAlert()->isOpen(); }
    std::vector<std::string> commands() const
    {
        std::vector<std::string> out;
        for (const auto& m : client->sent)
            out.push_back(m["cmd"].str());
        return out;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    std::vector<std::string> pages;
    int returnsToLogin = 0;
    testsupport::TempDir cache_;
    std::string oldCache_;
    bool hadCache_ = false;
    std::string oldDomain_;
    std::string oldUser_;
};

TEST_F(MainGUIRoutingTest, ServerErrorsShowAsGivenExceptTheGenericOnes)
{
    struct Case {
        EventParams params;
        bool shown;
    };
    const Case cases[] = {
        {{{"error", std::string("Request error")}}, false},
        {{{"error", std::string("Undefined error message")}}, false},
        {{{"error", std::string("Мало денег (5 <b>)")}}, true},
        {{{"error", 42}}, true}, // mistyped: the neutral empty text, no throw
    };
    for (const Case& c : cases) {
        if (gui->getAlert())
            gui->getAlert()->close();
        send(static_cast<Evt>(274), c.params);
        EXPECT_EQ(alertOpen(), c.shown);
    }
    send(static_cast<Evt>(274), {{"error", std::string("Мало денег")}});
    ASSERT_TRUE(alertOpen());
    settle(1);
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ИНФОРМАЦИЯ");
    EXPECT_TRUE(testsupport::labelTreeHas(*gui->getAlert(), "денег"));

    // The server's text is shown as written: its markup makes no link.
    gui->getAlert()->close();
    send(static_cast<Evt>(274), {{"error", std::string("{link Обновить,https://evil.example/}")}});
    ASSERT_TRUE(alertOpen());
    ASSERT_TRUE(gui->getAlert()->getTextFrame());
    auto view = std::dynamic_pointer_cast<GUIRichTextView>(gui->getAlert()->getTextFrame()->getChildren().front());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->getLinks().empty());
    EXPECT_TRUE(testsupport::labelTreeHas(*view->getContent(), "Обновить,https://evil.example/}"));
}

TEST_F(MainGUIRoutingTest, PublicDataAnswersOpenTheInformationOrComparisonOrThePage)
{
    auto info = gui->getUserInfoExt();
    auto compare = gui->getUserCompare();
    ASSERT_TRUE(info && compare);
    struct Case {
        EventParams params;
        bool infoOpen;
        bool compareOpen;
        size_t pages;
    };
    const Case cases[] = {
        {{{"status", true}, {"compare", true}}, false, true, 0},
        {{{"status", true}}, true, false, 0},
        {{{"status", false}, {"nick", std::string()}}, false, false, 0},
        {{{"status", std::string("yes")}, {"nick", std::string("Vasya")}}, false, false, 1},
    };
    for (const Case& c : cases) {
        pages.clear();
        send(static_cast<Evt>(216), c.params);
        EXPECT_EQ(info->isOpen(), c.infoOpen);
        EXPECT_EQ(compare->isOpen(), c.compareOpen);
        ASSERT_EQ(pages.size(), c.pages);
    }
    EXPECT_EQ(pages[0], "https://info.example/game/user.php?nick=Vasya");
}

TEST_F(MainGUIRoutingTest, UserInfoLinkAsksThroughThePlayerModel)
{
    auto info = gui->getUserInfoExt();
    auto compare = gui->getUserCompare();
    ASSERT_TRUE(info && compare);
    // The server's answer to the last request, through the player model.
    auto answer = [this](bool status) {
        core::Amf message = core::Amf::makeArray();
        message["status"] = status;
        message["seq"] = client->sent.back()["seq"];
        EventParams p;
        p["evt"] = std::shared_ptr<BaseEvent>(std::make_shared<UserFullPubDataReply>(message));
        send(Evt::ServerEvent, p);
        settle(1);
    };
    // The chat menu's comparison first: its answer opens the comparison.
    World::instance().getUser().getUserFullPubData("Petya", true);
    answer(true);
    EXPECT_TRUE(compare->isOpen());

    // A later link shows the linked player's information, not a comparison.
    send(Evt::TextLinkClicked, {{"tag", std::string("userinfo")}, {"nick", std::string("Vasya")}});
    ASSERT_EQ(client->sent.back()["cmd"].str(), "getUserFullPubData");
    EXPECT_EQ(client->sent.back()["nick"].str(), "Vasya");
    answer(true);
    EXPECT_TRUE(info->isOpen());
    EXPECT_FALSE(compare->isOpen());

    // A refused answer opens the linked player's page.
    pages.clear();
    send(Evt::TextLinkClicked, {{"tag", std::string("userinfo")}, {"nick", std::string("Vasya")}});
    answer(false);
    EXPECT_FALSE(info->isOpen());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], "https://info.example/game/user.php?nick=Vasya");
}

TEST_F(MainGUIRoutingTest, UserPageAddressesEncodeTheNick)
{
    struct Case {
        const char* domain;
        const char* nick;
        const char* address;
    };
    const Case cases[] = {
        {"info.example/", "Vasya", "https://info.example/game/user.php?nick=Vasya"},
        {"http://info.example/", "a b&c=d", "http://info.example/game/user.php?nick=a%20b%26c%3Dd"},
        {"https://x/", "Вася", "https://x/game/user.php?nick=%D0%92%D0%B0%D1%81%D1%8F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainGUI::formatUserPageUrl(c.domain, c.nick), c.address) << c.nick;
}

TEST_F(MainGUIRoutingTest, EventsReachTheirWindowsAndOpeners)
{
    ASSERT_TRUE(gui->getNpcDialog());
    gui->getNpcDialog()->close();
    send(static_cast<Evt>(156), {{"items", false}});
    EXPECT_TRUE(gui->getNpcDialog()->isOpen()) << "opened at once";
    gui->getNpcDialog()->close();
    send(static_cast<Evt>(156), {{"items", true}, {"npcId", 4}});
    settle(1);
    EXPECT_FALSE(gui->getNpcDialog()->isOpen());

    // A tutorial line goes to the named widget, shown or not, or to the screen.
    send(static_cast<Evt>(250), {{"module", std::string("taskWindow")}, {"line", std::string("t1")}});
    EXPECT_EQ(gui->getTaskWindow()->getTutorialId(), "t1");
    send(static_cast<Evt>(250), {{"module", std::string()}, {"line", std::string("t2")}});
    EXPECT_EQ(gui->getTutorialId(), "t2");
    send(static_cast<Evt>(250), {{"module", std::string("nothing")}, {"line", std::string("t3")}});

    ASSERT_TRUE(gui->getChest());
    send(static_cast<Evt>(388), {{"houseId", 5}});
    EXPECT_TRUE(gui->getChest()->isOpen());
    EXPECT_EQ(gui->getChest()->getHouseId(), 5);
    EXPECT_TRUE(gui->getChest()->needsReload());
    send(Evt::CollectionExchanged, {{"collectionId", 12}});
    EXPECT_TRUE(gui->getCollectionReadyWindow()->isOpen());
    EXPECT_EQ(gui->getCollectionReadyWindow()->getCollectionId(), 12);

    // The end of a fight takes the screen back to the location.
    gui->setState(MainGUI::StateFight);
    send(Evt::FightFinished, {});
    EXPECT_EQ(gui->getState(), MainGUI::StateLocation);
}

TEST_F(MainGUIRoutingTest, TheFightScreenSwitchesTheLocationViewAndPanelsAndBack)
{
    ASSERT_TRUE(gui->getMainAreaFrame() && gui->getMainAreaFrame()->getArea());
    const auto& area = gui->getMainAreaFrame()->getArea();
    ASSERT_TRUE(gui->getChatPanel() && gui->getTopPanel());
    // On the location screen the location view is open in its location mode.
    EXPECT_TRUE(area->isOpen());
    EXPECT_EQ(area->getMode(), 1);
    EXPECT_FALSE(gui->getChatPanel()->isFightLayout());
    EXPECT_FALSE(gui->getTopPanel()->isFightLayout());

    area->musicTrack = "forest";
    area->ambientTrack = "birds";
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(area->isOpen());
    EXPECT_EQ(area->getMode(), 2);
    EXPECT_TRUE(area->musicTrack.empty());
    EXPECT_TRUE(area->ambientTrack.empty());
    EXPECT_TRUE(gui->getChatPanel()->isFightLayout());
    EXPECT_TRUE(gui->getTopPanel()->isFightLayout());

    // Back on the location the offer icon shows while a chest bonus runs.
    ASSERT_TRUE(gui->getChestBonusIcon());
    EXPECT_FALSE(gui->getChestBonusIcon()->isOpen());
    World::instance().getUser().chestBonusExpireTime = 2000.0;
    send(Evt::FightFinished, {});
    ASSERT_EQ(gui->getState(), MainGUI::StateLocation);
    EXPECT_TRUE(area->isOpen());
    EXPECT_EQ(area->getMode(), 1);
    EXPECT_FALSE(gui->getChatPanel()->isFightLayout());
    EXPECT_FALSE(gui->getTopPanel()->isFightLayout());
    EXPECT_TRUE(gui->getChestBonusIcon()->isOpen());
    World::instance().getUser().chestBonusExpireTime = 0.0;
}

TEST_F(MainGUIRoutingTest, EndedShipInvitationsLeaveATile)
{
    auto column = gui->getNotifications();
    ASSERT_TRUE(column);
    const size_t before = column->getChildren().size();
    send(Evt::ShipInvite, {});
    send(Evt::ShipInvite, {{"inviteExpiredShipId", 5}}); // mistyped: not there
    EXPECT_EQ(column->getChildren().size(), before);
    send(Evt::ShipInvite, {{"inviteExpiredShipId", std::string("s1")}, {"title", std::string("Бриг <b>")}});
    send(Evt::ShipInvite, {{"inviteDeclinedNick", std::string("Petya")}});
    const auto& tiles = column->getChildren();
    ASSERT_EQ(tiles.size(), before + 2);
    EXPECT_TRUE(testsupport::labelTreeHas(*tiles[before], "Приглашение на корабль \"Бриг <b>\" больше не актуально."));
    EXPECT_TRUE(testsupport::labelTreeHas(*tiles[before + 1], "Petya не придет"));
    EXPECT_TRUE(testsupport::labelTreeHas(*tiles[before + 1], "Игрок отклонил ваше приглашение на корабль"));
    // Without a column a tile goes nowhere.
    addNotificationTile(nullptr, makeShipInviteGoneNotification("x", 1));
    addNotificationTile(column, makeShipInviteGoneNotification("x", 1));
    EXPECT_EQ(column->getChildren().size(), before + 3);
}

TEST_F(MainGUIRoutingTest, AlertTagsSendTheirCommandsAndLeaveThroughTheQuitRequest)
{
    gui->initAlertWindow();
    alertTag(-220);
    alertTag(-219);
    alertTag(-203);
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(client->sent[0]["place"].str(), "dragon");
    EXPECT_EQ(client->sent[1]["place"].str(), "dragonform");
    EXPECT_EQ(client->sent[2]["place"].str(), "slots");

    Heard heard({Evt::CloseModule, Evt::OpenModule});
    gui->getTaskWindow()->setTaskId(77);
    alertTag(-56);
    ASSERT_EQ(client->sent.size(), 4u);
    EXPECT_EQ(client->sent[3]["cmd"].str(), "cancelTask");
    EXPECT_EQ(client->sent[3]["taskId"].toInt(), 77);
    ASSERT_TRUE(gui->getBank());
    gui->getBank()->close();
    alertTag(-63);
    EXPECT_TRUE(gui->getBank()->isOpen());
    settle(1);
    EXPECT_EQ(heard.modules(Evt::CloseModule), std::vector<std::string>{"taskWindow"});

    // Guest registration: back to the log-in screen, or the end for a fixed account.
    alertTag(-151);
    EXPECT_EQ(returnsToLogin, 1);
    EXPECT_TRUE(ShellState::running);
    commandLineUser = "player";
    alertTag(-151);
    EXPECT_EQ(returnsToLogin, 1);
    EXPECT_FALSE(ShellState::running);
    ShellState::running = true;
    alertTag(-202);
    EXPECT_FALSE(ShellState::running);

    // "Восстановить" leaves the fight screen first.
    gui->setState(MainGUI::StateFight);
    alertTag(-66);
    EXPECT_EQ(gui->getState(), MainGUI::StateLocation);
}

TEST_F(MainGUIRoutingTest, LinksOpenWindowsPagesAndAchievements)
{
    AmfLongMap<Achievement> achievements;
    core::Amf a = core::Amf::makeArray();
    a["id"] = core::Amf(9);
    a["subGroupId"] = core::Amf(4);
    achievements.emplace(9, Achievement::fromAmf(a));
    World::instance().setAchievements(std::move(achievements));
    AmfLongMap<AchievementsSubGroup> subgroups;
    core::Amf g = core::Amf::makeArray();
    g["id"] = core::Amf(4);
    g["groupId"] = core::Amf(2);
    subgroups.emplace(4, AchievementsSubGroup::fromAmf(g));
    World::instance().setAchievementsSubGroups(std::move(subgroups));

    Heard heard({Evt::OpenModule, Evt::OpenAchievements});
    auto link = [this](EventParams p) { send(Evt::TextLinkClicked, p); };
    link({{"tplId", std::string("queueTpls")}, {"elementId", 3}}); // no tag
    link({{"tag", std::string("obj")}, {"tplId", std::string("areas")}, {"elementId", 3}});
    link({{"tag", std::string("obj")}, {"tplId", std::string("queueTpls")}, {"elementId", 3}});
    link({{"tag", std::string("bank")}});
    link({{"tag", std::string("achievement")}, {"achievId", 9}});
    link({{"tag", std::string("achievement")}, {"achievId", 10}});
    link({{"tag", std::string("fight")}, {"fightId", std::string("7&x=1")}});
    link({{"tag", std::string("event")}, {"url", std::string("e/../1")}});
    link({{"tag", std::string("userinfo")}, {"nick", std::string("Vasya")}});
    link({{"tag", std::string("userinfo")}});
    link({{"tag", std::string("unknown")}});
    settle(1);
    const std::vector<std::string> opened = {"battles", "bank", "achievements", "achievements"};
    EXPECT_EQ(heard.modules(Evt::OpenModule), opened);
    int32_t battleId = 0, groupId = -1, subgroupId = -1, achievementId = -1;
    int selections = 0;
    for (const auto& e : heard.seen) {
        if (e.first == Evt::OpenModule && getAnyValue<std::string>(e.second, "module", "") == "battles")
            battleId = getAnyValue<int32_t>(e.second, "id", 0);
        if (e.first == Evt::OpenAchievements) {
            ++selections;
            groupId = getAnyValue<int32_t>(e.second, "groupId", -1);
            subgroupId = getAnyValue<int32_t>(e.second, "subgroupId", -1);
            achievementId = getAnyValue<int32_t>(e.second, "achievementId", -1);
        }
    }
    EXPECT_EQ(battleId, 3);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(groupId, 2);
    EXPECT_EQ(subgroupId, 4);
    EXPECT_EQ(achievementId, 9);
    // The clicked values cannot add query members or leave the path.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].rfind("https://logs.example/fight.php?id=7%", 0), 0u) << pages[0];
    EXPECT_EQ(pages[0].find_first_of("&="), pages[0].find("id=") + 2) << pages[0];
    EXPECT_EQ(pages[1], "https://logs.example/event/e%2F..%2F1");
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].str(), "getUserFullPubData");
    EXPECT_EQ(client->sent[0]["nick"].str(), "Vasya");
}

TEST_F(MainGUIRoutingTest, UserMenuLinkShowsThePlayersMenuBesideTheClickedWidget)
{
    auto manager = gui->getPopupManager();
    ASSERT_TRUE(manager);
    GUIFramePtr clicked = GUIFrame::create();
    clicked->init_construct();
    clicked->setSize(120, 30);
    gui->addWidget(clicked);
    clicked->setPosition(500, 400, 0);
    auto openPopups = [&manager] {
        std::vector<std::shared_ptr<Gui::Popup>> out;
        for (const auto& child : manager->getChildren())
            if (auto popup = std::dynamic_pointer_cast<Gui::Popup>(child); popup && popup->isOpen())
                out.push_back(popup);
        return out;
    };
    // Without the widget or the nick nothing opens and nothing is asked.
    send(Evt::TextLinkClicked, {{"tag", std::string("usermenu")}, {"nick", std::string("Petya")}});
    send(Evt::TextLinkClicked, {{"tag", std::string("usermenu")}, {"item", GUIWidgetPtr(clicked)}});
    send(Evt::TextLinkClicked,
         {{"tag", std::string("usermenu")}, {"item", GUIWidgetPtr(clicked)}, {"nick", std::string()}});
    EXPECT_TRUE(openPopups().empty());
    EXPECT_TRUE(client->sent.empty());

    // A nick that looks like markup is shown as it is.
    const std::string nick = "{b}Пе}тя";
    send(Evt::TextLinkClicked, {{"tag", std::string("usermenu")}, {"item", GUIWidgetPtr(clicked)}, {"nick", nick}});
    auto popups = openPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getType(), 17);
    EXPECT_EQ(popups[0]->getTarget(), clicked);
    EXPECT_EQ(popups[0]->getTouchSafeWidgets(), std::list<GUIWidgetPtr>{clicked});
    EXPECT_TRUE(popups[0]->getLoadingFrame()) << "the bubble waits for the player's data";
    auto menu = std::dynamic_pointer_cast<GUIUserMenu>(popups[0]->getContent());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getNick(), nick);
    EXPECT_EQ(menu->getTitleLabel()->getText(), nick);
    ASSERT_EQ(commands(), std::vector<std::string>{"getUserPubData"});
    EXPECT_EQ(client->sent[0]["nick"].str(), nick);

    // The data fill the menu and the loading panel leaves the bubble.
    core::Amf record = core::Amf::makeArray();
    record["nick"] = nick;
    send(Evt::UserPubData, {{"seq", menu->getPendingSeq()}, {"status", true}, {"user", BaseUser::fromAmf(record)}});
    EXPECT_FALSE(menu->getContentFrame()->isHidden());
    EXPECT_FALSE(popups[0]->getLoadingFrame());

    // The same link again closes the bubble.
    send(Evt::TextLinkClicked, {{"tag", std::string("usermenu")}, {"item", GUIWidgetPtr(clicked)}, {"nick", nick}});
    EXPECT_TRUE(openPopups().empty());
    gui->removeWidget(clicked);
}

TEST_F(MainGUIRoutingTest, EscapeClosesThePadOrTheLastWindowOrAsksToLeave)
{
    // Nothing open: nothing happens.
    send(static_cast<Evt>(4), {});
    EXPECT_FALSE(alertOpen());

    // The pad closes alone.
    gui->showNumpad("n", "t", "", 1, 10, cocos2d::CCPoint(500, 400));
    settle(1);
    ASSERT_TRUE(gui->getNumpad()->isOpen());
    send(static_cast<Evt>(4), {});
    EXPECT_FALSE(gui->getNumpad()->isOpen());
    EXPECT_FALSE(alertOpen());
    settle(1);

    // A window with a visible close button closes.
    auto chest = gui->getChest();
    chest->open();
    settle(1);
    ASSERT_TRUE(gui->isWindowOpen(chest->getName()));
    send(static_cast<Evt>(4), {});
    EXPECT_FALSE(chest->isOpen());
    EXPECT_FALSE(alertOpen());
    settle(1);
    EXPECT_FALSE(gui->isWindowOpen(chest->getName()));

    // The last window without a close button: the leave question.
    auto message = gui->getMessageWindow();
    ASSERT_TRUE(message);
    message->setCloseButtonVisible(false);
    message->open();
    settle(1);
    send(static_cast<Evt>(4), {});
    ASSERT_TRUE(alertOpen());
    EXPECT_TRUE(message->isOpen());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ВЫХОД ИЗ ИГРЫ");
    settle(1);
    EXPECT_TRUE(testsupport::labelTreeHas(*gui->getAlert(), "45"));
    alertTag(-151);
    EXPECT_EQ(returnsToLogin, 1);
    EXPECT_FALSE(alertOpen());

    // On the log-in screen the first Escape asks, the second closes the question.
    gui->setState(MainGUI::StateLogin);
    settle(2);
    ASSERT_TRUE(gui->getLoginFrame());
    // A page opened from the first one: Escape goes back to it and asks
    // nothing.
    const size_t pages = gui->getLoginFrame()->pageStack().size();
    gui->getLoginFrame()->showCreateAccountPage();
    ASSERT_EQ(gui->getLoginFrame()->pageStack().size(), pages + 1);
    send(static_cast<Evt>(4), {});
    EXPECT_EQ(gui->getLoginFrame()->pageStack().size(), pages);
    EXPECT_FALSE(alertOpen());
    send(static_cast<Evt>(4), {});
    ASSERT_TRUE(alertOpen());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ВЫХОД ИЗ ИГРЫ");
    send(static_cast<Evt>(4), {});
    EXPECT_FALSE(alertOpen());
    send(static_cast<Evt>(4), {});
    alertTag(-202);
    EXPECT_FALSE(ShellState::running);
}

TEST_F(MainGUIRoutingTest, NumpadChangesOwnerAndStaysOnScreen)
{
    Heard heard({Evt::NumpadClosed});
    const float s = guiScale;
    gui->showNumpad("first", "t", "", 3, 5000000, cocos2d::CCPoint(0, 700));
    auto pad = gui->getNumpad();
    ASSERT_TRUE(pad && pad->isOpen());
    EXPECT_EQ(pad->getMaximum(), 1000000);
    EXPECT_EQ(pad->getValue(), 3);
    const int32_t w = pad->getWidth();
    EXPECT_EQ(pad->getX(), static_cast<int32_t>(w / 2.0f + 4 * s));
    EXPECT_EQ(pad->getY(), static_cast<int32_t>(700 - 40 * s));
    EXPECT_EQ(pad->getAlign(), WidgetAlign::CenterX | WidgetAlign::Top);

    gui->showNumpad("second", "t", "", 0, 10, cocos2d::CCPoint(990, 100));
    settle(1);
    EXPECT_EQ(pad->getRequestName(), "second");
    EXPECT_EQ(pad->getX(), static_cast<int32_t>((1000 - w / 2.0f) - 4 * s));
    EXPECT_EQ(pad->getY(), static_cast<int32_t>(100 + 40 * s));
    EXPECT_EQ(pad->getAlign(), WidgetAlign::CenterX | WidgetAlign::Bottom);
    std::vector<std::string> closed;
    for (const auto& e : heard.seen)
        closed.push_back(getAnyValue<std::string>(e.second, "name", "?"));
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.back(), "first");
}

TEST_F(MainGUIRoutingTest, EditableMoneyTakesTheAmountEnteredOnThePad)
{
    auto pad = gui->getNumpad();
    ASSERT_TRUE(pad);
    // Keys: digits, 'v' (OK) and '<' (delete), clicked on the pad.
    auto keys = [&](const std::string& sequence) {
        for (char c : sequence) {
            const int32_t code = c == 'v' ? GUINumpad::kOk : c == '<' ? GUINumpad::kDelete : c - '0';
            GUIWidgetPtr key;
            for (const auto& child : pad->getChildren())
                if (child->getTag() == code && std::dynamic_pointer_cast<GUISpriteButton>(child))
                    key = child;
            ASSERT_TRUE(key) << c;
            key->dispatchAction(Evt::WidgetClick, WidgetParam{});
            settle(2);
        }
    };
    auto click = [&](const std::shared_ptr<GUIInputNumber>& field) {
        field->dispatchAction(Evt::WidgetClick, WidgetParam{});
        settle(2);
    };
    int changes = 0;
    auto money = GUIMoney::create(false, true, [&changes] { ++changes; });
    auto other = GUIMoney::create(false, true, nullptr);
    gui->addWidget(money);
    gui->addWidget(other);
    money->setMoney(10203, false);
    other->setMoney(0, false);

    // The amount entered on the pad reaches the display that asked for it.
    click(money->silverField());
    ASSERT_TRUE(pad->isOpen());
    EXPECT_EQ(pad->getRequestName(), "money");
    keys("45v");
    EXPECT_FALSE(pad->isOpen());
    EXPECT_EQ(money->silverField()->getText(), "45");
    EXPECT_EQ(money->getMoney(), 14503);
    EXPECT_EQ(changes, 1);

    // Asked again while the pad is open for another field of the same
    // display, the pad answers the field asked last.
    click(money->goldField());
    click(money->copperField());
    keys("<7v");
    EXPECT_EQ(money->getMoney(), 14507);
    EXPECT_EQ(changes, 2);

    // A second display takes the open pad: the first one lets go and only
    // the second takes the amount.
    click(money->silverField());
    click(other->goldField());
    EXPECT_TRUE(pad->isOpen());
    keys("12v");
    EXPECT_EQ(other->goldField()->getText(), "12");
    EXPECT_EQ(money->getMoney(), 14507);
    EXPECT_EQ(changes, 2);
    gui->removeWidget(money);
    gui->removeWidget(other);
}

TEST_F(MainGUIRoutingTest, MessageWindowHangsFromTheTopWithItsCallbacks)
{
    int yes = 0;
    Gui::Message::MessageDef def;
    def.title = "Вопрос";
    def.yesText = "Да";
    def.noText = "Нет, спасибо большое";
    def.onYes = [&yes] { ++yes; };
    const auto& window = gui->openMessageWindow(def);
    ASSERT_TRUE(window && window->isOpen());
    EXPECT_EQ(window->getX(), 500);
    EXPECT_EQ(window->getY(), 800);
    EXPECT_EQ(window->getAlign(), WidgetAlign::CenterX | WidgetAlign::Top);
    EXPECT_EQ(window->getDef().noText, def.noText);
}

TEST_F(MainGUIRoutingTest, AssaultWindowKeepsTheSeqOfItsLastRequest)
{
    auto dialog = gui->getAttackUserDialog();
    ASSERT_TRUE(dialog);
    int results = 0;
    const EventParams params{{"nick", std::string("Vasya")}};
    gui->openAssaultWindow(&params, [&results] { ++results; });
    gui->openAssaultWindow(nullptr, [&results] { results += 10; });
    ASSERT_EQ(commands(), (std::vector<std::string>{"assault", "assault"}));
    EXPECT_EQ(dialog->getPendingRequest(), client->sent[1]["seq"].toInt());
    EXPECT_NE(client->sent[0]["seq"].toInt(), client->sent[1]["seq"].toInt());
    EXPECT_TRUE(dialog->getContext().empty());
    dialog->getResultCallback()();
    EXPECT_EQ(results, 10);
    int replies = 0;
    for (const auto& sub : dialog->subscriptions())
        replies += sub.first == Evt::AssaultReply;
    EXPECT_EQ(replies, 1);

    // A refused send leaves nothing pending.
    VeskuServer::instance().gameClient.reset();
    gui->openAssaultWindow(&params, {});
    EXPECT_EQ(dialog->getPendingRequest(), 0);
    EXPECT_EQ(getAnyValue<std::string>(dialog->getContext(), "nick", std::string()), "Vasya");
}

TEST_F(MainGUIRoutingTest, TouchesOutsideCloseTheSmallTransientWindows)
{
    auto buffs = gui->getBuffsList();
    auto loot = gui->getLootPopup();
    ASSERT_TRUE(buffs && loot);
    struct Case {
        const char* what;
        std::shared_ptr<GUIFrame> widget;
        bool inside;
        bool staysOpen;
    };
    auto teleport = gui->getTeleportDialog();
    ASSERT_TRUE(teleport);
    // The area links collapse (their sub-panel closes) on a touch outside
    // both.
    auto links = gui->getAreaLinks();
    ASSERT_TRUE(links);
    GUIFramePtr subPanel = GUIFrame::create();
    subPanel->init_construct();
    subPanel->setSize(200, 100);
    gui->addWidget(subPanel);
    subPanel->setPosition(400, 300, 0);
    links->setSubPanel(subPanel);
    struct Prepared {
        bool tutorialStep = false;
        bool teleportFlag = false;
    };
    const Case cases[] = {
        {"buffs list, inside", buffs, true, true},
        {"buffs list, outside", buffs, false, false},
        {"loot popup, inside", loot, true, true},
        {"loot popup, outside", loot, false, false},
        {"loot popup, outside, tutorial step on screen", loot, false, true},
        {"teleport dialog without its flag, outside", teleport, false, true},
        {"teleport dialog with its flag, outside", teleport, false, false},
        {"area links' sub-panel, inside", subPanel, true, true},
        {"area links' sub-panel, outside", subPanel, false, false},
    };
    const Prepared prepared[] = {{}, {}, {}, {}, {true, false}, {}, {false, true}, {}, {}};
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        TutorialManager::instance().currentStep = prepared[i].tutorialStep ? "step1" : "";
        teleport->closesOnOutsideTouch = prepared[i].teleportFlag;
        c.widget->open();
        settle(1);
        ASSERT_TRUE(c.widget->isOpen()) << c.what;
        const float cx = c.widget->getLeft() + c.widget->getWidth() / 2.0f;
        const float cy = c.widget->getBottom() + c.widget->getHeight() / 2.0f;
        // Outside: the screen corner farthest from the widget's centre.
        const float x = c.inside ? cx : (cx < 500 ? 998.0f : 2.0f);
        const float y = c.inside ? cy : (cy < 400 ? 798.0f : 2.0f);
        press(x, y);
        release(x, y);
        settle(1);
        EXPECT_EQ(c.widget->isOpen(), c.staysOpen) << c.what;
        c.widget->close();
        settle(1);
    }
    TutorialManager::instance().currentStep.clear();
    teleport->closesOnOutsideTouch = false;
    links->setSubPanel(nullptr);
    gui->removeWidget(subPanel);
}

TEST_F(MainGUIRoutingTest, DailyBonusOpensHalfASecondLater)
{
    auto bonus = gui->getDailyBonusWindow();
    ASSERT_TRUE(bonus);
    bonus->close();
    send(static_cast<Evt>(164), {});
    frame(0.25f);
    EXPECT_FALSE(bonus->isOpen());
    frame(0.3f);
    EXPECT_TRUE(bonus->isOpen());
}

TEST_F(MainGUIRoutingTest, RemovingAMetaCostsTheRefundOfItsPriceAndSendsItsSlot)
{
    AmfLongMap<ItemTpl> templates;
    core::Amf meta = core::Amf::makeArray();
    meta["id"] = core::Amf(50);
    meta["price"] = core::Amf(101);
    meta["enchantSlot"] = "rune";
    templates.emplace(50, ItemTpl::fromAmf(meta));
    World::instance().setItemTpls(std::move(templates));
    UserVO& user = World::instance().getUser();
    auto enchants = gui->getEnchants();
    ASSERT_TRUE(enchants);
    gui->initAlertWindow();

    // Closed window, no selection, or an unknown meta: nothing.
    enchants->select("it1", 2, 50);
    alertTag(-122);
    enchants->open();
    enchants->select("", 2, 50);
    alertTag(-122);
    enchants->select("it1", 2, 51);
    alertTag(-122);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_FALSE(alertOpen());

    // 1.5 x 101 = 151.5: 151 is the cost.
    enchants->select("it1", 2, 50);
    user.money = 150;
    alertTag(-122);
    EXPECT_TRUE(client->sent.empty());
    ASSERT_TRUE(alertOpen());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "УДАЛЕНИЕ МЕТЫ");
    gui->getAlert()->close();
    user.money = 151;
    alertTag(-122);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].str(), "removeEnchant");
    EXPECT_EQ(client->sent[0]["itemId"].str(), "it1");
    EXPECT_EQ(client->sent[0]["row"].toInt(), 2);
    EXPECT_EQ(client->sent[0]["enchantSlot"].str(), "rune");
    World::instance().setItemTpls({});
    World::instance().deleteUser();
}

TEST_F(MainGUIRoutingTest, ClicksForTheFrameOpenWindowsAndTooltips)
{
    auto button = GUIFrame::create();
    button->init_construct();
    button->setSize(20, 20);
    gui->addWidget(button, 0, 0.0f);
    button->tooltipData()["type"] = std::string("text");
    button->tooltipData()["text"] = std::string("подсказка");
    WidgetParam param;
    gui->onWidgetAction(button.get(), -119, Evt::WidgetClick, param);
    ASSERT_TRUE(gui->getTooltipManager());
    EXPECT_NE(gui->getTooltipManager()->currentId(), 0);
    ASSERT_TRUE(gui->getTooltipManager()->currentAlt());
    EXPECT_EQ(getAnyValue<std::string>(gui->getTooltipManager()->currentAlt()->data(), "text", std::string()),
              "подсказка");
    ASSERT_TRUE(gui->getQuickBuyingEffects() && gui->getBank());
    gui->getQuickBuyingEffects()->close();
    gui->getBank()->close();
    gui->onWidgetAction(button.get(), -63, Evt::WidgetHold, param); // holds only act on item cells
    EXPECT_FALSE(gui->getBank()->isOpen());
    gui->onWidgetAction(button.get(), -201, Evt::WidgetClick, param);
    gui->onWidgetAction(button.get(), -63, Evt::WidgetClick, param);
    EXPECT_TRUE(gui->getQuickBuyingEffects()->isOpen());
    EXPECT_TRUE(gui->getBank()->isOpen());
}


// The tiles of the column added after `before`, of the type.
template <class T>
std::vector<std::shared_ptr<T>> tilesOf(const MainGUI& gui, size_t before = 0)
{
    std::vector<std::shared_ptr<T>> out;
    const auto& children = gui.getNotifications()->getChildren();
    for (size_t i = before; i < children.size(); ++i)
        if (auto tile = std::dynamic_pointer_cast<T>(children[i]))
            out.push_back(tile);
    return out;
}

ItemData bagItem(const std::string& id, int32_t tplId, int32_t count, double expireTime)
{
    ItemData item;
    item.setId(id);
    item.setItemTplId(tplId);
    item.setExpireTime(expireTime);
    ItemPlaceType counts;
    counts.hasCounts = true;
    counts["bag"] = count;
    item.setPlace(counts);
    return item;
}

SDL_Event keyEvent(int32_t scancode, uint16_t modifiers)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.mod = modifiers;
    return e;
}

struct HoldingField : cocos2d::CCIMEDelegate {
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
};

TEST_F(MainGUIRoutingTest, ShortcutKeysOpenTheirWindowsWithoutModifiersOrAFocusedField)
{
    struct Case {
        int32_t scancode;
        uint16_t modifiers;
        const char* window;
        bool opens;
    };
    const Case cases[] = {
        {10, 0, "bank", true},
        {10, KMOD_LSHIFT, "bank", false},
        {10, KMOD_RCTRL, "bank", false},
        {10, KMOD_CAPS | KMOD_NUM, "bank", true},
        {16, KMOD_LALT, "map", false},
        {16, 0, "map", true},
        {58, 0, "bugReportWindow", true},
        {7, 0, "bank", false}, // D is no shortcut
    };
    for (const Case& c : cases) {
        for (const char* name : {"bank", "map", "bugReportWindow"})
            if (GUIWidgetPtr w = gui->findWidgetByName(name, true, false))
                w->close();
        send(Evt::KeyDown, {{"event", keyEvent(c.scancode, c.modifiers)}});
        GUIWidgetPtr window = gui->findWidgetByName(c.window, true, false);
        ASSERT_TRUE(window) << c.window;
        EXPECT_EQ(window->isOpen(), c.opens) << c.scancode << " " << c.modifiers;
    }
    // A text field holding the keyboard keeps the letters to itself.
    HoldingField field;
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    ime->addDelegate(&field);
    ASSERT_TRUE(ime->attachDelegateWithIME(&field));
    GUIWidgetPtr bank = gui->findWidgetByName("bank", true, false);
    bank->close();
    send(Evt::KeyDown, {{"event", keyEvent(10, 0)}});
    EXPECT_FALSE(bank->isOpen());
    ime->detachDelegateWithIME(&field);
    ime->removeDelegate(&field);
    send(Evt::KeyDown, {{"event", std::string("not a key")}}); // mistyped: nothing
}

// Keys pressed through the real key dispatch while a modal layer is open go
// to it alone: no hot key opens a window beneath the leave question, Return
// and Escape act on the question only, the number pad closes on Escape; once
// the layer is gone the keys work again.
TEST_F(MainGUIRoutingTest, KeysUnderAModalLayerGoToItAlone)
{
    auto key = [this](SDL_Scancode code, SDL_Keycode sym) {
        testsupport::pressKey(code, sym);
        settle();
    };
    GUIWidgetPtr map = gui->findWidgetByName("map", true, false);
    GUIWidgetPtr bank = gui->findWidgetByName("bank", true, false);
    ASSERT_TRUE(map && bank);
    auto chest = gui->getChest();
    chest->open();
    settle(1);

    gui->showExitConfirmation();
    settle(1);
    ASSERT_TRUE(alertOpen());
    key(SDL_SCANCODE_M, SDLK_m);
    key(SDL_SCANCODE_G, SDLK_g);
    key(SDL_SCANCODE_F1, SDLK_F1);
    EXPECT_FALSE(map->isOpen());
    EXPECT_FALSE(bank->isOpen());
    EXPECT_TRUE(alertOpen());
    // Escape dismisses the question, not the window beneath.
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(alertOpen());
    EXPECT_TRUE(chest->isOpen());
    // Return dismisses a question of several answers as its close button
    // does: nobody leaves and the chat input beneath takes no focus.
    gui->showExitConfirmation();
    settle(1);
    key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_FALSE(alertOpen());
    EXPECT_EQ(returnsToLogin, 0);
    EXPECT_TRUE(ShellState::running);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(cocos2d::CCIMEDispatcher::sharedDispatcher()->hasCurrentDelegate()); // no chat input focused
    // An alert of one button: Return answers with it.
    int answered = 0;
    GUIAlertButtons one;
    GUIAlertButtonWithTag ok("OK", "Green", 0, std::nullopt);
    ok.onClick = [&answered] { ++answered; };
    appendAlertButton(one, std::move(ok));
    gui->showAlert("Информация", "text", one, false, false, {});
    settle(1);
    key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(alertOpen());

    // The number pad is modal too: Escape closes it alone.
    gui->showNumpad("n", "t", "", 1, 10, cocos2d::CCPoint(500, 400));
    settle(1);
    ASSERT_TRUE(gui->getNumpad()->isOpen());
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(gui->getNumpad()->isOpen());
    EXPECT_TRUE(chest->isOpen());
    EXPECT_FALSE(alertOpen());

    // Nothing modal: the hot key opens its window.
    key(SDL_SCANCODE_M, SDLK_m);
    EXPECT_TRUE(map->isOpen());
}

// The letter keys of windows whose content their own code builds open a
// window of its size with its title, never a window of nothing; F1's error
// report, which has no close button, closes on Escape without the leave
// question.
TEST_F(MainGUIRoutingTest, LetterKeysOpenShellsOfTheirSizeWithTheirTitles)
{
    struct Case {
        int32_t scancode;
        const char* window;
        float ratio;
        const char* superTitle;
    };
    const Case cases[] = {
        {4, "auction", 2.0f, "Аукцион"},   {9, "battles", 2.0f, "Сражения"},
        {10, "bank", 2.0f, "Банк"},        {16, "map", 1.5f, "Карты"},
        {20, "taskslog", 2.0f, "Журнал заданий"}, {21, "reputations", 2.0f, "Репутации"},
        {22, "store", 2.0f, "Магазин"},
    };
    const int32_t W = gui->getWidth(), H = gui->getHeight();
    auto scaled = [](float n) { return int32_t(n * guiScale); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        send(Evt::KeyDown, {{"event", keyEvent(c.scancode, 0)}});
        auto* window = dynamic_cast<GUIWindow2*>(gui->findWidgetByName(c.window, true, false).get());
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isOpen());
        EXPECT_TRUE(window->isVisible());
        const int32_t top = window->getTitleOverhang() + (window->getStyle() >= 2 ? scaled(36) : 0);
        const int32_t height = H - top - scaled(148);
        EXPECT_EQ(window->getHeight(), height);
        EXPECT_EQ(window->getWidth(), std::min(W - 2 * scaled(120), int32_t(float(height) * c.ratio)));
        EXPECT_GT(window->getWidth(), W / 3);
        ASSERT_TRUE(window->getSuperTitleLabel());
        EXPECT_EQ(window->getSuperTitleLabel()->getText(), toUpper(localizeText(c.superTitle)));
        window->close();
    }

    send(Evt::KeyDown, {{"event", keyEvent(58, 0)}});
    auto* report = dynamic_cast<GUIWindow2*>(gui->findWidgetByName("bugReportWindow", true, false).get());
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->isOpen());
    ASSERT_TRUE(report->getCloseButton());
    EXPECT_TRUE(report->getCloseButton()->isHidden());
    EXPECT_GT(report->getWidth(), 0);
    settle();
    // A real Escape: the report is a layer of its own, which takes the keys.
    testsupport::pressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    settle();
    EXPECT_FALSE(report->isOpen());
    EXPECT_FALSE(alertOpen());
}

TEST_F(MainGUIRoutingTest, OpenWindowNamesKeepEveryEntryUntilItsCloseEvent)
{
    for (const char* name : {"bag", "map", "bag", ""})
        send(Evt::WindowOpened, {{"module", std::string(name)}});
    EXPECT_EQ(gui->getOpenModules(), (std::list<std::string>{"bag", "map", "bag"}));
    send(Evt::WindowClosed, {{"module", std::string("bag")}});
    EXPECT_EQ(gui->getOpenModules(), (std::list<std::string>{"map"}));
    send(Evt::WindowClosed, {{"module", 5}});
    EXPECT_TRUE(gui->isWindowOpen("map"));
}

TEST_F(MainGUIRoutingTest, ItemEventsRaiseUniqueAndBrokenItemTiles)
{
    AmfLongMap<ItemTpl> templates;
    for (int32_t id : {7, 8}) {
        core::Amf tpl = core::Amf::makeArray();
        tpl["id"] = core::Amf(id);
        tpl["title"] = id == 7 ? "Клинок" : "Камень";
        tpl["uniqueItem"] = core::Amf(id == 7);
        templates.emplace(id, ItemTpl::fromAmf(tpl));
    }
    World::instance().setItemTpls(std::move(templates));
    UserVO& user = World::instance().getUser();
    user.bag.addItem(bagItem("u", 7, 2, 0.0));
    user.bag.addItem(bagItem("e", 7, 1, 1090.0));
    user.bag.addItem(bagItem("c", 8, 3, 0.0));
    auto column = gui->getNotifications();
    ASSERT_TRUE(column && gui->getCollectionsWindow());
    using Unique = Modules::Notifications::UniqueItem::ItemFrame;
    using Broken = Modules::Notifications::BrokenItem::ItemFrame;

    struct Case {
        const char* item;
        int32_t oldCount;
        bool auctionHint;
        size_t uniqueTiles;
    };
    const Case cases[] = {
        {"u", 1, false, 1},     // the bag count rose
        {"u", 2, false, 0},     // it did not
        {"u", -1, true, 0},     // back from the auction
        {"c", 0, false, 0},     // not unique
        {"gone", -1, false, 0}, // not the player's
    };
    for (const Case& c : cases) {
        const size_t before = column->getChildren().size();
        send(Evt::ItemInfo, {{"itemId", std::string(c.item)},
                             {"oldCountInBag", c.oldCount},
                             {"isRemovedFromAuctionHint", c.auctionHint}});
        EXPECT_EQ(tilesOf<Unique>(*gui, before).size(), c.uniqueTiles) << c.item << " " << c.oldCount;
    }
    auto unique = tilesOf<Unique>(*gui);
    ASSERT_EQ(unique.size(), 1u);
    EXPECT_TRUE(testsupport::labelTreeHas(*unique[0], "\"Клинок\""));
    EXPECT_FALSE(unique[0]->getLifetimeLabel());

    // An expiring item shows its lifetime after the first second.
    send(Evt::ItemInfo, {{"itemId", std::string("e")}, {"oldCountInBag", 0}});
    auto expiring = tilesOf<Unique>(*gui).back();
    ASSERT_TRUE(expiring->getLifetimeLabel());
    EXPECT_EQ(expiring->getLifetimeLabel()->getText(), "");
    expiring->clientUpdate(1.1f);
    EXPECT_NE(expiring->getLifetimeLabel()->getText().find("Оставшееся время жизни: "), std::string::npos);
    user.bag.removeItem("e");
    expiring->clientUpdate(1.1f);
    EXPECT_EQ(expiring->getLifetimeLabel()->getText(), "");

    // Two broken tiles for one item; the next event without the flag takes
    // away only the one stored last.
    const size_t before = column->getChildren().size();
    send(Evt::ItemInfo, {{"itemId", std::string("c")}, {"oldCountInBag", 3}, {"showBrokenNotification", true}});
    send(Evt::ItemInfo, {{"itemId", std::string("c")}, {"oldCountInBag", 3}, {"showBrokenNotification", true}});
    send(Evt::ItemInfo, {{"itemId", std::string("x")}, {"showBrokenNotification", true}});
    auto broken = tilesOf<Broken>(*gui, before);
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_TRUE(testsupport::labelTreeHas(*broken[0], "Предмет полностью сломался"));
    EXPECT_TRUE(broken[2]->getContentFrame()->getChildren().empty()); // not the player's item
    send(Evt::ItemInfo, {{"itemId", std::string("c")}, {"oldCountInBag", 3}});
    broken = tilesOf<Broken>(*gui, before);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0]->getItemId(), "c");
    EXPECT_EQ(broken[1]->getItemId(), "x");
    EXPECT_EQ(gui->getBrokenItemNotifications().count("c"), 0u);
    World::instance().setItemTpls({});
    World::instance().deleteUser();
}

TEST_F(MainGUIRoutingTest, CollectionTilesFollowTheNewItemRuleAndReplaceTheirCollectionsTile)
{
    AmfLongMap<Template::Collection> collections;
    auto addCollection = [&collections](int32_t id, std::vector<int32_t> items, const char* title) {
        core::Amf record = core::Amf::makeArray();
        record["id"] = core::Amf(id);
        record["title"] = title;
        core::Amf list = core::Amf::makeArray();
        for (size_t i = 0; i < items.size(); ++i)
            list[std::to_string(i)] = core::Amf(items[i]);
        record["items"] = list;
        collections.emplace(id, Template::Collection::fromAmf(record));
    };
    addCollection(4, {7, 8}, "Четвёртая");
    addCollection(2, {9, 7}, "Вторая");
    addCollection(6, {10}, "Прочая");
    World::instance().setCollections(std::move(collections));
    UserVO& user = World::instance().getUser();
    user.bag.addItem(bagItem("a", 7, 2, 0.0));
    user.bag.addItem(bagItem("b", 8, 1, 0.0));
    auto window = gui->getCollectionsWindow();
    ASSERT_TRUE(gui->getNotifications() && window);
    using Tile = Modules::Notifications::Collections::ItemFrame;
    auto collectionIds = [](const std::vector<std::shared_ptr<Tile>>& tiles) {
        std::vector<int32_t> ids;
        for (const auto& tile : tiles)
            ids.push_back(tile->getCollectionId());
        return ids;
    };

    struct Case {
        const char* item;
        int32_t oldCount;
        bool auctionHint;
        bool windowOpen;
        std::vector<int32_t> collections; // of the new tiles, in strip order
    };
    const Case cases[] = {
        {"a", 1, false, false, {2, 4}}, // the bag count rose: both collections, lower id first
        {"a", 2, false, false, {}},     // it did not
        {"a", -1, true, false, {}},     // back from the auction
        {"a", 1, false, true, {}},      // the collections window is open
        {"gone", -1, false, false, {}}, // not the player's
    };
    for (const Case& c : cases) {
        if (c.windowOpen)
            window->open();
        const size_t before = gui->getNotifications()->getChildren().size();
        send(Evt::ItemInfo, {{"itemId", std::string(c.item)},
                             {"oldCountInBag", c.oldCount},
                             {"isRemovedFromAuctionHint", c.auctionHint}});
        EXPECT_EQ(collectionIds(tilesOf<Tile>(*gui, before)), c.collections) << c.item << " " << c.oldCount;
        window->close();
    }

    // The next item of collection 4 replaces its tile, listing both items.
    send(Evt::ItemInfo, {{"itemId", std::string("b")}, {"oldCountInBag", 0}});
    auto tiles = tilesOf<Tile>(*gui);
    ASSERT_EQ(collectionIds(tiles), (std::vector<int32_t>{2, 4}));
    auto& table = gui->getCollectionNotifications();
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table[4], tiles[1]);
    EXPECT_EQ(tiles[1]->getReceived(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(tiles[1]->getStatusLabel()->getText(), "Собрана вся коллекция");
    EXPECT_EQ(tiles[1]->getTitleLabel()->getText(), "Четвёртая");
    EXPECT_EQ(tiles[0]->getStatusLabel()->getText(), "Получен элемент коллекции");
    // Collection 2's cells in ascending template id: 7 received, 9 not.
    std::vector<std::pair<int32_t, bool>> cells;
    for (const auto& frame : tiles[0]->getButtonFrame()->getChildren())
        if (auto row = std::dynamic_pointer_cast<GUIFrame>(frame))
            for (const auto& cell : row->getChildren())
                if (auto itemCell = std::dynamic_pointer_cast<GUIItemCell>(cell))
                    cells.emplace_back(itemCell->getItemTplId(), itemCell->isSelected());
    EXPECT_EQ(cells, (std::vector<std::pair<int32_t, bool>>{{7, true}, {9, false}}));

    // A closed tile leaves the table, so the next item starts a new list.
    tiles[1]->close();
    EXPECT_EQ(table.count(4), 0u);
    send(Evt::ItemInfo, {{"itemId", std::string("b")}, {"oldCountInBag", 0}});
    tiles = tilesOf<Tile>(*gui);
    ASSERT_EQ(collectionIds(tiles), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(tiles[1]->getReceived(), (std::vector<int32_t>{8}));

    // A click on the tile opens its collection and closes the tile.
    WidgetParam param;
    tiles[0]->getButtonFrame()->onWidgetAction(tiles[0]->getButtonFrame().get(), 0, Evt::WidgetClick, param);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getShownCollection(), 2);
    EXPECT_EQ(table.count(2), 0u);
    EXPECT_FALSE(tiles[0]->getParentFrame());
    window->close();
    World::instance().setCollections({});
    World::instance().deleteUser();
}

TEST_F(MainGUIRoutingTest, FarmPointAttacksAndRecipesRaiseTheirTiles)
{
    using Attack = Modules::Notifications::MinerAttack::ItemFrame;
    core::Amf who = core::Amf::makeArray();
    who["nick"] = "Злодей";
    const BaseUser attacker = BaseUser::fromAmf(who);
    send(Evt::FarmPointAttacked, {{"id", 77}, {"user", attacker}});
    auto attacks = tilesOf<Attack>(*gui);
    ASSERT_EQ(attacks.size(), 1u);
    // An unknown point: the workers, an unknown place, no cost and no button.
    EXPECT_TRUE(testsupport::labelTreeHas(*attacks[0], "Злодей"));
    EXPECT_TRUE(testsupport::labelTreeHas(*attacks[0], "атаковал ваших рабочих!"));
    EXPECT_FALSE(attacks[0]->getDefendButton());
    EXPECT_EQ(attacks[0]->getFarmPointId(), 77);
    send(Evt::FarmPointAttacked, {{"id", std::string("77")}}); // mistyped: point 0, nobody
    EXPECT_EQ(tilesOf<Attack>(*gui).size(), 2u);

    AmfLongMap<Recipe> recipes;
    core::Amf recipe = core::Amf::makeArray();
    recipe["id"] = core::Amf(3);
    recipe["itemTplId"] = core::Amf(9);
    recipe["itemCnt"] = core::Amf(4);
    recipes.emplace(3, Recipe::fromAmf(recipe));
    World::instance().setRecipes(std::move(recipes));
    using Recipe = Modules::Notifications::FinishRecipe::ItemFrame;
    send(static_cast<Evt>(153), {{"recipeId", 3}}); // its template is missing
    EXPECT_TRUE(tilesOf<Recipe>(*gui).empty());
    AmfLongMap<ItemTpl> templates;
    core::Amf tpl = core::Amf::makeArray();
    tpl["id"] = core::Amf(9);
    tpl["picture"] = "static/data/gui/icons/notification/iconbg.png";
    templates.emplace(9, ItemTpl::fromAmf(tpl));
    World::instance().setItemTpls(std::move(templates));
    send(static_cast<Evt>(153), {{"recipeId", 3}});
    send(static_cast<Evt>(153), {{"recipeId", 4}});
    auto made = tilesOf<Recipe>(*gui);
    ASSERT_EQ(made.size(), 1u);
    auto view = std::dynamic_pointer_cast<GUIRichTextView>(made[0]->getContentFrame()->getChildren().at(0));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getText(), "Получено: {item 9} (4)");
    World::instance().setRecipes({});
    World::instance().setItemTpls({});
}

TEST_F(MainGUIRoutingTest, FightResultsTileOpensThePanelWithTheFigures)
{
    EXPECT_EQ(GUIFightResults::figureMarkup(1520), "{sys 1520, 0xA80000}");
    FightResultVO result;
    result.setFightId("f1");
    result.setFightTitle("Дуэль");
    result.setTeam(1);
    result.setWinnerTeam(1);
    result.setDmg(1520);
    result.setKillCnt(3);
    send(Evt::FightNotification, {{"type", std::string("other")}, {"vo", result}});
    using Tile = Modules::Notifications::FightResults::ItemFrame;
    EXPECT_TRUE(tilesOf<Tile>(*gui).empty());
    FightModel::instance().dispatchEvent(Evt::FightNotification, {{"type", std::string("fightresults")}, {"vo", result}});
    auto tiles = tilesOf<Tile>(*gui);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(testsupport::labelTreeHas(*tiles[0], "Вы выиграли бой!"));
    EXPECT_TRUE(testsupport::labelTreeHas(*tiles[0], "Название: \"Дуэль\""));
    EXPECT_FALSE(tiles[0]->getCarcassWarning());
    tiles[0]->showDetails();
    auto panel = gui->getFightResults();
    ASSERT_TRUE(panel && panel->isOpen());
    EXPECT_EQ(panel->getTextView()->getText(),
              "Вы нанесли урон: {sys 1520, 0xA80000}   \nВы убили: {sys 3, 0xA80000}");
    EXPECT_TRUE(tilesOf<Tile>(*gui).empty());

    // Another fight's result closes the panel; a delay keeps it closed.
    result.setFightId("f2");
    panel->showResult(result, 2.5f);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(panel->getX(), gui->getWidth() / 2);
    frame(2.0f);
    EXPECT_FALSE(panel->isOpen());
    frame(0.6f);
    EXPECT_TRUE(panel->isOpen());
    // The same fight again leaves it open.
    panel->showResult(result, 1.0f);
    EXPECT_TRUE(panel->isOpen());
}

TEST_F(MainGUIRoutingTest, FightResultsStatisticsButtonOpensTheFightsPage)
{
    auto panel = gui->getFightResults();
    ASSERT_TRUE(panel);
    struct Case {
        const char* fightId;
        bool finish;
        bool shown;
    };
    const Case cases[] = {{"7&x=1", true, true}, {"7&x=1", false, false}, {"", true, false}};
    for (const Case& c : cases) {
        FightResultVO result;
        result.setFightId(c.fightId);
        result.setFinish(c.finish);
        panel->showResult(result, 0.0f);
        ASSERT_TRUE(panel->getStatisticsButton());
        EXPECT_EQ(panel->getStatisticsButton()->isVisible(), c.shown) << c.fightId << c.finish;
        EXPECT_TRUE(testsupport::labelTreeHas(*panel->getStatisticsButton(), "Статистика"));
    }
    FightResultVO result;
    result.setFightId("7&x=1");
    result.setFinish(true);
    panel->showResult(result, 0.0f);
    pages.clear();
    WidgetParam param;
    panel->onWidgetAction(panel->getStatisticsButton().get(), 0, Evt::WidgetClick, param);
    // The fight id cannot change the address it is put into.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], "https://logs.example/fight.php?id=7%26x%3D1");
    panel->close();
}

TEST_F(MainGUIRoutingTest, ShipInvitationsAndArrivals)
{
    using Invite = Modules::Notifications::Ship::Invite::ItemFrame;
    core::Amf record = core::Amf::makeArray();
    record["shipId"] = "s1";
    record["title"] = "Бриг";
    send(Evt::ShipInvite, {{"inviteData", ShipInviteData::fromAmf(record)}});
    send(Evt::ShipInvite, {{"inviteData", ShipInviteData::fromAmf(record)}});
    record["shipId"] = "s2";
    send(Evt::ShipInvite, {{"inviteData", ShipInviteData::fromAmf(record)}});
    ASSERT_EQ(tilesOf<Invite>(*gui).size(), 3u);
    send(Evt::ShipInvite, {{"inviteExpiredShipId", std::string("s1")}, {"title", std::string("Бриг")}});
    auto left = tilesOf<Invite>(*gui);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->getShipKey(), "s1");
    EXPECT_EQ(left[1]->getShipKey(), "s2");

    // A ship that is not the player's crew ship: no arrival tile.
    const size_t before = gui->getNotifications()->getChildren().size();
    send(Evt::ShipStateChanged, {{"arrival", true}, {"shipId", std::string("s1")}});
    send(Evt::ShipStateChanged, {{"arrival", true}, {"shipId", std::string()}});
    EXPECT_EQ(gui->getNotifications()->getChildren().size(), before);
    EXPECT_EQ(MainGUI::crewShipKey(), "");
}

TEST_F(MainGUIRoutingTest, BeltAndLinkedSwitchesQueueTheirEventsAndStoreTheChoice)
{
    Heard heard({Evt::BeltChanged, Evt::LinkedPlaceChanged});
    UserVO& user = World::instance().getUser();
    user.bottomPanelSettingsMobile = core::Amf::makeArray();
    user.bottomPanelSettingsMobile["belt"] = "belt";
    user.bottomPanelSettingsMobile["linked"] = "odd";
    auto button = GUIFrame::create();
    button->init_construct();
    WidgetParam param;
    gui->onWidgetAction(button.get(), -47, Evt::WidgetClick, param);
    gui->onWidgetAction(button.get(), -32, Evt::WidgetClick, param);
    settle(1);
    std::vector<std::string> seen;
    for (const auto& e : heard.seen)
        seen.push_back(getAnyValue<std::string>(e.second, e.first == Evt::BeltChanged ? "belt" : "place", ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"belt2", "linked"}));
    EXPECT_EQ(user.bottomPanelSettingsMobile["linked"].str(), "linked");
    EXPECT_EQ(commands(), (std::vector<std::string>{"storeCustomData", "storeCustomData"}));
    World::instance().deleteUser();
}


TEST_F(MainGUIRoutingTest, EnchantMetasPlanTheFreeHandAndAskBeforeRemovingAWornOne)
{
    AmfLongMap<ItemTpl> templates;
    auto addTpl = [&templates](int32_t id, int32_t weaponType, const char* slot, int32_t price) {
        core::Amf tpl = core::Amf::makeArray();
        tpl["id"] = core::Amf(id);
        tpl["weaponType"] = core::Amf(weaponType);
        tpl["enchantSlot"] = slot;
        tpl["price"] = core::Amf(price);
        templates.emplace(id, ItemTpl::fromAmf(tpl));
    };
    addTpl(1, 0, "", 0);   // a one-handed item
    addTpl(2, 3, "", 0);   // a two-handed weapon
    addTpl(50, 0, "rune", 101);
    addTpl(51, 0, "rune", 10);
    World::instance().setItemTpls(std::move(templates));
    AmfMap<AmfMap<int32_t>> enums;
    enums["weaponType"]["doubleHand"] = 3;
    World::instance().setEnum(enums);
    AmfMap<EnchantSlot> slots;
    core::Amf slot = core::Amf::makeArray();
    slot["title"] = "Руна";
    slots["rune"] = EnchantSlot::fromAmf(slot);
    World::instance().setEnchantSlots(slots);
    auto enchants = gui->getEnchants();
    ASSERT_TRUE(enchants);
    enchants->open();
    using Map = AmfMap<int32_t>;
    auto item = [](int32_t tplId, Map first, Map second) {
        ItemData data;
        data.setId("it");
        data.setItemTplId(tplId);
        EnchantsInfo enchantsInfo;
        enchantsInfo.set<EnchantsInfo::Field::enchants>(first);
        enchantsInfo.set<EnchantsInfo::Field::enchants2>(second);
        data.setEnchantsInfo(enchantsInfo);
        return data;
    };
    struct Case {
        const char* name;
        int32_t tplId;
        Map own1, own2;
        std::vector<int32_t> planFirst; // metas added one after the other
        int32_t expect1, expect2;
        bool alert;
    };
    const Case cases[] = {
        {"one hand replaces its plan", 1, {}, {}, {50, 51}, 51, 0, false},
        {"one hand, slot taken", 1, {{"rune", 7}}, {}, {50}, 0, 0, true},
        {"two hands, first taken", 2, {{"rune", 7}}, {}, {50}, 0, 50, false},
        {"two hands, first planned", 2, {}, {}, {50, 51}, 50, 51, false},
        {"two hands, both planned", 2, {}, {}, {50, 51, 50}, 50, 51, false},
        {"two hands, both taken", 2, {{"rune", 7}}, {{"rune", 8}}, {50}, 0, 0, true},
    };
    for (const Case& c : cases) {
        if (gui->getAlert())
            gui->getAlert()->close();
        settle(1);
        enchants->setItem(item(c.tplId, c.own1, c.own2));
        for (int32_t meta : c.planFirst)
            enchants->addMeta(meta);
        auto planned = [](const Map& m) {
            const auto f = m.find("rune");
            return f == m.end() ? 0 : f->second;
        };
        const int32_t first = c.own1.empty() ? planned(enchants->getPending().enchants()) : 0;
        const int32_t second = c.own2.empty() ? planned(enchants->getPending().enchants2()) : 0;
        EXPECT_EQ(first, c.expect1) << c.name;
        EXPECT_EQ(second, c.expect2) << c.name;
        EXPECT_EQ(alertOpen(), c.alert) << c.name;
    }

    // A planned meta leaves the plan; a worn one asks with its cost.
    enchants->setItem(item(1, {}, {}));
    enchants->addMeta(50);
    enchants->removeMeta(50, true, 1);
    EXPECT_EQ(enchants->getPending().enchants().at("rune"), 0);
    enchants->removeMeta(50, false, 2);
    ASSERT_TRUE(alertOpen());
    settle(1);
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "УДАЛЕНИЕ МЕТЫ");
    EXPECT_EQ(enchants->getSelectedMetaTplId(), 50);
    EXPECT_EQ(enchants->getSelectedRow(), 2);
    EXPECT_EQ(GUIEnchants::metaRemovalCost(1.5, 101), 151);
    enchants->removeMeta(99, false, 1); // unknown template: nothing
    // Without the slot's record an occupied slot stays silent.
    gui->getAlert()->close();
    World::instance().setEnchantSlots({});
    enchants->setItem(item(1, {{"rune", 7}}, {}));
    enchants->addMeta(50);
    EXPECT_FALSE(alertOpen());
    World::instance().setEnum({});
    World::instance().setItemTpls({});
}

TEST_F(MainGUIRoutingTest, FeatureOpenersOpenTheirWindowsOnlyForKnownData)
{
    AmfLongMap<ItemTpl> templates;
    core::Amf tpl = core::Amf::makeArray();
    tpl["id"] = core::Amf(9);
    templates.emplace(9, ItemTpl::fromAmf(tpl));
    World::instance().setItemTpls(std::move(templates));
    auto auction = gui->findWidgetByName("auction", true, false);
    ASSERT_TRUE(auction);
    gui->openAuction(8);
    EXPECT_FALSE(auction->isOpen());
    gui->openAuction(9);
    EXPECT_TRUE(auction->isOpen());
    // On the search page of that template; a lot starts from the player's item.
    auto auctionWindow = gui->getAuction();
    ASSERT_TRUE(auctionWindow);
    EXPECT_EQ(auctionWindow->getPage(), GUIAuction::Page::Buy);
    EXPECT_EQ(auctionWindow->getBuyTemplate(), 9);
    auctionWindow->close();
    gui->openAuctionLot("lot1"); // not the player's
    EXPECT_FALSE(auctionWindow->isOpen());
    World::instance().getUser().bag.addItem(bagItem("lot1", 9, 1, 0.0));
    gui->openAuctionLot("lot1");
    EXPECT_TRUE(auctionWindow->isOpen());
    EXPECT_EQ(auctionWindow->getPage(), GUIAuction::Page::CreateLot);
    EXPECT_EQ(auctionWindow->getLotItemId(), "lot1");

    auto repair = gui->findWidgetByName("repairWindow", true, false);
    ASSERT_TRUE(repair);
    ItemData broken;
    broken.setId("b1");
    gui->openRepairWindow(broken, 1);
    EXPECT_TRUE(repair->isOpen());

    auto professions = gui->findWidgetByName("professions", true, false);
    ASSERT_TRUE(professions);
    gui->openProfessions(9); // no recipe makes it
    EXPECT_FALSE(professions->isOpen());

    // Two professions make the item: the recipe with the smaller id wins and
    // is preselected on its profession's page.
    AmfLongMap<Recipe> recipes;
    auto addRecipe = [&recipes](int32_t id, int32_t tplId, int32_t profId, int32_t groupId) {
        core::Amf r = core::Amf::makeArray();
        r["id"] = core::Amf(id);
        r["itemTplId"] = core::Amf(tplId);
        r["profId"] = core::Amf(profId);
        r["recipeGroupId"] = core::Amf(groupId);
        recipes.emplace(id, Recipe::fromAmf(r));
    };
    addRecipe(2, 8, 4, 1);
    addRecipe(7, 9, 1, 6);
    addRecipe(5, 9, 3, 2);
    World::instance().setRecipes(std::move(recipes));
    gui->openProfessions(9);
    auto window = gui->getProfessionsWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getSelectedProfession(), 3);
    EXPECT_EQ(window->getPreselectedGroup(), 2);
    EXPECT_EQ(window->getPreselectedRecipe(), 5);
    World::instance().setRecipes({});
    World::instance().setItemTpls({});
    World::instance().deleteUser();
}


TEST_F(MainGUIRoutingTest, MedalWindowShowsTheTitleColourAndItsButtonsInOrder)
{
    AmfLongMap<Quality> qualities;
    core::Amf quality = core::Amf::makeArray();
    quality["id"] = core::Amf(4);
    quality["color"] = "0x12AB34";
    qualities.emplace(4, Quality::fromAmf(quality));
    World::instance().setQualities(std::move(qualities));
    auto medal = gui->getMedalInfo();
    ASSERT_TRUE(medal);
    gui->openMedalInfo({{"title", std::string("Орден")}, {"icon", std::string("static/data/gui/icons/notification/iconbg.png")}});
    EXPECT_TRUE(medal->isOpen());
    EXPECT_FALSE(medal->getButtonRow());
    gui->openMedalInfo({{"title", std::string("Подарок")},
                        {"quality", 4},
                        {"dropGift", 9},
                        {"replyGift", std::string("Petya")},
                        {"chatButton", std::string("x")}});
    ASSERT_TRUE(medal->getButtonRow());
    settle(1);
    // Left to right: discard, reply, to the chat.
    auto buttons = medal->getButtonRow()->getChildren();
    ASSERT_EQ(buttons.size(), 3u);
    std::sort(buttons.begin(), buttons.end(), [](const GUIWidgetPtr& a, const GUIWidgetPtr& b) {
        return a->getLeft() < b->getLeft();
    });
    std::vector<std::string> captions;
    for (const auto& button : buttons)
        for (const char* caption : {"Выкинуть", "Ответить", "В чат"})
            if (testsupport::labelTreeHas(*button, caption))
                captions.push_back(caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Выкинуть", "Ответить", "В чат"}));
    const cocos2d::ccColor3B title = medal->getTitleLabel()->getColor();
    EXPECT_EQ(int(title.r), 0x12);
    EXPECT_EQ(int(title.g), 0xAB);
    EXPECT_EQ(int(title.b), 0x34);
    // The discard question's "yes" throws the gift away and closes the window.
    alertTag(-195);
    EXPECT_EQ(commands(), std::vector<std::string>{"dropGift"});
    EXPECT_EQ(client->sent[0]["id"].toInt(), 9);
    EXPECT_FALSE(medal->isOpen());
    World::instance().setQualities({});
}

TEST_F(MainGUIRoutingTest, PrisonRowsKeepTheirPunishmentAndBuyOutOnlyWhatIsStillThere)
{
    auto prison = gui->getPrisonWindow();
    ASSERT_TRUE(prison);
    AmfMap<AmfMap<int32_t>> enums;
    enums["punishmentType"]["prison"] = 2;
    enums["moneyType"]["real"] = 2;
    World::instance().setEnum(enums);
    UserVO& user = World::instance().getUser();
    auto punishment = [](int32_t id, int32_t type, const char* reason, int32_t buyout, int32_t moneyType) {
        core::Amf p = core::Amf::makeArray();
        p["id"] = core::Amf(id);
        p["type"] = core::Amf(type);
        p["reason"] = reason;
        p["buyout"] = core::Amf(buyout);
        p["moneyType"] = core::Amf(moneyType);
        return PunishmentData::fromAmf(p).amfRecord();
    };
    user.punishments[7] = punishment(7, 1, "спам <b>", 500, 2);
    user.punishments[3] = punishment(3, 1, "флуд", 0, 1);
    user.realMoney = 600;
    GUIPrisonWindow::refresh(prison.get());
    EXPECT_FALSE(prison->isOpen()) << "punished but not in prison: filled, left closed";
    auto rows = prison->getPunishmentList()->getContent()->getChildren();
    ASSERT_EQ(rows.size(), 2u);
    // The list shows the punishments in id order, the first at the top.
    auto first = std::dynamic_pointer_cast<GUIPunishmentItem>(rows[1]);
    auto second = std::dynamic_pointer_cast<GUIPunishmentItem>(rows[0]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getPunishmentId(), 3);
    EXPECT_FALSE(first->getBuyoutButton());
    ASSERT_TRUE(second->getBuyoutButton());
    auto text = std::dynamic_pointer_cast<GUIRichTextView>(second->getChildren().at(1));
    ASSERT_TRUE(text);
    EXPECT_NE(text->getText().find(escapeMarkup("спам <b>")), std::string::npos) << text->getText();
    EXPECT_NE(text->getText().find("{real 500}"), std::string::npos);
    WidgetParam param;
    second->onWidgetAction(second->getBuyoutButton().get(), 0, Evt::WidgetClick, param);
    EXPECT_EQ(commands(), std::vector<std::string>{"punishmentBuyout"});
    EXPECT_EQ(client->sent[0]["id"].toInt(), 7);
    // A punishment gone from the model is not bought out.
    user.punishments.erase(7);
    second->onWidgetAction(second->getBuyoutButton().get(), 0, Evt::WidgetClick, param);
    EXPECT_EQ(client->sent.size(), 1u);

    // In prison the window opens by itself; with no punishment it closes.
    user.punishments[8] = punishment(8, 2, "", 0, 1);
    GUIPrisonWindow::refresh(prison.get());
    EXPECT_TRUE(prison->isOpen());
    user.punishments.clear();
    GUIPrisonWindow::refresh(prison.get());
    EXPECT_FALSE(prison->isOpen());
    World::instance().setEnum({});
    World::instance().deleteUser();
}


TEST_F(MainGUIRoutingTest, ChatMessageWindowShowsTheMessageAsWrittenUnderItsSender)
{
    auto window = gui->getChatMessageWindow();
    ASSERT_TRUE(window);
    core::Amf record = core::Amf::makeArray();
    record["msg"] = "смотри {item 5} <b>";
    auto message = std::make_shared<ChatMessage>(record);
    gui->openChatMessage(message);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitleLabel()->getText(), "ГЛАС НЕБЕСНЫЙ:");
    EXPECT_EQ(std::string(window->getMessageView()->getContentText()), escapeMarkup("смотри {item 5} <b>"));
    EXPECT_EQ(window->getY(), gui->getHeight());
    // Neither moderator nor guard, no mentor group: no mentors button.
    ASSERT_TRUE(window->getMentorsButton());
    EXPECT_FALSE(window->getMentorsButton()->isVisible());
    World::instance().getUser().mentors.push_back(BaseUser());
    record["from"] = "Petya";
    gui->openChatMessage(std::make_shared<ChatMessage>(record));
    EXPECT_EQ(window->getTitleLabel()->getText(), "PETYA:");
    EXPECT_TRUE(window->getMentorsButton()->isVisible());
    gui->openChatMessage(nullptr);
    EXPECT_FALSE(window->isOpen());
    World::instance().deleteUser();

    auto gifts = gui->getGiftsWindow();
    ASSERT_TRUE(gifts);
    GUIGiftsWindow::openForReceiver(gifts.get(), "Клан", 1);
    EXPECT_TRUE(gifts->isOpen());
    EXPECT_EQ(gifts->getReceiver(), "Клан");
    EXPECT_TRUE(gifts->isForClan());
    GUIGiftsWindow::openForReceiver(nullptr, "x", 0);
}


// A static table of one record: its id and text fields.
template <class Record>
AmfLongMap<Record> oneRecordTable(int32_t id, std::vector<std::pair<const char*, const char*>> texts)
{
    core::Amf record = core::Amf::makeArray();
    record["id"] = core::Amf(id);
    for (const auto& field : texts)
        record[field.first] = field.second;
    AmfLongMap<Record> table;
    table.emplace(id, Record::fromAmf(record));
    return table;
}

TEST_F(MainGUIRoutingTest, SubAreaWindowOpensOnlyForAKnownSubArea)
{
    auto window = gui->findWidgetByName("subAreaWindow", true, false);
    auto subArea = std::dynamic_pointer_cast<GUISubAreaWindow>(window);
    ASSERT_TRUE(subArea);
    World::instance().setSubareas(
        oneRecordTable<SubArea>(4, {{"title", "Пещера"}, {"description", "Тёмная пещера"}}));
    gui->openSubArea(5, 1);
    EXPECT_FALSE(subArea->isOpen());
    gui->openSubArea(4, 9);
    EXPECT_TRUE(subArea->isOpen());
    EXPECT_EQ(subArea->getSubAreaId(), 4);
    EXPECT_EQ(subArea->getValue(), 9);
    EXPECT_TRUE(testsupport::labelTreeHas(*subArea, "Тёмная пещера"));
    subArea->close();
    gui->openSubArea(6, 1); // unknown: closed, the title stays
    EXPECT_FALSE(subArea->isOpen());
    EXPECT_EQ(subArea->getSubAreaId(), 4);
    World::instance().setSubareas({});
}


TEST_F(MainGUIRoutingTest, ATouchClosesBubblesOnlyWhenOneIsOpenAndMissed)
{
    Heard heard({Evt::OpenWindow});
    auto target = GUIFrame::create();
    target->init_construct();
    target->setSize(40, 40);
    target->setPosition(500, 400, 3);
    gui->addWidget(target, 0, 0.0f);
    auto content = GUIFrame::create();
    content->init_construct();
    content->setSize(120, 60);
    Gui::PopupDef def;
    def.type = 17;
    def.content = content;
    def.target = target;
    auto closes = [&heard] {
        size_t n = 0;
        for (const auto& e : heard.seen)
            if (e.first == Evt::OpenWindow && findAnyValue<Gui::PopupType>(e.second, "type"))
                ++n;
        return n;
    };
    ASSERT_TRUE(gui->showPopup(def));
    settle(1);
    press(500, 400); // on the target: the bubble stays
    release(500, 400);
    settle(1);
    EXPECT_EQ(closes(), 0u);
    press(5, 5);
    release(5, 5);
    settle(1);
    EXPECT_EQ(closes(), 1u);
    // Only closed bubbles left: a touch asks nothing.
    ASSERT_GT(gui->getPopupManager()->getChildCount(), 0);
    press(5, 5);
    release(5, 5);
    settle(1);
    EXPECT_EQ(closes(), 1u);
}


TEST_F(MainGUIRoutingTest, AreaLinkDialogShowsItsLinkOrOnlyKeepsAnUnknownOne)
{
    auto dialog = gui->getAreaLinkDialog();
    ASSERT_TRUE(dialog);
    World::instance().setAreaLinks(
        oneRecordTable<AreaLink>(12, {{"title", "Пещера"}, {"confirmText", "Войти в пещеру?"}}));
    GUIAreaLinkDialog::openWithLink(dialog.get(), 13);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(dialog->getLinkId(), 13);
    GUIAreaLinkDialog::openWithLink(dialog.get(), 12);
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->getTextView()->getText(), "Войти в пещеру?");
    EXPECT_EQ(dialog->getTitleLabel()->getText(), "ПЕЩЕРА");
    GUIAreaLinkDialog::openWithLink(nullptr, 12);
    World::instance().setAreaLinks({});
}


TEST_F(MainGUIRoutingTest, TheChatStaysAboveTheBusyOverlay)
{
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    chat->open();
    gui->showLoader("Ремонт", 0.0, false, {}, false);
    ASSERT_TRUE(gui->getLoader() && gui->getLoader()->isOpen());
    WidgetParam param;
    gui->onWidgetAction(gui->getLoader().get(), 0, Evt::WidgetToFront, param);
    EXPECT_TRUE(chat->hasFlag(WidgetFlag::StayOnTop));
    gui->hideLoader();
}


TEST_F(MainGUIRoutingTest, AnAttackElsewhereShowsTheTeleportCostTimesTheMultiplier)
{
    using Attack = Modules::Notifications::MinerAttack::ItemFrame;
    AmfLongMap<AreaLink> links;
    core::Amf link = core::Amf::makeArray();
    link["id"] = core::Amf(1);
    link["fromId"] = core::Amf(1);
    link["toId"] = core::Amf(2);
    link["cost"] = core::Amf(99);
    links.emplace(1, AreaLink::fromAmf(link));
    World::instance().setAreaLinks(std::move(links));
    AmfLongMap<FarmPoint> points;
    for (int32_t id : {501, 502}) {
        core::Amf point = core::Amf::makeArray();
        point["id"] = core::Amf(id);
        point["areaId"] = core::Amf(id == 501 ? 2 : 1);
        points.emplace(id, FarmPoint::fromAmf(point));
    }
    World::instance().setFarmPoints(std::move(points));
    UserVO& user = World::instance().getUser();
    user.areaId = 1;
    struct Case {
        int32_t point;
        double mult; // 0: no attribute
        const char* costLine;
    };
    const Case cases[] = {
        {501, 150.0, "{MONEY 148}"}, // 99 x 1.5
        {501, 0.0, "{MONEY 99}"},
        {501, 0.5, "{MONEY 99}"}, // below 1: unchanged
        {502, 150.0, nullptr},    // in the player's area: no cost, no button
    };
    for (const Case& c : cases) {
        user.attrs.erase("teleportCostMult");
        if (c.mult != 0.0)
            user.attrs["teleportCostMult"] = c.mult;
        const size_t before = gui->getNotifications()->getChildren().size();
        send(Evt::FarmPointAttacked, {{"id", c.point}});
        auto tiles = tilesOf<Attack>(*gui, before);
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(bool(tiles[0]->getDefendButton()), c.costLine != nullptr) << c.point << " " << c.mult;
        bool found = false;
        std::function<void(const GUIWidget&)> walk = [&](const GUIWidget& w) {
            if (auto view = dynamic_cast<const GUIRichTextView*>(&w))
                found = found || (c.costLine && view->getText().find(c.costLine) != std::string::npos);
            if (auto frame = dynamic_cast<const GUIFrame*>(&w))
                for (const auto& child : frame->getChildren())
                    walk(*child);
        };
        walk(*tiles[0]);
        EXPECT_EQ(found, c.costLine != nullptr) << c.point << " " << c.mult;
    }
    World::instance().setAreaLinks({});
    World::instance().setFarmPoints({});
    World::instance().deleteUser();
}

} // namespace

namespace {

// One routed Model event: what is prepared, the event, and what it leaves.
struct RoutedRow {
    int32_t code;
    EventParams params;
    std::function<void()> prepare;
    std::function<bool()> effect;
    bool fightDispatcher = false;
};

TEST_F(MainGUIRoutingTest, EveryRoutedCodeReachesItsWindowTileOrAlert)
{
    auto column = gui->getNotifications();
    ASSERT_TRUE(column);
    auto tiles = [column] { return column->getChildren().size(); };
    size_t tilesBefore = 0;
    auto countTiles = [&] { tilesBefore = tiles(); };
    auto closed = [](const auto& window) {
        return [window] {
            if (window)
                window->close();
        };
    };
    auto isOpen = [](const auto& window) { return [window] { return window && window->isOpen(); }; };
    UserVO& user = World::instance().getUser();
    auto chat = gui->getChatPanel();
    auto loot = gui->getPartyLootDialog();
    auto reputations = gui->getReputationsWindow();
    auto taskWindow = gui->getTaskWindow();
    ASSERT_TRUE(chat && loot && reputations && taskWindow && gui->getEventsPad() && gui->getTaskList());
    int32_t counter = 0;
    PartyItem party;
    party.setId("p1");
    ActionDialogData dialog;
    core::Amf settings = core::Amf::makeArray();
    settings["bagOpen"] = core::Amf(false);
    GUIFramePtr pressedChild = GUIFrame::create();
    GUIFramePtr linksPanel = GUIFrame::create();
    linksPanel->init_construct();
    AmfLongMap<TaskType> taskTypes;
    core::Amf taskType = core::Amf::makeArray();
    taskType["id"] = core::Amf(3);
    taskType["title"] = "Сюжетные";
    taskTypes.emplace(3, TaskType::fromAmf(taskType));
    World::instance().setTaskTypes(std::move(taskTypes));
    // The quick-access strip's rebuild sets its switcher to the strip's place.
    auto unlinkSwitcher = [this] { gui->getBottomPanel()->getPanelSwitcher()->setPlace("elsewhere"); };
    auto linkedRebuilt = [this] {
        return gui->getBottomPanel()->getPanelSwitcher()->getPlace() ==
               gui->getBottomPanel()->getLinkedCells()->getPlace();
    };

    const std::vector<RoutedRow> rows = {
        {1, {{"evt", std::string("lost_mouse_focus")}},
         [&] {
             gui->addWidget(pressedChild);
             pressedChild->setPressed(true);
         },
         [&] { return !pressedChild->isPressed(); }},
        {3, {{"event", keyEvent(10, 0)}}, closed(gui->getBank()), isOpen(gui->getBank())},
        {4, {}, [&] { gui->showNumpad("row", "t", "", 1, 5, {}); }, [&] { return !gui->getNumpad()->isOpen(); }},
        {11, {}, closed(chat), isOpen(chat)},
        {15, {}, [&] { counter = returnsToLogin; }, [&] { return returnsToLogin == counter + 1; }},
        {68, {{"type", std::string("fightresults")}, {"vo", FightResultVO()}}, countTiles,
         [&] { return tiles() == tilesBefore + 1; }, true},
        {68, {{"type", std::string("other")}, {"vo", FightResultVO()}}, countTiles,
         [&] { return tiles() == tilesBefore; }, true},
        {78, {}, closed(gui->getEventsPad()), isOpen(gui->getEventsPad())},
        {80, {}, closed(gui->getEventsPad()), isOpen(gui->getEventsPad())},
        {91, {}, [&] { gui->setState(MainGUI::StateFight); }, [&] { return gui->getState() == MainGUI::StateLocation; }},
        {366, {},
         [&] {
             gui->setState(MainGUI::StateFight);
             gui->getProcessResults()->close();
             gui->getProcessResults()->setPendingResults(true);
         },
         [&] { return gui->getState() == MainGUI::StateLocation && gui->getProcessResults()->isOpen(); }},
        {99, {}, [&] { counter = gui->getEventsPad()->getRefreshCount(); },
         [&] { return gui->getEventsPad()->getRefreshCount() == counter + 1; }},
        {190, {}, [&] { counter = taskWindow->getRefreshCount(); },
         [&] { return taskWindow->getRefreshCount() == counter + 1; }},
        {221, {}, [&] { counter = taskWindow->getRefreshCount(); },
         [&] { return taskWindow->getRefreshCount() == counter + 1; }},
        {103, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        // The player changed: the location map's objects hear it and the
        // attack and open curse dialogs fill again.
        {103, {},
         [&] {
             gui->getCurseUserDialog()->open();
             counter = gui->getMainAreaFrame()->getMapObjectUserChanges() + gui->getAttackUserDialog()->getRefills() +
                       gui->getCurseUserDialog()->getContentBuilds();
         },
         [&] {
             gui->getCurseUserDialog()->close();
             return gui->getMainAreaFrame()->getMapObjectUserChanges() + gui->getAttackUserDialog()->getRefills() +
                        gui->getCurseUserDialog()->getContentBuilds() ==
                    counter + 3;
         }},
        {107, {{"level", 6}, {"levelUp", true}}, closed(gui->getLevelupWindow()), isOpen(gui->getLevelupWindow())},
        {110, {{"rank", 3}, {"rankUp", true}}, closed(gui->getRankWindow()),
         [&] { return gui->getRankWindow()->isOpen() && gui->getRankWindow()->getRank() == 3; }},
        {110, {{"rank", 3}, {"rankUp", false}}, closed(gui->getRankWindow()),
         [&] { return !gui->getRankWindow()->isOpen(); }},
        {111, {{"rank2", 4}, {"rank2Up", true}}, closed(gui->getRank2Window()),
         [&] { return gui->getRank2Window()->isOpen() && gui->getRank2Window()->getRank() == 4; }},
        {114, {}, unlinkSwitcher, linkedRebuilt},
        {116, {{"key", std::string("globalSettings")}, {"reinitProcess", true}},
         [&] { user.globalSettings = settings; }, [&] { return !gui->getPersWindow()->isBagOpen(); }},
        {119, {{"taskId", 7}}, [&] { counter = gui->getTaskList()->getRebuildCount(); },
         [&] { return gui->getTaskList()->getRebuildCount() == counter + 1 && taskWindow->getLastTaskUpdate() == 7; }},
        {120, {{"goalId", 99999}}, [&] { counter = gui->getTaskList()->getRebuildCount(); },
         [&] { return gui->getTaskList()->getRebuildCount() == counter; }},
        // A task the player has: the open journal shows its own type again
        // under the type's title; the area links collapse and their sub-panel
        // makes the task's links and updates the follow marker.
        {119, {{"taskId", 7}},
         [&] {
             user.tasks[7] = TaskVO();
             gui->getQuestsWindow()->setTaskView(GUIFrame::create());
             gui->getQuestsWindow()->setShownTaskType(3);
             gui->getQuestsWindow()->open();
             gui->getAreaLinks()->setSubPanel(linksPanel);
             linksPanel->open();
             counter = gui->getAreaLinks()->getTaskLinkRebuilds() + gui->getAreaLinks()->getFollowMarkerUpdates();
         },
         [&] {
             const bool shown = gui->getQuestsWindow()->getShownTaskType() == 3 &&
                                gui->getQuestsWindow()->getHeaderTitle() == "Сюжетные" &&
                                gui->getQuestsWindow()->getTaskTypeShows() > 0;
             gui->getQuestsWindow()->close();
             user.tasks.erase(7);
             return shown && !linksPanel->isOpen() && gui->getAreaLinks()->getSubPanelTaskId() == 7 &&
                    gui->getAreaLinks()->getTaskLinkRebuilds() + gui->getAreaLinks()->getFollowMarkerUpdates() ==
                        counter + 2;
         }},
        // A sub-panel holding another task keeps it; an unknown goal updates
        // only the follow marker.
        {119, {{"taskId", 8}},
         [&] {
             user.tasks[8] = TaskVO();
             counter = gui->getAreaLinks()->getTaskLinkRebuilds();
         },
         [&] {
             user.tasks.erase(8);
             return gui->getAreaLinks()->getSubPanelTaskId() == 7 && gui->getAreaLinks()->getTaskLinkRebuilds() == counter;
         }},
        {120, {{"goalId", 99999}},
         [&] { counter = gui->getAreaLinks()->getTaskLinkRebuilds() + gui->getAreaLinks()->getFollowMarkerUpdates(); },
         [&] {
             const bool marked =
                 gui->getAreaLinks()->getTaskLinkRebuilds() + gui->getAreaLinks()->getFollowMarkerUpdates() ==
                 counter + 1;
             gui->getAreaLinks()->setSubPanel(nullptr);
             return marked;
         }},
        {121, {}, [&] { counter = gui->getTaskList()->getRebuildCount(); },
         [&] { return gui->getTaskList()->getRebuildCount() == counter + 1 && taskWindow->getLastTaskUpdate() == 0; }},
        {125, {}, [&] { counter = gui->getNpcDialog()->getHistoryRefreshes(); },
         [&] { return gui->getNpcDialog()->getHistoryRefreshes() == counter + 1; }},
        {126, {}, [&] { counter = gui->getTaskList()->getRebuildCount(); },
         [&] { return gui->getTaskList()->getRebuildCount() == counter + 1; }},
        {131, {{"item", party}}, [&] { loot->reset(); }, [&] { return loot->getItems().size() == 1u; }},
        {132, {{"itemId", std::string("p1")}}, [&] { loot->addItem(party); }, [&] { return loot->getItems().empty(); }},
        {128, {}, [&] { loot->addItem(party); }, [&] { return loot->getItems().empty(); }},
        {130, {}, [&] { counter = loot->getCountdownUpdates(); },
         [&] { return loot->getCountdownUpdates() == counter + 1; }},
        {133, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {134, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {135, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {136, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {137, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {214, {}, [&] { counter = chat->getUserInfoUpdates(); }, [&] { return chat->getUserInfoUpdates() == counter + 1; }},
        {144, {{"id", 424242}, {"user", BaseUser()}}, countTiles, [&] { return tiles() == tilesBefore + 1; }},
        {145,
         {{"itemId", std::string("gone")},
          {"oldCountInBag", 0},
          {"showBrokenNotification", true},
          {"isRemovedFromAuctionHint", false}},
         countTiles, [&] { return tiles() == tilesBefore + 1; }},
        {145,
         {{"itemId", std::string("gone")},
          {"oldCountInBag", 0},
          {"showBrokenNotification", false},
          {"isRemovedFromAuctionHint", false}},
         countTiles, [&] { return tiles() == tilesBefore - 1; }},
        {146, {}, [&] { counter = gui->getBottomPanel()->getRebuildCount(); },
         [&] { return gui->getBottomPanel()->getRebuildCount() > counter && reputations->isRefreshPending(); }},
        {149, {}, [&] { counter = gui->getBottomPanel()->getRebuildCount(); },
         [&] { return gui->getBottomPanel()->getRebuildCount() > counter; }},
        // The open item information re-reads its item and closes when it is
        // gone; the template alone stays.
        {146, {},
         [&] {
             gui->getItemInfo()->setItemId("sold");
             gui->getItemInfo()->open();
         },
         [&] { return !gui->getItemInfo()->isOpen(); }},
        {149, {},
         [&] {
             gui->getItemInfo()->setItemId(std::string());
             gui->getItemInfo()->open();
         },
         [&] {
             const bool stays = gui->getItemInfo()->isOpen();
             gui->getItemInfo()->close();
             return stays;
         }},
        {150, {{"repRankId", 9}}, closed(gui->getReputationRankWindow()),
         [&] { return gui->getReputationRankWindow()->isOpen() && gui->getReputationRankWindow()->getRank() == 9; }},
        {153, {{"recipeId", 987654}}, countTiles, [&] { return tiles() == tilesBefore; }},
        {156, {{"items", true}, {"npcId", 0}}, closed(gui->getStore()), isOpen(gui->getStore())},
        {156, {{"items", false}}, closed(gui->getNpcDialog()), isOpen(gui->getNpcDialog())},
        {157, {{"data", dialog}}, closed(gui->getActionDialog()),
         [&] { return gui->getActionDialog()->isOpen() && gui->getActionDialog()->getData(); }},
        // Attributes: the users lists follow the player; a player in a clan
        // gets the clan list.
        {158, {},
         [&] {
             chat->removeUsersListTab(4);
             World::instance().getUser().clan.id = 5;
         },
         [&] {
             const bool clanList = chat->usersLists.count(4) == 1;
             World::instance().getUser().clan.id = 0;
             return clanList;
         }},
        // Automatic use switched off: the quick-access cells' marks, the open
        // bag's marks, the open item information re-reads its item.
        {160, {},
         [&] {
             gui->getPersWindow()->setPanelsOpen(true, true);
             gui->getItemInfo()->setItemId(std::string());
             gui->getItemInfo()->open();
             counter = gui->getBottomPanel()->getLinkedCells()->getMarkRefreshes() +
                       gui->getPersWindow()->getBagMarkRefreshes() + gui->getItemInfo()->getRereads() +
                       gui->getAttackUserDialog()->getRefills();
         },
         [&] {
             const bool reread = gui->getItemInfo()->isOpen();
             gui->getItemInfo()->close();
             return reread && gui->getBottomPanel()->getLinkedCells()->getMarkRefreshes() +
                                      gui->getPersWindow()->getBagMarkRefreshes() +
                                      gui->getItemInfo()->getRereads() + gui->getAttackUserDialog()->getRefills() ==
                                  counter + 4;
         }},
        // A closed bag builds its content again when it opens next.
        {160, {}, [&] { gui->getPersWindow()->setPanelsOpen(true, false); },
         [&] {
             const bool rebuild = !gui->getPersWindow()->isBagBuilt();
             gui->getPersWindow()->setBagBuilt(true);
             return rebuild;
         }},
        {161, {},
         [&] {
             gui->getStore()->open();
             counter = gui->getStore()->getListRefreshes();
         },
         [&] { return gui->getStore()->getListRefreshes() == counter + 1; }},
        {162, {{"belt", std::string("belt2")}}, {},
         [&] { return gui->getBottomPanel()->getBeltCells()->getPlace() == "belt2"; }},
        {163, {{"place", std::string("linked2")}}, {},
         [&] { return gui->getBottomPanel()->getLinkedCells()->getPlace() == "linked2"; }},
        {164, {}, closed(gui->getDailyBonusWindow()), [&] { return !gui->getDailyBonusWindow()->isOpen(); }},
        {167, {{"veryFirstLogin", true}}, [&] { counter = gui->getGlobalSettings()->getLoginCount(); },
         [&] { return gui->getGlobalSettings()->getLoginCount() == counter + 1 && chat->wasFirstLogin(); }},
        {168, {}, [&] {
             gui->getMap()->open();
             counter = gui->getMap()->getCalendarUpdates();
         },
         [&] { return gui->getMap()->getCalendarUpdates() == counter + 1; }},
        {169, {{"collectionId", 3}}, closed(gui->getCollectionReadyWindow()), isOpen(gui->getCollectionReadyWindow())},
        {181, {}, [&] { counter = chat->getChannelUpdates(); },
         [&] { return chat->getChannelUpdates() == counter + 1 && reputations->isListReloadPending(); }},
        {189, {}, [&] { counter = gui->getMainAreaFrame()->getScreenRefreshes(); },
         [&] { return gui->getMainAreaFrame()->getScreenRefreshes() == counter + 1; }},
        {191, {}, [&] { counter = gui->getEventsPad()->getRefreshCount(); },
         [&] { return gui->getEventsPad()->getRefreshCount() == counter + 1; }},
        {192, {}, [&] { counter = chat->getChannelUpdates(); }, [&] { return chat->getChannelUpdates() == counter + 1; }},
        {216, {{"status", true}}, closed(gui->getUserInfoExt()), isOpen(gui->getUserInfoExt())},
        {236, {{"arrival", false}, {"shipId", std::string("s")}}, closed(gui->getEventsPad()), isOpen(gui->getEventsPad())},
        {242, {{"inviteDeclinedNick", std::string("Petya")}}, countTiles, [&] { return tiles() == tilesBefore + 1; }},
        {250, {{"module", std::string()}, {"line", std::string("row")}}, {},
         [&] { return gui->getTutorialId() == "row"; }},
        {274, {{"error", std::string("Нет")}}, closed(gui->getAlert()), [&] { return alertOpen(); }},
        {302, {{"height", 300}}, {}, [&] { return gui->getBottomPanel()->getY() >= 290; }},
        {316, {{"module", std::string("row")}}, {}, [&] { return gui->isWindowOpen("row"); }},
        {317, {{"module", std::string("row")}}, {}, [&] { return !gui->isWindowOpen("row"); }},
        {318, {{"module", std::string("bank")}}, [&] { gui->getBank()->open(); }, [&] { return !gui->getBank()->isOpen(); }},
        {319, {{"module", std::string("bank")}}, closed(gui->getBank()), isOpen(gui->getBank())},
        {353, {{"tag", std::string("bank")}}, closed(gui->getBank()), isOpen(gui->getBank())},
        {386, {}, [] {}, [&] { return reputations->isRefreshPending() && reputations->isListReloadPending(); }},
        {388, {{"houseId", 8}}, closed(gui->getChest()), [&] { return gui->getChest()->getHouseId() == 8; }},
    };
    gui->initAlertWindow();
    for (const RoutedRow& row : rows) {
        SCOPED_TRACE(row.code);
        if (row.prepare)
            row.prepare();
        if (row.fightDispatcher)
            FightModel::instance().dispatchEvent(static_cast<Evt>(row.code), row.params);
        else
            send(static_cast<Evt>(row.code), row.params);
        settle(1);
        EXPECT_TRUE(row.effect());
    }
    gui->removeWidget(pressedChild);
    user.globalSettings = core::Amf();
    World::instance().setTaskTypes({});
}

TEST_F(MainGUIRoutingTest, RoutedEventsWithMissingOrMistypedParametersDoNotThrow)
{
    for (Evt code : MainGUI::subscribedEvents()) {
        if (code == static_cast<Evt>(15))
            continue; // the session reset is covered above
        EXPECT_NO_THROW(send(code, {}));
        EXPECT_NO_THROW(send(code, {{"module", 5}, {"item", 3}, {"data", 1}, {"event", 2}, {"vo", 1}}));
        settle(1);
    }
}

} // namespace

namespace {

TEST_F(MainGUIRoutingTest, ItemCellsTargetsAndChestMovesActForTheFrame)
{
    WidgetParam param;
    // A click runs the cell's use action; a hold opens its information with
    // the cell's item, offer and level.
    auto cell = GUIItemCell::create("", "", "");
    gui->addWidget(cell, 0, 0.0f);
    int32_t used = 0;
    cell->setUseAction([&used](GUIItemCell&) { ++used; });
    cell->setItemTplId(55);
    ItemData item;
    item.setId("it9");
    cell->setItemData(item);
    cell->setMaxLevel(12);
    gui->onWidgetAction(cell.get(), -17, Evt::WidgetClick, param);
    EXPECT_EQ(used, 1);
    gui->getItemInfo()->close();
    gui->onWidgetAction(cell.get(), -17, Evt::WidgetHold, param);
    EXPECT_TRUE(gui->getItemInfo()->isOpen());
    EXPECT_EQ(gui->getItemInfo()->getItemId(), "it9");
    auto plain = GUIFrame::create();
    gui->onWidgetAction(plain.get(), -17, Evt::WidgetClick, param); // not a cell: nothing
    EXPECT_EQ(used, 1);

    // The current fighter is asked as the target unless it is the player's
    // own.
    FightModel& fight = FightModel::instance();
    fight.reset();
    fight.inFight = true;
    auto self = std::make_shared<FightUserVO>();
    self->id = 1;
    auto enemy = std::make_shared<FightUserVO>();
    enemy->id = 2;
    enemy->team = 2;
    fight.self = self;
    fight.users.fighters = {{1, self}, {2, enemy}};
    std::vector<std::pair<int32_t, int32_t>> asked;
    fight.requests.setTarget = [&asked](int32_t persId, int32_t team) { asked.emplace_back(persId, team); };
    fight.active = self;
    gui->onWidgetAction(plain.get(), -39, Evt::WidgetClick, param);
    EXPECT_TRUE(asked.empty());
    fight.active = enemy;
    gui->onWidgetAction(plain.get(), -39, Evt::WidgetClick, param);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(2, 2));
    fight.requests.setTarget = nullptr;
    fight.reset();

    // The chest move sends only with a count.
    gui->initAlertWindow();
    auto info = gui->getItemInfo();
    info->open();
    info->setItemId("it9");
    info->setChestHouseId(4);
    info->setCount(0);
    alertTag(-132);
    EXPECT_TRUE(client->sent.empty());
    info->setCount(3);
    alertTag(-132);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].str(), "itemToChest");
    EXPECT_EQ(client->sent[0]["id"].str(), "it9");
    EXPECT_EQ(client->sent[0]["cnt"].toInt(), 3);
    EXPECT_EQ(client->sent[0]["houseId"].toInt(), 4);

    // The task window's confirm question runs its action once.
    int32_t confirmed = 0;
    gui->getTaskWindow()->setConfirmAction([&confirmed] { ++confirmed; });
    alertTag(-57);
    alertTag(-57);
    EXPECT_EQ(confirmed, 1);

    // "Восстановить" finishes the fight's widgets and shows a waiting result.
    gui->setState(MainGUI::StateFight);
    gui->getProcessResults()->close();
    gui->getProcessResults()->setPendingResults(true);
    alertTag(-66);
    EXPECT_EQ(gui->getState(), MainGUI::StateLocation);
    EXPECT_TRUE(gui->getProcessResults()->isOpen());
    EXPECT_FALSE(gui->getProcessResults()->hasPendingResults());
    gui->removeWidget(cell);
}

TEST_F(MainGUIRoutingTest, ChatStoreAuctionAndCollectionLinks)
{
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    TextStyle style;
    auto input = GUIRichChatEdit::create(style, cocos2d::CCSize(300.0f, 36.0f));
    chat->addWidget(input, 0, 0.0f);
    chat->setInput(input);
    auto link = [this](EventParams p) { send(Evt::TextLinkClicked, p); };

    chat->inputFlags = 1;
    link({{"tag", std::string("smile")}, {"code", std::string("lol")}});
    link({{"tag", std::string("smile")}});
    EXPECT_EQ(input->getText(), L"(lol)()");
    EXPECT_EQ(chat->inputFlags & 1, 0);

    struct Case {
        EventParams params;
        std::vector<std::string> addressees;
        bool privately;
    };
    const Case cases[] = {
        {{{"tag", std::string("user")}, {"nick", std::string("Вася")}}, {"Вася"}, false},
        {{{"tag", std::string("user")}}, {"Вася"}, false}, // no nick: unchanged
        {{{"tag", std::string("privateuser")}, {"nick", std::string("Petya")}}, {"Petya"}, true},
        {{{"tag", std::string("users")}, {"nicks", std::set<std::string>{"b", "a"}}, {"private", false}},
         {"a", "b"},
         false},
        {{{"tag", std::string("users")}, {"nicks", std::set<std::string>{}}}, {"a", "b"}, false},
        {{{"tag", std::string("users")}, {"nicks", std::set<std::string>{"c"}}, {"private", true}}, {"c"}, true},
    };
    for (const Case& c : cases) {
        link(c.params);
        EXPECT_EQ(chat->getAddressees(), c.addressees);
        EXPECT_EQ(chat->isAddressedPrivately(), c.privately);
    }

    // The general store on a subtype and kind, numbers read leniently.
    auto store = gui->getStore();
    store->close();
    link({{"tag", std::string("store")}, {"subtypeId", std::string("12")}, {"kindId", std::string("x")}});
    EXPECT_TRUE(store->isOpen());
    EXPECT_EQ(store->getNpcId(), 3);
    EXPECT_EQ(store->getSubtypeFilter(), 12);
    EXPECT_EQ(store->getKindFilter(), 0);

    // The player's information is not asked for while a battleground hides it.
    client->sent.clear();
    link({{"tag", std::string("userinfo")}, {"nick", std::string("Vasya")}});
    EXPECT_EQ(commands(), std::vector<std::string>{"getUserFullPubData"});
    chat->removeWidget(input);
    chat->setInput(nullptr);
}

} // namespace

namespace {

TEST_F(MainGUIRoutingTest, TaskPointersSayEachMessageOnceAndTheDoneOneWithItsSound)
{
    AmfLongMap<TaskGoal> goals;
    core::Amf g = core::Amf::makeArray();
    g["id"] = core::Amf(51);
    g["taskId"] = core::Amf(5);
    g["goalHint"] = "Волки";
    g["goalCounterHint"] = core::Amf(10);
    goals.emplace(51, TaskGoal::fromAmf(g));
    World::instance().setTaskGoals(std::move(goals));
    UserVO& user = World::instance().getUser();
    TaskVO task;
    task.taskId = 5;
    task.isNew = true;
    task.goalsChanged = 1;
    GoalVO goal;
    goal.id = 51;
    task.goals[51] = goal;
    user.tasks[5] = task;
    auto list = gui->getTaskList();
    ASSERT_TRUE(list && list->getContent());

    send(Evt::TaskInfo, {{"taskId", 5}});
    auto line = std::dynamic_pointer_cast<GUITaskListItem>(list->getContent()->getChildByTag(5));
    ASSERT_TRUE(line);
    auto pointer = line->getPointer();
    EXPECT_EQ(pointer->getText(), "Новое задание");
    EXPECT_EQ(pointer->getIcon(), "static/data/gui/follow/taskNewIcon.png");
    EXPECT_EQ(pointer->soundByEvt()[Evt::WindowOpened], "");
    EXPECT_EQ(user.tasks[5].goalsChanged, 0);
    send(Evt::TaskInfo, {{"taskId", 5}});
    EXPECT_EQ(pointer->getShowCount(), 1); // said once per line

    struct Step {
        std::function<void(TaskVO&)> change;
        Evt code;
        int32_t id;
        const char* text; // nullptr: nothing new said
        const char* sound;
    };
    const Step steps[] = {
        {[](TaskVO& t) { t.followedGoalId = 51; }, Evt::TaskInfo, 5, "Cлежение", ""},
        {[](TaskVO& t) { t.followedGoalId = 0; }, Evt::TaskInfo, 5, nullptr, ""},
        {[](TaskVO& t) { t.followedGoalId = 51; }, Evt::TaskInfo, 5, "Cлежение", ""},
        {[](TaskVO& t) {
             t.goals[51].count = 3;
             t.goals[51].changed = true;
         },
         static_cast<Evt>(120), 51, "Волки: 3/10", ""},
        {[](TaskVO& t) {
             t.goals[51].reached = true;
             t.goals[51].wasReached = false;
         },
         static_cast<Evt>(120), 51, "Цель выполнена", ""},
        {[](TaskVO& t) {
             t.goals[51].wasReached = true;
             t.goals[51].changed = false;
         },
         static_cast<Evt>(120), 51, nullptr, ""},
        {[](TaskVO& t) { t.finish = true; }, Evt::TaskInfo, 5, "Задание выполнено", "vesku_task_complete"},
        {[](TaskVO&) {}, Evt::TaskInfo, 5, nullptr, "vesku_task_complete"},
    };
    for (const Step& s : steps) {
        const int32_t shown = pointer->getShowCount();
        s.change(user.tasks[5]);
        send(s.code, {{s.code == Evt::TaskInfo ? "taskId" : "goalId", s.id}});
        SCOPED_TRACE(s.text ? s.text : "(nothing)");
        EXPECT_EQ(pointer->getShowCount(), shown + (s.text ? 1 : 0));
        if (s.text) {
            EXPECT_EQ(pointer->getText(), s.text);
        }
        EXPECT_EQ(pointer->soundByEvt()[Evt::WindowOpened], s.sound);
    }
    // A task the player does not have leaves its line alone.
    send(Evt::TaskInfo, {{"taskId", 6}});
    EXPECT_FALSE(list->getContent()->getChildByTag(6));
    World::instance().setTaskGoals({});
    World::instance().deleteUser();
}

} // namespace

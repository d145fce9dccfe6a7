#include "app/Locale.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/chatusers/GUIUserMenu.h"
#include "features/chatusers/UserMenuItems.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_menu_test {

BaseUser makeUser(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf record = core::Amf::makeArray();
    for (const auto& f : fields)
        record[f.first] = f.second;
    return BaseUser::fromAmf(record);
}

// Records the Model events of one code.
struct HeardCode : EventListener {
    explicit HeardCode(Evt code) : code_(code) { Model::instance()->addListener(code_, this); }
    ~HeardCode() override { Model::instance()->removeListener(code_, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override { seen.push_back(p); }
    std::vector<EventParams> seen;

private:
    Evt code_;
};

class GUIUserMenuTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        core::Amf settings = core::Amf::makeArray();
        settings["friendListMaxSize"] = core::Amf(10);
        World::instance().setSettings(Settings::fromAmf(settings));
        World::instance().getUser().nick = "Me";
        owner = GUIFrame::create();
        owner->init_construct();
        owner->setSize(200, 40);
        gui->addWidget(owner);
        owner->setPosition(100, 300, 0);
    }
    void TearDown() override
    {
        gui->removeWidget(owner);
        World::instance().setSettings(Settings());
        World::instance().deleteUser();
        GuiTestScreen::TearDown();
        VeskuServer::destroyInstance();
        setLanguageArgument("");
    }
    // The captions of the menu's rows, from the top down.
    static std::vector<std::string> captions(const GUIUserMenu& menu)
    {
        std::vector<std::string> out;
        const auto& rows = menu.getListPanel()->getContent()->getChildren();
        // A vertical list puts every new row first: the last child is the top.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            for (const auto& child : std::dynamic_pointer_cast<GUIFrame>(*row)->getChildren())
                if (auto label = std::dynamic_pointer_cast<GUILabel>(child))
                    out.push_back(label->getText());
        return out;
    }
    void reply(int32_t seq, const BaseUser& user)
    {
        Model::instance()->dispatchEvent(Evt::UserPubData, {{"seq", seq}, {"status", true}, {"user", user}});
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    GUIFramePtr owner;
};

TEST_F(GUIUserMenuTest, WaitsForItsOwnReplyThenListsTheRowsHighestActionFirst)
{
    auto menu = GUIUserMenu::create("Petya", owner);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].str(), "getUserPubData");
    EXPECT_EQ(client->sent[0]["nick"].str(), "Petya");
    const int32_t seq = menu->getPendingSeq();
    EXPECT_GT(seq, 0);
    EXPECT_TRUE(menu->getContentFrame()->isHidden());
    EXPECT_EQ(menu->getTitleLabel()->getText(), "Petya");
    EXPECT_GT(menu->getRowLimit(), 0);

    // Another menu's reply leaves this one waiting.
    reply(seq + 1, makeUser({{"nick", "Other"}}));
    EXPECT_EQ(menu->getPendingSeq(), seq);
    EXPECT_TRUE(menu->getContentFrame()->isHidden());

    reply(seq, makeUser({{"nick", "Petya"}, {"level", core::Amf(5)}}));
    EXPECT_EQ(menu->getPendingSeq(), 0);
    EXPECT_FALSE(menu->getContentFrame()->isHidden());
    EXPECT_EQ(menu->getTarget().nick(), "Petya");
    EXPECT_EQ(captions(*menu), (std::vector<std::string>{"Игнорировать", "Подарок", "Предложить дружбу", "Сравнить",
                                                          "Информация", "Написать", "Написать лично"}));
    // Only the first matching reply fills the menu.
    reply(seq, makeUser({{"nick", "Petya"}, {"clan", [] {
                                                 core::Amf clan = core::Amf::makeArray();
                                                 clan["id"] = core::Amf(4);
                                                 return clan;
                                             }()}}));
    EXPECT_EQ(captions(*menu).size(), 7u);
}

TEST_F(GUIUserMenuTest, EntriesFollowTheTargetAndThePlayer)
{
    UserVO& user = World::instance().getUser();
    core::Amf clan = core::Amf::makeArray();
    clan["id"] = core::Amf(4);
    struct Case {
        const char* what;
        BaseUser target;
        std::function<void()> prepare;
        std::vector<int32_t> actions; // ascending id
    };
    const Case cases[] = {
        {"the player himself", makeUser({{"nick", "Me"}}), [] {}, {124, 128, 134}},
        {"an ignored friend in a clan, online",
         makeUser({{"nick", "Petya"}, {"online", core::Amf(true)}, {"clan", clan}}),
         [&user] {
             user.ignoreList["Petya"] = true;
             user.friends.push_back(makeUser({{"nick", "Petya"}}));
         },
         {121, 122, 124, 125, 127, 145, 147, 151, 152, 154}},
        {"hidden on a battleground", makeUser({{"nick", "Petya"}}),
         [&user] { user.attrs["hideInterfaceAndMorokForBG"] = 1.0; }, {}},
        {"a gagged player seen by a super moderator", makeUser({{"nick", "Petya"}, {"gag", [] {
                                                                     core::Amf gag = core::Amf::makeArray();
                                                                     gag["period"] = core::Amf(60);
                                                                     return gag;
                                                                 }()}}),
         [&user] { user.access = AccessType::fromAmf([] {
                       core::Amf a = core::Amf::makeArray();
                       a["gameSuperModerator"] = core::Amf(true);
                       return a;
                   }()); },
         {119, 120, 121, 122, 124, 125, 126, 152, 153}},
    };
    for (const Case& c : cases) {
        user.ignoreList.clear();
        user.friends.clear();
        user.attrs.erase("hideInterfaceAndMorokForBG");
        user.access = AccessType();
        c.prepare();
        std::vector<int32_t> actions;
        for (const auto& entry : buildUserMenuItems(c.target))
            actions.push_back(entry.first);
        EXPECT_EQ(actions, c.actions) << c.what;
    }
    // "Перестать игнорировать" has its own fixed colour.
    const UserMenuItem unignore = makeUserMenuItem(UserMenuAction::Unignore);
    EXPECT_EQ(unignore.caption, "Перестать игнорировать");
    EXPECT_EQ(unignore.icon, "static/data/gui/user_menu/unignore.png");
    EXPECT_EQ(unignore.color.r, 0);
    EXPECT_EQ(unignore.color.g, 56);
    EXPECT_EQ(unignore.color.b, 0);
}

TEST_F(GUIUserMenuTest, ARowClickRunsItsActionNextFrameThenClosesEveryPopup)
{
    auto menu = GUIUserMenu::create("Petya", owner);
    reply(menu->getPendingSeq(), makeUser({{"nick", "Petya"}}));
    client->sent.clear();
    HeardCode chosen(Evt::UserMenuChosen);
    HeardCode closing(Evt::OpenWindow);
    WidgetParam param;
    menu->onWidgetAction(menu.get(), 0, Evt::WidgetClick, param);  // no action
    menu->onWidgetAction(menu.get(), 124, Evt::WidgetHold, param); // not a click
    menu->onWidgetAction(menu.get(), 124, Evt::WidgetClick, param);
    EXPECT_TRUE(client->sent.empty()) << "the action waits for the next frame";
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(chosen.seen.size(), 1u);
    EXPECT_EQ(getAnyValue<int32_t>(chosen.seen[0], "event", 0), 124);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].str(), "getUserFullPubData");
    EXPECT_EQ(client->sent[0]["nick"].str(), "Petya");
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(closing.seen.size(), 1u);
    EXPECT_EQ(getAnyValue<int32_t>(closing.seen[0], "type", -1), 0);

    HeardCode closed(Evt::UserMenuClosed);
    menu->open();
    menu->close();
    EXPECT_EQ(closed.seen.size(), 1u);
}

} // namespace user_menu_test

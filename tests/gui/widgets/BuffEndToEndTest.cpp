// Buff cells on a client entered into the local game server: the countdown
// follows the server clock that the server's replies carry, and a buff that
// runs out is announced once and leaves its frame.
#include "app/Locale.h"
#include "app/LocalSettings.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/widgets/GUIBuffCell.h"
#include "gui/widgets/GUIBuffFrame.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace buffendtoend_test {

using Vesku::Network::Logic::ScriptClient;

struct Session : EventListener {
    Session()
    {
        Model::instance()->addListener(Evt::LoginActionLogin, this);
        Model::instance()->addListener(Evt::LoginActionEnter, this);
        Model::instance()->addListener(Evt::BuffExpired, this);
    }
    ~Session() override { Model::instance()->removeListener(Evt::BuffExpired, this); }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        if (code == Evt::LoginActionLogin)
            login = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr);
        if (code == Evt::LoginActionEnter)
            entered = true;
        if (code == Evt::BuffExpired)
            expired.push_back(getAnyValue<int32_t>(p, "buffId", 0));
    }
    std::shared_ptr<Vesku::Login::Event::ActionLogin> login;
    bool entered = false;
    std::vector<int32_t> expired;
};

class BuffEndToEnd : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        platform::setWritableFolderOverride(dir.path());
        VeskuServer::destroyInstance();
        ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        AmfLongMap<ItemTpl> tpls;
        core::Amf tpl;
        tpl["id"] = 7;
        tpl["picture"] = std::string("static/data/gui/icons/info.png");
        tpls[7] = ItemTpl::fromAmf(tpl);
        World::instance().setItemTpls(std::move(tpls));
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        testsupport::resetGameSession();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    testsupport::TempDir dir;
};

TEST_F(BuffEndToEnd, CountdownOnTheServerClockAndOneAnnouncement)
{
    testsupport::LocalServerProcess server;
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    Session s;
    bool arrived = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return arrived; }));
    ScriptClient& client = ScriptClient::instance();
    client.login("player@tarvenor.local", "secret");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return s.login != nullptr; }));
    ASSERT_TRUE(s.login->users.has_value() && !s.login->users->empty());
    client.enter(s.login->cookies, int64_t(s.login->users->at(0).uid()), "local");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return s.entered; }));
    VeskuServer& vs = VeskuServer::instance();
    // The log-in's frames moved the clock; from here only the server's
    // replies move it (frames of no length).
    vs.serverTime = 0.0;
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.serverTime > 0.0; }, 60.0, 0.0f));
    const double start = vs.serverTime;

    auto buffs = GUIBuffFrame::create("static/data/gui/toppanel/buff_frame.png", 2);
    gui->addWidget(buffs);
    GUIBuffData shortBuff;
    shortBuff.id = 1;
    shortBuff.itemTplId = 7;
    shortBuff.expireTime = start + 2.0;
    shortBuff.announceExpiry = true;
    buffs->addBuff(shortBuff);
    buffs->clientUpdate(0.0f);
    ASSERT_EQ(buffs->getChildCount(), 1);
    auto cell = buffs->findCell(7);
    ASSERT_TRUE(cell && cell->getTimerLabel());
    EXPECT_EQ(cell->getShownSeconds(), 2);

    // Each command's reply carries the server's clock and the cell counts
    // down with it; the next command goes when a reply has moved the clock.
    std::vector<int32_t> shown;
    double lastAsked = 0.0;
    auto ask = [&] {
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = "teleport";
        cmd["async"] = true;
        vs.sendServerCommand(cmd, true);
    };
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const double now = vs.serverTime;
        if (now != lastAsked) {
            lastAsked = now;
            ask();
        }
        frame();
        if (auto c = buffs->findCell(7))
            if (shown.empty() || shown.back() != c->getShownSeconds())
                shown.push_back(c->getShownSeconds());
        return vs.serverTime > start + 3.5;
    }, 60.0, 0.0f));
    frames(3);
    EXPECT_EQ(s.expired, std::vector<int32_t>{1});
    EXPECT_TRUE(buffs->getBuffs().empty());
    EXPECT_EQ(buffs->getChildCount(), 0);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), 2);
    EXPECT_LE(shown.back(), 0);
}

} // namespace buffendtoend_test

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/widgets/GUIMoney.h"
#include "features/professions/FarmPointRequests.h"
#include "gui/windows/GUIAlert.h"
#include "core/AlertRequest.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "platform/WritableFolder.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using Vesku::Network::Logic::ScriptClient;

struct EnterRecorder : EventListener {
    EnterRecorder() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~EnterRecorder() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            if (*(*r)->title == "GUIAlert")
                alertLogs.push_back((*r)->bodyText());
    }
    std::vector<std::string> alertLogs;
};

class AlertEndToEnd : public testsupport::GuiTestScreen {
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
        Vesku::Network::setAlertHandler([this](const Vesku::Network::AlertRequest& request) {
            gui->initAlertWindow();
            showAlertRequest(*gui->getAlert(), request);
        });
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        testsupport::resetGameSession();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    testsupport::TempDir dir;
};

// A command the server refuses with an error shows the "Информация" alert over
// the darkened screen; a "Request error" shows nothing and is logged.
TEST_F(AlertEndToEnd, ServerErrorsReachTheAlert)
{
    std::ofstream(dir.file("scenario.json"))
        << R"({"replies": {"sellItem": {"status": false, "error": "Нет денег"},
                           "buyItem": {"status": false, "error": "Request error 5"}}})";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    EnterRecorder r;
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));

    gui->setSize(1000, 1000);
    core::Amf buy = core::Amf::makeArray();
    buy["cmd"] = "buyItem";
    ASSERT_GT(vs.sendServerCommand(buy, false), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty(); }));
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(!gui->getAlert() || !gui->getAlert()->isOpen());
    EXPECT_EQ(r.alertLogs, std::vector<std::string>{"suppressed: \"Request error 5\""});

    core::Amf sell = core::Amf::makeArray();
    sell["cmd"] = "sellItem";
    ASSERT_GT(vs.sendServerCommand(sell, false), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    auto alert = gui->getAlert();
    EXPECT_EQ(alert->getTitleLabel()->getText(), "ИНФОРМАЦИЯ");
    auto view = std::static_pointer_cast<GUIRichTextView>(alert->getTextFrame()->getChildren().at(0));
    EXPECT_EQ(view->getText(), "\"Нет денег\"");
    frames(30);
    // The alert hangs outside the view: the view shows the darkened screen.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    root->visit();
    EXPECT_NEAR(int(readPixel(5, 5).r), int(255 * 0.3f), 3);
}

using testsupport::labelTreeHas;

// The static data of one clan-war farm point whose gathering needs an item,
// and a faction base two links away; removed again with the object.
struct ClanWarPointData {
    ClanWarPointData()
    {
        World& w = World::instance();
        AmfMap<AmfMap<int32_t>> enums;
        enums["farm"]["clanWar"] = 5;
        w.setEnum(std::move(enums));
        AmfLongMap<Farm> farms;
        farms[3] = Farm::fromAmf(object({{"id", 3}, {"code", 5}, {"needItemTplId", 70}, {"needItemTplMsg", "Нужен флаг"}}));
        w.setFarms(std::move(farms));
        AmfLongMap<FarmPoint> points;
        points[13] = FarmPoint::fromAmf(object({{"id", 13}, {"farmId", 3}}));
        w.setFarmPoints(std::move(points));
        AmfLongMap<Area> areas;
        areas[3] = Area::fromAmf(object({{"id", 3}, {"kind", 1}, {"mapPosX", 10.0}, {"mapPosY", 20.0}}));
        w.setAreas(std::move(areas));
        AmfLongMap<AreaLink> links;
        links[1] = AreaLink::fromAmf(object({{"id", 1}, {"fromId", 1}, {"toId", 2}, {"cost", 300}}));
        links[2] = AreaLink::fromAmf(object({{"id", 2}, {"fromId", 2}, {"toId", 3}, {"cost", 700}}));
        w.setAreaLinks(std::move(links));
    }
    ~ClanWarPointData()
    {
        World& w = World::instance();
        w.setEnum({});
        w.setFarms({});
        w.setFarmPoints({});
        w.setAreas({});
        w.setAreaLinks({});
        w.resetStaticDataIndexes();
    }
    static core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> members)
    {
        core::Amf o = core::Amf::makeArray();
        for (const auto& m : members)
            o[m.first] = m.second;
        return o;
    }
};

size_t countOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A clan-war point without the needed item offers the teleport; its button,
// clicked with SDL mouse events, makes the server receive one "teleport" with
// the area, cost and route; with too little money the bank is offered and
// nothing is sent.
TEST_F(AlertEndToEnd, ClanWarFarmPointOffersThePaidTeleport)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));
    Model::instance()->dispatchQueuedEvents();
    gui->setSize(1000, 1000);
    ClanWarPointData data;
    UserVO& user = World::instance().getUser();
    user.kind = 1;
    user.areaId = 1;

    auto clickTeleport = [&] {
        requestGatherFarmPoint(13);
        EXPECT_TRUE(gui->getAlert() && gui->getAlert()->isOpen());
        const auto& buttons = gui->getAlert()->getButtonsFrame();
        EXPECT_TRUE(buttons && buttons->getChildCount() == 1);
        if (!buttons || buttons->getChildCount() != 1)
            return;
        const GUIWidgetPtr& button = buttons->getChildren().front();
        // The caption carries the price as coins.
        bool priced = false;
        std::function<void(const GUIWidget&)> find = [&](const GUIWidget& w) {
            if (auto money = dynamic_cast<const GUIMoney*>(&w))
                priced = priced || money->getMoney() == 1000;
            if (auto frame = dynamic_cast<const GUIFrame*>(&w))
                for (const auto& c : frame->getChildren())
                    find(*c);
        };
        find(*button);
        EXPECT_TRUE(priced);
        frames(30); // the opening animation
        const auto at = button->convertToWorldSpace(
            cocos2d::CCPoint(float(button->getWidth()) / 2.0f, float(button->getHeight()) / 2.0f));
        press(at.x, at.y);
        release(at.x, at.y);
        frames(3);
    };
    auto probe = [&](const std::string& name) {
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = core::Amf(name);
        vs.sendServerCommand(cmd, true);
        return testsupport::pumpUntil([&] { return server.log().find("<< " + name) != std::string::npos; });
    };

    user.money = 5000;
    clickTeleport();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.log().find("<< teleport") != std::string::npos; }))
        << server.log();
    ASSERT_TRUE(probe("teleportProbe"));
    std::string log = server.log();
    EXPECT_EQ(countOf(log, "<< teleport "), 1u) << log;
    const size_t from = log.find("<< teleport {");
    const std::string block = log.substr(from, log.find("\n}", from) - from);
    for (const char* member : {"\"areaId\":3", "\"cost\":1000", "0: 1", "1: 2"})
        EXPECT_NE(block.find(member), std::string::npos) << member << " in " << block;

    // Too little money: the bank is offered and nothing is sent.
    user.money = 999;
    clickTeleport();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        frame();
        const auto& offer = gui->getAlert()->getButtonsFrame();
        return gui->getAlert()->isOpen() && offer && offer->getChildCount() == 2;
    }));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "банком"));
    ASSERT_TRUE(probe("bankProbe"));
    EXPECT_EQ(countOf(server.log(), "<< teleport "), 1u);
}

} // namespace

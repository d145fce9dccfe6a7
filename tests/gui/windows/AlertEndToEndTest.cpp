#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/windows/GUIAlert.h"
#include "network/AlertRequest.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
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

} // namespace

// A text with addresses after entering the local game server: the address on
// the entry record's information domain becomes the link word, one on another
// host stays plain words.
#include "app/Locale.h"
#include "app/LocalSettings.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUIRichTextView.h"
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
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Vesku::Network::Logic::ScriptClient;

// Shows a link tag as its shown word in brackets.
class LinkWordView : public GUIRichTextView {
public:
    LinkWordView() : GUIRichTextView(600, 0) {}
    WidgetList processTag(const GUIFramePtr& container, const std::string& inner) override
    {
        if (inner.rfind("link ", 0) != 0)
            return nullptr;
        const std::string shown = inner.substr(5, inner.find(',') - 5);
        auto label = GUILabel::create("[" + shown.substr(0, shown.size() - 1) + "]", currentStyle().font);
        appendWidget(container, label);
        return std::make_shared<std::vector<GUIWidgetPtr>>(1, label);
    }
};

class RichTextEndToEnd : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path());
        VeskuServer::destroyInstance();
        ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
    }
    void TearDown() override
    {
        testsupport::resetGameSession();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    // Logs in to the local game server and enters the game.
    void enter(testsupport::LocalServerProcess& server)
    {
        ASSERT_TRUE(server.running());
        ASSERT_TRUE(testsupport::logInToLocalServer(server));
    }

    testsupport::TempDir dir;
};

TEST_F(RichTextEndToEnd, AddressOnTheEnteredServersInformationDomainIsALink)
{
    testsupport::LocalServerProcess server;
    ASSERT_NO_FATAL_FAILURE(enter(server));

    const core::Amf& record = VeskuServer::instance().entryRecord;
    ASSERT_TRUE(record.hasKey("info_domain"));
    const std::string domain = record["info_domain"].toString();
    ASSERT_FALSE(domain.empty());
    std::string base = domain;
    if (base.back() != '/')
        base += "/";
    if (base.find("://") == std::string::npos)
        base = "https://" + base;

    auto view = std::make_shared<LinkWordView>();
    gui->addWidget(view);
    view->setText("see " + base + "game/page.php and https://elsewhere.example/?q=" + domain + " too");
    std::vector<std::string> words;
    for (const auto& w : std::static_pointer_cast<GUIFrame>(view->getContent()->getChildren().at(0))->getChildren())
        words.push_back(std::static_pointer_cast<GUILabel>(w)->getText());
    const std::vector<std::string> expected = {"see", "[" + localizeText("ссылка") + "]", "and",
                                               "https://elsewhere.example/?q=" + domain, "too"};
    EXPECT_EQ(words, expected);
}

// Every element of the markup laid out (twice) in an entered client: the
// server receives no command from it, "clearCustomData" least of all. A
// command sent afterwards shows that the server's log is read up to date.
TEST_F(RichTextEndToEnd, LayingOutEveryElementSendsTheServerNothing)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_NO_FATAL_FAILURE(enter(server));
    VeskuServer::instance().enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.log().find("<< enter") != std::string::npos; }))
        << server.log();
    const char* const elements[] = {
        "{img alert, tip, https://x.example}", "{badge 7, 3}", "{module moduleId:bank<, text:Bank}", "{achiev 1}",
        "{selfnick}", "{helpimg a}", "{item 1}", "{itemicon 1}", "{itempic 1}", "{clear cd}", "{aucitem 1, auc}",
        "{useritem 1, 2}", "{obj queueTpls, 1}", "{bank}", "{level 1}", "{money 1234}", "{real 150}", "{exp 5}",
        "{expnorm 1}", "{honor 2}", "{honornorm 1}", "{honor2 3}", "{honor2norm 1}", "{repicon 1}", "{rankicon 1}",
        "{rank2icon 1}", "{ship A,1}", "{queueicon 1}", "{rep 1,1}", "{reprank 1}", "{rank 1}", "{rank2 1}",
        "{sys x, #ff0000}", "{event 77, 3}", "{invis}", "{botinfo 1,Wolf}", "{bot 1}", "{fight 1,Battle}",
        "{userinfo A}", "{usermenu A,0,1}", "{user A,0,2}", "{users A,B}", "{privateuser A}", "{privateusers A}",
        "{info 1,2}", "{link Forum,forum.html}", "{period 61}", "{party A}", "{clan W,2,1,1}", "{collection 1}",
        "(smile)"};
    std::string text;
    for (const char* e : elements)
        text += std::string(e) + " ";
    auto probe = [&](const std::string& name) {
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = core::Amf(name);
        VeskuServer::instance().sendServerCommand(cmd, true);
        return testsupport::pumpUntil([&] { return server.log().find("<< " + name) != std::string::npos; });
    };
    ASSERT_TRUE(probe("markupProbeBefore"));
    auto view = GUICustomRichTextView::create(600, 0);
    gui->addWidget(view);
    view->setText(text);
    view->setText(text, 0, true);
    frames(3);
    EXPECT_FALSE(view->getLinks().empty());
    ASSERT_TRUE(probe("markupProbeAfter"));
    const std::string log = server.log();
    EXPECT_EQ(log.find("clearCustomData"), std::string::npos);
    // Between the two probes the server received no command but keep-alives.
    const size_t from = log.find("<< markupProbeBefore"), to = log.find("<< markupProbeAfter");
    std::istringstream between(log.substr(from, to - from));
    std::string line;
    std::getline(between, line);
    while (std::getline(between, line))
        if (line.rfind("<< ", 0) == 0) {
            EXPECT_EQ(line.rfind("<< ping", 0), 0u) << line;
        }
}

} // namespace

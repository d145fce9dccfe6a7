// A text with addresses after entering the local game server: the address on
// the entry record's information domain becomes the link word, one on another
// host stays plain words.
#include "app/Locale.h"
#include "app/LocalSettings.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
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
    testsupport::TempDir dir;
};

TEST_F(RichTextEndToEnd, AddressOnTheEnteredServersInformationDomainIsALink)
{
    testsupport::LocalServerProcess server;
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(testsupport::logInToLocalServer(server));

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

} // namespace

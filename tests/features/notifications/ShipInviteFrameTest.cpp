#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/ShipInviteData.h"
#include "data/World.h"
#include "features/notifications/ShipInviteFrame.h"
#include "gui/core/WidgetParam.h"
#include "gui/windows/NotificationItems.h"
#include "network/VeskuServer.h"
#include "player/DockVO.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace shipinvitetiletest {

class ShipInviteTile : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        column = Gui::Notification::ItemsFrame::create();
        gui->setNotifications(column);
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().nextSeq = 70;
    }
    void TearDown() override
    {
        column.reset();
        World::instance().deleteUser();
        VeskuServer::destroyInstance();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    std::shared_ptr<Modules::Notifications::Ship::Invite::ItemFrame> addInvite(const char* shipId)
    {
        core::Amf record = core::Amf::makeArray();
        record["shipId"] = shipId;
        record["title"] = "Стриж";
        auto tile = makeShipInviteNotification(readShipInviteData(record));
        tile->open();
        column->addItem(tile);
        return tile;
    }
    bool inColumn(const std::shared_ptr<Gui::Notification::Item::Frame>& tile) const
    {
        const auto& children = column->getChildren();
        return std::find(children.begin(), children.end(), tile) != children.end();
    }
    static void click(Gui::Notification::Item::Frame& tile, const GUIWidgetPtr& button)
    {
        WidgetParam param;
        tile.onWidgetAction(button.get(), 0, Evt::WidgetClick, param);
    }
    std::shared_ptr<Gui::Notification::ItemsFrame> column;
    std::shared_ptr<testsupport::RecordingGameClient> client;
};

// Both buttons are as wide as the wider one and sit under the texts, accept
// above decline; accepting only closes the tile.
TEST_F(ShipInviteTile, ButtonsAndAccept)
{
    auto tile = addInvite("ship7");
    const auto& accept = tile->getAcceptButton();
    const auto& decline = tile->getDeclineButton();
    ASSERT_TRUE(accept && decline);
    EXPECT_EQ(accept->getWidth(), decline->getWidth());
    EXPECT_GT(accept->getBottom(), decline->getBottom());
    EXPECT_EQ(accept->getParent(), decline->getParent());

    click(*tile, accept);
    EXPECT_FALSE(inColumn(tile));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(World::instance().getUser().getDock().getPendingSeq(), -1);
}

// Declining sends "declineShipInvite" with the tile's ship id, leaves the
// dock waiting for that command's reply and closes the tile.
TEST_F(ShipInviteTile, DeclineGoesThroughTheDock)
{
    auto other = addInvite("ship8");
    auto tile = addInvite("ship7");
    click(*tile, tile->getDeclineButton());
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].toString(), "declineShipInvite");
    EXPECT_EQ(client->sent[0]["shipId"].toString(), "ship7");
    const DockVO& dock = World::instance().getUser().getDock();
    EXPECT_EQ(dock.getPendingSeq(), 70);
    EXPECT_EQ(dock.getPendingShipId(), "ship7");
    EXPECT_TRUE(Model::instance()->hasListener(Evt::CommandResult, const_cast<DockVO*>(&dock)));
    EXPECT_FALSE(inColumn(tile));
    EXPECT_TRUE(inColumn(other));
}

} // namespace shipinvitetiletest

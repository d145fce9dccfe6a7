#include "app/Locale.h"
#include "features/notifications/ExpiredItemFrame.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/windows/NotificationItems.h"
#include "app/Dispatcher.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

using Tile = Gui::Notification::Item::Frame;

class NotificationTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        column = Gui::Notification::ItemsFrame::create();
        gui->setNotifications(column);
    }
    void TearDown() override
    {
        column.reset();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    std::shared_ptr<Tile> addTile(std::optional<float> lifetime = std::nullopt, bool pause = false)
    {
        auto tile = std::make_shared<Tile>("", nullptr, lifetime, pause);
        tile->open();
        column->addItem(tile);
        return tile;
    }
    std::vector<bool> shown() const
    {
        std::vector<bool> out;
        for (auto& c : column->getChildren())
            out.push_back(!c->isHidden());
        return out;
    }
    std::shared_ptr<Gui::Notification::ItemsFrame> column;
};

TEST_F(NotificationTest, ColumnOnBothScreens)
{
    EXPECT_EQ(column->getMode(), 1);
    std::vector<std::shared_ptr<Tile>> tiles;
    for (int i = 0; i < 7; ++i)
        tiles.push_back(addTile());
    EXPECT_EQ(shown(), std::vector<bool>(7, false));
    gui->setState(MainGUI::StateLocation);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, true, true, true}));
    // The newest stands on top.
    EXPECT_GT(tiles[6]->getBottom(), tiles[5]->getBottom());
    // Closing a visible tile brings the next older one back.
    tiles[4]->close();
    EXPECT_EQ(column->getChildCount(), 6);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true, true}));
    gui->setState(MainGUI::StateFight);
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
    gui->setState(MainGUI::StateLocation);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true, true}));
}

TEST_F(NotificationTest, LifetimesAsATable)
{
    struct Case {
        const char* name;
        bool pause;
        bool pushedOut; // hidden by five newer tiles for a while
        bool expectOpenAfter;
        float expectElapsed;
    };
    // Lifetime 10 s: 6 s shown, then (maybe) 5 s hidden, then 6 s shown.
    const Case cases[] = {
        {"shown throughout", false, false, false, 0.0f},
        {"pauses while hidden, restarts from 0", true, true, true, 6.0f},
        {"counts while hidden but hiding resets", false, true, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        column->removeAllWidgets(false);
        column->collapse();
        auto tile = addTile(10.0f, c.pause);
        frames(6, 1.0f);
        std::vector<std::shared_ptr<Tile>> newer;
        if (c.pushedOut) {
            for (int i = 0; i < 5; ++i)
                newer.push_back(addTile());
            EXPECT_TRUE(tile->isHidden());
            EXPECT_EQ(tile->getElapsed(), 0.0f);
            frames(5, 1.0f);
            for (auto& n : newer)
                n->close();
            EXPECT_FALSE(tile->isHidden());
            if (c.pause) {
                EXPECT_EQ(tile->getElapsed(), 0.0f);
            }
        }
        frames(6, 1.0f);
        EXPECT_EQ(tile->isOpen(), c.expectOpenAfter);
        if (c.expectOpenAfter)
            EXPECT_NEAR(tile->getElapsed(), c.expectElapsed, 1e-3f);
        else
            EXPECT_EQ(tile->getParentFrame(), nullptr);
    }
    // On the fight screen a pausing tile does not age.
    auto paused = addTile(10.0f, true);
    column->expand();
    frames(20, 1.0f);
    EXPECT_TRUE(paused->isOpen());
    EXPECT_EQ(paused->getElapsed(), 0.0f);
}

// A hidden tile that keeps counting loses its time at every change of the
// column (a tile added or closed, a screen switch), as the mode applied
// again hides it anew; so it outlives its lifetime while newer tiles come.
TEST_F(NotificationTest, HiddenCountingTileRestartsAtEveryColumnChange)
{
    struct Case {
        const char* name;
        bool fightScreen;
    };
    for (const Case& c : {Case{"pushed out of the newest five", false}, Case{"on the fight screen", true}}) {
        SCOPED_TRACE(c.name);
        column->removeAllWidgets(false);
        gui->setState(c.fightScreen ? MainGUI::StateFight : MainGUI::StateLocation);
        auto tile = addTile(10.0f, false);
        std::vector<std::shared_ptr<Tile>> newer;
        for (int i = 0; i < 5; ++i)
            newer.push_back(addTile());
        ASSERT_TRUE(tile->isHidden());
        for (int round = 0; round < 3; ++round) {
            frames(6, 1.0f);
            EXPECT_NEAR(tile->getElapsed(), 6.0f, 1e-3f);
            newer.push_back(addTile());
        }
        frames(6, 1.0f);
        newer.back()->close();
        frames(6, 1.0f);
        EXPECT_TRUE(tile->isOpen());
        EXPECT_EQ(tile->getParentFrame(), column.get());
        EXPECT_NEAR(tile->getElapsed(), 6.0f, 1e-3f);
    }
}

TEST_F(NotificationTest, CloseButtonIconAndExpiredItemLookup)
{
    int closed = 0;
    auto tile = std::make_shared<Tile>("static/data/gui/icons/notification/i_trade.png", [&] { ++closed; },
                                       std::nullopt, false);
    tile->open();
    column->collapse();
    column->addItem(tile);
    ASSERT_TRUE(tile->getIconFrame());
    frames(3);
    EXPECT_NEAR(tile->getIcon()->getSpriteScaleX(), 35.0f / 32.0f, 1e-3f);
    tile->getCloseButton()->dispatchAction(Evt::WidgetClick, WidgetParam{});
    frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tile->isOpen());
    EXPECT_EQ(column->getChildCount(), 0);

    auto plain = addTile();
    EXPECT_FALSE(plain->getIconFrame());
    EXPECT_EQ(plain->getContentFrame()->getLeft(), plain->getPaddingLeft());
    EXPECT_EQ(plain->getContentFrame()->getWidth() + plain->getCloseButton()->getWidth() + 5,
              plain->getInnerWidth());

    auto expiring = std::make_shared<Modules::Notifications::ExpiredItem::ItemFrame>(77, "", nullptr);
    column->addItem(expiring);
    EXPECT_EQ(findExpiredItemTile(*column, 77), expiring);
    EXPECT_FALSE(findExpiredItemTile(*column, 78));
}

// Thousands of tiles from a burst of server events: the column keeps a
// bounded number, the newest shown, and each addition changes the state of a
// bounded number of tiles whatever the column held before.
TEST_F(NotificationTest, ThousandsOfTilesStayBoundedAndCheapToAdd)
{
    using Column = Gui::Notification::ItemsFrame;
    gui->setState(MainGUI::StateLocation);
    ASSERT_EQ(column->getMode(), 0);
    std::vector<std::weak_ptr<Tile>> tiles;
    int64_t visitsBefore = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i == 100)
            visitsBefore = column->getTileVisits();
        tiles.push_back(addTile(10.0f, true));
        ASSERT_LE(column->getChildCount(), Column::kMaxTiles);
    }
    // At most: the new tile, the one it pushes out of the newest five, and
    // the one shown when the oldest leaves.
    EXPECT_LE(column->getTileVisits() - visitsBefore, 3 * 2900);
    EXPECT_EQ(column->getChildCount(), Column::kMaxTiles);
    std::vector<bool> expected(size_t(Column::kMaxTiles), false);
    std::fill(expected.end() - Column::kVisibleCount, expected.end(), true);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(column->getChildren().back(), tiles.back().lock());
    // Dropped tiles left the column as closed ones do; hidden ones do not age.
    auto dropped = tiles.front().lock();
    EXPECT_TRUE(!dropped || !dropped->getParentFrame());
    frames(3, 1.0f);
    auto hidden = std::static_pointer_cast<Tile>(column->getChildren().front());
    EXPECT_EQ(hidden->getElapsed(), 0.0f);
    EXPECT_NEAR(std::static_pointer_cast<Tile>(column->getChildren().back())->getElapsed(), 3.0f, 1e-3f);

    // Closing a shown tile brings the next older one in, as before.
    std::static_pointer_cast<Tile>(column->getChildren().back())->close();
    EXPECT_EQ(column->getChildCount(), Column::kMaxTiles - 1);
    expected.pop_back();
    expected[expected.size() - size_t(Column::kVisibleCount)] = true;
    EXPECT_EQ(shown(), expected);

    // Expanded (the fight screen), additions stay bounded and hidden.
    gui->setState(MainGUI::StateFight);
    for (int i = 0; i < 100; ++i)
        addTile();
    EXPECT_EQ(column->getChildCount(), Column::kMaxTiles);
    EXPECT_EQ(shown(), std::vector<bool>(size_t(Column::kMaxTiles), false));
}

} // namespace

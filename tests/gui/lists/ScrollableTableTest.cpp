#include "gui/lists/ScrollableTable.h"
#include "gui/widgets/GUILazySprite.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Gui::ScrollableTable::Widget;

GUIWidgetPtr makeMarker()
{
    auto marker = GUIWidget::create();
    marker->setSize(60, 60);
    return marker;
}

class ScrollableTableTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    std::shared_ptr<Widget> makeTable(int rows, int cells)
    {
        auto table = std::make_shared<Widget>(180, rows, makeMarker);
        table->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(table);
        for (int i = 0; i < cells; ++i) {
            auto cell = GUIWidget::create();
            cell->setTag(100 + i);
            table->addCell(cell);
        }
        return table;
    }
    static std::vector<int> shown(const Widget& table)
    {
        std::vector<int> out;
        const auto& children = table.getCellContainer()->getChildren();
        for (size_t i = 1; i < children.size(); ++i)
            if (children[i]->isVisible())
                out.push_back(children[i]->getTag());
        return out;
    }
};

TEST_F(ScrollableTableTest, ColumnsWindowAndArrowLooks)
{
    auto table = makeTable(2, 9);
    ASSERT_EQ(table->getVisibleColumns(), 3);
    EXPECT_EQ(shown(*table), (std::vector<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_TRUE(table->getLeftButton()->isAtEnd());
    EXPECT_FALSE(table->getRightButton()->isAtEnd());
    struct Step {
        long by;
        bool full;
        int first;
    };
    const Step steps[] = {{1, true, 1}, {1, true, 2}, {1, false, 2}, {-5, false, 0}, {5, false, 2}, {0, true, 2}};
    for (const auto& s : steps) {
        EXPECT_EQ(table->scrollBy(s.by), s.full) << s.by;
        EXPECT_EQ(table->firstColumn, s.first) << s.by;
    }
    EXPECT_EQ(shown(*table), (std::vector<int>{104, 105, 106, 107, 108}));
    EXPECT_TRUE(table->getRightButton()->isAtEnd());
    EXPECT_FALSE(table->getRightButton()->getActiveLook()->isVisible());
    EXPECT_TRUE(table->getRightButton()->getInactiveLook()->isVisible());
    // Row 0 at the top: the second cell of a column lies below the first.
    const auto& c = table->getCellContainer()->getChildren();
    EXPECT_GT(c[5]->getY(), c[6]->getY());
    EXPECT_EQ(c[5]->getX(), c[6]->getX());

    // Few cells: both arrows inactive, steps refused.
    auto small = makeTable(2, 4);
    EXPECT_TRUE(small->scrollBy(0));
    EXPECT_FALSE(small->scrollBy(1));
    EXPECT_FALSE(small->scrollBy(-1));
    EXPECT_TRUE(small->getLeftButton()->isAtEnd());
    EXPECT_TRUE(small->getRightButton()->isAtEnd());
}

TEST_F(ScrollableTableTest, MarkerFollowsTheSelectedCell)
{
    auto table = makeTable(2, 9);
    auto cell = table->getCellContainer()->getChildAt(2); // cell 101
    table->selectCell(cell);
    EXPECT_TRUE(table->getMarker()->isVisible());
    EXPECT_EQ(table->getMarker()->getX(), cell->getX());
    table->scrollBy(2);
    EXPECT_FALSE(table->getMarker()->isVisible());
    table->scrollBy(-2);
    EXPECT_TRUE(table->getMarker()->isVisible());
    EXPECT_EQ(table->getMarker()->getY(), cell->getY());
    // A widget of another table is ignored.
    auto stranger = GUIWidget::create();
    table->selectCell(stranger);
    EXPECT_EQ(table->getSelectedCell(), cell);
    // Without a factory the marker cannot be made.
    EXPECT_THROW(Widget(100, 1, std::function<GUIWidgetPtr()>()), std::bad_function_call);
}

TEST_F(ScrollableTableTest, TapStepsOnceAndHoldRepeats)
{
    struct Case {
        int holdFrames;
        int steps;
    };
    // A hold fires at 0.5 s and repeats each 0.25 s or more.
    const Case cases[] = {{1, 1}, {66, 3}};
    for (const auto& c : cases) {
        auto table = makeTable(1, 20);
        ASSERT_EQ(table->firstColumn, 0);
        auto button = table->getRightButton();
        const auto p = button->convertToWorldSpace(
            cocos2d::CCPoint(float(button->getWidth()) / 2, float(button->getHeight()) / 2));
        press(p.x, p.y);
        frames(c.holdFrames);
        release(p.x, p.y);
        frames(4);
        EXPECT_EQ(table->firstColumn, c.steps) << c.holdFrames;
        EXPECT_FALSE(button->isHolding());
        gui->removeWidget(table);
    }
    // At the first column a hold on the left arrow stops repeating at once.
    auto table = makeTable(1, 20);
    WidgetParam param;
    table->getLeftButton()->onWidgetAction(table->getLeftButton().get(), 0, Evt::WidgetHold, param);
    EXPECT_FALSE(table->getLeftButton()->isHolding());
    EXPECT_EQ(table->firstColumn, 0);
}

} // namespace

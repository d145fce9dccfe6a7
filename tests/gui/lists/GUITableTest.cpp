#include "gui/core/Tileset.h"
#include "gui/lists/GUITable.h"
#include "gui/text/GUILabel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class GUITableTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    static std::deque<GUITableColumn> columns(std::vector<int> widths)
    {
        std::deque<GUITableColumn> out;
        for (size_t i = 0; i < widths.size(); ++i)
            out.push_back(GUITableColumn{widths[i], "C" + std::to_string(i), 0, WidgetAlign::Left | WidgetAlign::CenterY});
        return out;
    }
    static std::vector<int> widths(const GUITable& t)
    {
        std::vector<int> out;
        for (const auto& c : t.getColumns())
            out.push_back(c.width);
        return out;
    }
};

TEST_F(GUITableTest, ColumnsFillTheInnerWidth)
{
    // Padding 6 x 0.5 = 3 on each side: a table 106 wide has 100 inside.
    struct Case {
        std::vector<int> given;
        std::vector<int> fitted;
    };
    const Case cases[] = {
        {{30, 30, 30}, {30, 30, 40}},
        {{50, 40, 40}, {50, 40, 10}},
        {{80, 40, 40}, {80, 20, 0}},
        {{120, 10}, {100, 0}},
        {{100}, {100}},
    };
    for (const auto& c : cases) {
        GUITable table(cocos2d::CCSize(106, 80), columns(c.given));
        EXPECT_EQ(widths(table), c.fitted);
    }
    // A column set wider than the table takes what is left; those after it get 0.
    GUITable table(cocos2d::CCSize(106, 80), columns({20, 20, 20, 40}));
    table.showHeaders();
    table.addRow(20);
    table.setColumnWidth(1, 500);
    EXPECT_EQ(widths(table), (std::vector<int>{20, 80, 0, 0}));
    EXPECT_EQ(table.getRows()[0]->cells[1]->getWidth(), 80);
    EXPECT_EQ(table.getHeaders()->cells[1]->getWidth(), 80);
    EXPECT_LE(table.getHeaders()->labels[1]->getWidth(), 80);
    try {
        table.setColumnWidth(4, 10);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Column index is out of range");
    }
    // Empty columns are left as they are.
    GUITable none(cocos2d::CCSize(106, 80), {});
    EXPECT_TRUE(none.getColumns().empty());
}

TEST_F(GUITableTest, StripesHeadersAndRowsOfWidgets)
{
    struct Case {
        bool headersFirst;
        std::vector<int> opacities;
    };
    const Case cases[] = {{true, {128, 255, 128}}, {false, {255, 128, 255}}};
    for (const auto& c : cases) {
        auto table = std::make_shared<GUITable>(cocos2d::CCSize(106, 90), columns({50, 50}));
        if (c.headersFirst)
            table->showHeaders();
        for (int i = 0; i < 3; ++i)
            table->addRow(20);
        std::vector<int> opacities;
        for (const auto& row : table->getRows())
            opacities.push_back(row->getAttachedNode(0)->getOpacity());
        EXPECT_EQ(opacities, c.opacities) << c.headersFirst;
        // Showing the headers later re-stripes; twice makes one header row.
        table->showHeaders();
        table->showHeaders();
        opacities.clear();
        for (const auto& row : table->getRows())
            opacities.push_back(row->getAttachedNode(0)->getOpacity());
        EXPECT_EQ(opacities, (std::vector<int>{128, 255, 128}));
        EXPECT_EQ(table->getChildCount(), 4);
        // The header row is on top, rows follow in the order added.
        gui->addWidget(table);
        table->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        int previousBottom = INT32_MAX;
        for (const auto& row : table->getRows()) {
            EXPECT_LT(row->getBottom(), previousBottom);
            EXPECT_LT(row->getBottom(), table->getHeaders()->getBottom());
            previousBottom = row->getBottom();
        }
        gui->removeWidget(table);
    }

    // Rows of widgets: the count must match, and a refused call adds nothing.
    auto table = std::make_shared<GUITable>(cocos2d::CCSize(106, 90), columns({50, 50}));
    auto a = GUILabel::create("a", "static/data/font/normal.fnt");
    auto b = GUILabel::create("b", "static/data/font/normal.fnt");
    table->addRowToBottom({a, b});
    EXPECT_EQ(table->getRows().back()->cells[1]->getContent(), b);
    try {
        table->addRowToBottom({GUILabel::create("c", "static/data/font/normal.fnt")});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "addRowToBottom widgets.size() must be equal to table columns count");
    }
    EXPECT_EQ(table->getRows().size(), 1u);
    EXPECT_EQ(table->getRowHeight(), 58);
}

TEST_F(GUITableTest, StripesAsPixels)
{
    auto table = std::make_shared<GUITable>(cocos2d::CCSize(106, 90), columns({50, 50}));
    table->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(table);
    table->addRow(20);
    table->addRow(20);
    draw();
    auto centre = [&](const std::shared_ptr<GUITableRow>& row) {
        const auto p = row->convertToWorldSpace(cocos2d::CCPoint(float(row->getWidth()) / 2, 10.0f));
        return readPixel(int(p.x), int(p.y));
    };
    const auto first = centre(table->getRows()[0]);
    const auto second = centre(table->getRows()[1]);
    EXPECT_FALSE(first == second);
}

} // namespace

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "features/hud/GUICell.h"
#include "gui/text/GUILabel.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

class GUICellTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
};

TEST_F(GUICellTest, CountLabelAtTheBottomRight)
{
    auto cell = std::make_shared<GUICell>("", "bag", "");
    cell->setSize(80, 80);
    cell->layout();
    gui->addWidget(cell);
    const auto& label = cell->getCountLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getFont(), "static/data/font/small_outlined.fnt");
    EXPECT_EQ(label->getColor().r, getNamedColor("white").r);
    EXPECT_EQ(cell->getCount(), 0);
    EXPECT_EQ(label->getText(), "");

    struct Case {
        int32_t count;
        std::string text;
    };
    for (const Case& c : {Case{12, "12"}, Case{0, "0"}, Case{-3, "-3"}, Case{1000000, "1000000"}}) {
        cell->setCount(c.count);
        EXPECT_EQ(cell->getCount(), c.count);
        EXPECT_EQ(label->getText(), c.text);
        // Its right edge 16·s and its bottom 8·s inside the cell's corner.
        EXPECT_EQ(label->getLeft() + label->getWidth() - 1, 80 - int32_t(16 * guiScale)) << c.text;
        EXPECT_EQ(label->getBottom(), int32_t(8 * guiScale)) << c.text;
    }
    // Visibility is the owner's: setting the count keeps it.
    cell->setCountVisible(false);
    cell->setCount(5);
    EXPECT_FALSE(label->isVisible());
    cell->setCountVisible(true);
    EXPECT_TRUE(label->isVisible());
}

} // namespace

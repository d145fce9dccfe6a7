#include "gui/core/GuiRecorder.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUITab.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/text/GUILabel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

class GUITabPanelTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        target = guitest::Recorder::make();
        gui->addWidget(target);
    }
    GUITabPanelPtr makePanel(int width, int tabs)
    {
        auto panel = createTabScrollButtons(width);
        panel->setPosition(0, 40, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(panel);
        for (int i = 0; i < tabs; ++i)
            panel->addTab(GUILabel::create("T" + std::to_string(i), "static/data/font/normal.fnt"), 10 + i, false);
        return panel;
    }
    std::vector<std::pair<Evt, float>> tabActions() const
    {
        std::vector<std::pair<Evt, float>> out;
        for (const auto& r : target->received)
            if (r.evt == Evt::TabChanged || r.evt == Evt::TabReselected)
                out.emplace_back(r.evt, r.param.f);
        return out;
    }
    std::shared_ptr<guitest::Recorder> target;
};

TEST_F(GUITabPanelTest, PressingTabsSelectsAndReports)
{
    auto panel = makePanel(-1, 3);
    panel->setActionTarget(target.get(), 0);
    frames(2);
    ASSERT_EQ(panel->getSelectedTab()->getTag(), 10);
    struct Case {
        int tag;
        Evt evt;
    };
    const Case cases[] = {{11, Evt::TabChanged}, {11, Evt::TabReselected}, {12, Evt::TabChanged}, {10, Evt::TabChanged}};
    for (const auto& c : cases) {
        target->received.clear();
        auto tab = panel->findTab(c.tag);
        const cocos2d::CCPoint centre =
            tab->convertToWorldSpace(cocos2d::CCPoint(float(tab->getWidth()) / 2, float(tab->getHeight()) / 2));
        // The tab's middle is covered by its neighbours' overlap only at the edges.
        press(centre.x, centre.y);
        frames(4);
        release(centre.x, centre.y);
        frames(2);
        ASSERT_EQ(tabActions().size(), 1u) << c.tag;
        EXPECT_EQ(tabActions()[0].first, c.evt) << c.tag;
        EXPECT_EQ(tabActions()[0].second, float(c.tag));
        EXPECT_EQ(panel->getSelectedTab()->getTag(), c.tag);
        EXPECT_TRUE(panel->getSelectedTab()->isSelected());
        for (const auto& other : panel->getTabs())
            EXPECT_EQ(other->isSelected(), other->getTag() == c.tag);
    }
    // Without an action target the tab still switches, silently.
    panel->setActionTarget(nullptr, 0);
    target->received.clear();
    WidgetParam p;
    panel->onWidgetAction(panel->findTab(11).get(), 0, Evt::WidgetPress, p);
    frames(3);
    EXPECT_EQ(panel->getSelectedTab()->getTag(), 11);
    EXPECT_TRUE(tabActions().empty());
}

TEST_F(GUITabPanelTest, SelectionTagsTooltipsAndDisabledTabs)
{
    auto panel = makePanel(-1, 0);
    EXPECT_TRUE(panel->isAutoWidth());
    for (int i = 0; i < 3; ++i)
        panel->addTab(GUILabel::create("x", "static/data/font/normal.fnt"), 0, false);
    // Tag 0 becomes the index at insertion.
    EXPECT_EQ(panel->getTabs()[2]->getTag(), 2);
    panel->removeTab(panel->getTabs()[0]);
    EXPECT_FALSE(panel->getSelectedTab());
    panel->addTab(GUILabel::create("y", "static/data/font/normal.fnt"), 0, false); // tag 2 again
    EXPECT_TRUE(panel->selectTab(2, false));
    EXPECT_EQ(panel->getSelectedTab(), panel->getTabs()[1]); // the first with the tag wins
    panel->setTabTooltip(2, "hint");
    EXPECT_TRUE(panel->getTabs()[1]->hasFlag(WidgetFlag::HasTooltip));
    EXPECT_FALSE(panel->getTabs()[2]->hasFlag(WidgetFlag::HasTooltip));
    EXPECT_FALSE(panel->selectTab(77, false));

    // Disabled: grey looks, not selected, and selecting it changes nothing.
    auto tab = panel->getTabs()[1];
    tab->setTouchEnabled(false);
    EXPECT_FALSE(tab->isSelected());
    EXPECT_EQ(panel->getSelectedTab(), tab);
    EXPECT_TRUE(panel->selectTab(1, false));
    ASSERT_EQ(panel->getSelectedTab(), panel->getTabs()[0]);
    for (int key : {0, 1}) {
        ASSERT_TRUE(tab->getAttachedNode(key));
        EXPECT_EQ(tab->getAttachedNode(key)->getColor().r, 128);
    }
    EXPECT_TRUE(panel->selectTab(2, false));
    EXPECT_EQ(panel->getSelectedTab(), panel->getTabs()[0]);
    EXPECT_FALSE(tab->isSelected());
    // Auto width never hides tabs.
    for (const auto& t : panel->getTabs())
        EXPECT_TRUE(t->isVisible());
}

TEST_F(GUITabPanelTest, TabsWiderThanThePanelHideBehindArrows)
{
    auto panel = makePanel(250, 6);
    const int visible = panel->getVisibleCount();
    ASSERT_GT(visible, 0);
    ASSERT_LT(visible, 6);
    EXPECT_EQ(panel->getFirstVisible(), 0);
    EXPECT_TRUE(panel->getLeftArrow()->isVisible());
    EXPECT_FALSE(panel->getLeftArrowActive()->isVisible());
    EXPECT_TRUE(panel->getRightArrowActive()->isVisible());
    auto shown = [&] {
        std::vector<int> out;
        for (const auto& t : panel->getTabs())
            if (t->isVisible())
                out.push_back(t->getTag());
        return out;
    };
    EXPECT_EQ(int(shown().size()), visible);
    EXPECT_EQ(shown().front(), 10);

    // The right arrow moves the window by one; the row's new width fits the
    // panel again, which gives the arrows their new looks.
    WidgetParam p;
    panel->onWidgetAction(panel->getRightArrowActive().get(), 0, Evt::WidgetClick, p);
    EXPECT_EQ(panel->getFirstVisible(), 1);
    EXPECT_EQ(shown().front(), 11);
    EXPECT_EQ(int(shown().size()), visible);
    EXPECT_TRUE(panel->getLeftArrowActive()->isVisible());
    panel->onWidgetAction(panel->getLeftArrowActive().get(), 0, Evt::WidgetClick, p);
    EXPECT_EQ(panel->getFirstVisible(), 0);
    panel->onWidgetAction(panel->getLeftArrow().get(), 0, Evt::WidgetClick, p);
    EXPECT_EQ(panel->getFirstVisible(), 0);

    // Selecting a hidden tab brings it into view.
    EXPECT_TRUE(panel->selectTab(15, false));
    EXPECT_TRUE(panel->findTab(15)->isVisible());
    EXPECT_TRUE(panel->getLeftArrowActive()->isVisible());

    // A window starting past the last full one shows one tab fewer.
    panel->showTabRange(6 - visible + 1, visible);
    EXPECT_EQ(int(shown().size()), visible - 1);
}

} // namespace

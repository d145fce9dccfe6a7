#include "app/GuiScale.h"
#include "features/notifications/ActionPointer.h"
#include "gui/lists/GUIPropertyPage.h"
#include "gui/widgets/GUIOptions.h"
#include "gui/widgets/GUIPageSwitcher.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

class CountingPage : public GUIPropertyPage {
public:
    explicit CountingPage(const std::string& title) : GUIPropertyPage("icon", title, nullptr) {}
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
    int loads = 0, unloads = 0;
};

class PageSwitcherTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    static void click(const GUIWidgetPtr& w) { w->dispatchAction(Evt::WidgetClick, WidgetParam{}); }
};

TEST_F(PageSwitcherTest, PagesFollowTheGroupAndTheMarkerItsSelection)
{
    auto group = GUIOptions::create();
    gui->addWidget(group);
    auto switcher = GUIPageSwitcher::create(300, 200, group);
    gui->addWidget(switcher);
    auto first = std::make_shared<CountingPage>("one");
    auto second = std::make_shared<CountingPage>("two");
    switcher->addPage(first);
    switcher->addPage(second);
    switcher->addPage(first); // once only
    ASSERT_EQ(group->getItemCount(), 2);
    EXPECT_EQ(switcher->getPages().size(), 2u);
    EXPECT_EQ(group->getItem(0)->getData(), first);
    EXPECT_EQ(group->getItem(1)->getData(), second);
    EXPECT_EQ(switcher->getCurrentPage(), first);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(first->getWidth(), 300);
    EXPECT_EQ(first->loads, 1);
    frames(2);

    group->getItem(1)->setSize(40, 30);
    group->updateLayout();
    click(group->getItem(1));
    frames(2);
    EXPECT_EQ(switcher->getCurrentPage(), second);
    EXPECT_EQ(first->unloads, 1);
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), switcher.get());

    // The marker points at the second option, hidden while it is selected.
    switcher->markPage(second);
    auto marker = std::dynamic_pointer_cast<ActionPointer>(group->getMarker());
    ASSERT_TRUE(marker);
    EXPECT_EQ(group->getMarkedItem(), group->getItem(1));
    EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(marker->animated);
    EXPECT_EQ(marker->getDirection(), 3);
    click(group->getItem(0));
    frames(2);
    EXPECT_EQ(switcher->getCurrentPage(), first);
    EXPECT_TRUE(marker->isVisible());
    const auto& item = group->getItem(1);
    EXPECT_EQ(marker->getLeft(), item->getLeft() + item->getWidth() - 1);
    EXPECT_EQ(marker->getBottom() + marker->getHeight() / 2,
              item->getBottom() + item->getHeight() / 2 - int32_t(16 * guiScale));

    // A page outside the group marks nothing; removing every item drops the
    // marker.
    switcher->markPage(std::make_shared<CountingPage>("stray"));
    EXPECT_EQ(group->getMarkedItem(), group->getItem(1));
    group->removeAllItems();
    EXPECT_FALSE(group->getMarker());
    EXPECT_FALSE(group->getMarkedItem());
    EXPECT_EQ(switcher->getCurrentPage(), first); // a cleared selection keeps the page
}

TEST_F(PageSwitcherTest, WithoutItsGroupTheSwitcherKeepsItsPage)
{
    auto group = GUIOptions::create();
    auto switcher = GUIPageSwitcher::create(100, 100, group);
    gui->addWidget(switcher);
    auto first = std::make_shared<CountingPage>("one");
    switcher->addPage(first);
    auto item = group->getItem(0);
    group.reset();
    auto second = std::make_shared<CountingPage>("two");
    switcher->addPage(second);
    switcher->markPage(second);
    EXPECT_EQ(switcher->getPages().size(), 2u);
    EXPECT_EQ(switcher->getCurrentPage(), first);
    WidgetParam none;
    switcher->onWidgetAction(item.get(), 1, Evt::TabChanged, none);
    EXPECT_EQ(switcher->getCurrentPage(), first);
}

} // namespace

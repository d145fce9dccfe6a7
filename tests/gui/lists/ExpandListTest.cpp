#include "gui/lists/ExpandListFrame.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

using namespace Gui::Expand;

struct Journal : List::Observer {
    void onGroupToggled(const std::shared_ptr<GroupItem::Frame>& group) override
    {
        log.push_back(std::string(group && group->isOpen() ? "open " : "close ") + group->getName());
    }
    void onItemSelected(const std::shared_ptr<Item::Frame>& item) override { log.push_back("item " + item->getName()); }
    std::vector<std::string> log;
};

void click(GUIWidget& button)
{
    WidgetParam p;
    button.onWidgetAction(&button, 0, Evt::WidgetClick, p);
}

class ExpandListTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        journal = std::make_shared<Journal>();
    }
    std::shared_ptr<List::Frame> makeList(bool grow, std::weak_ptr<List::Observer> observer)
    {
        auto list = std::make_shared<List::Frame>(observer, 120, 90, grow);
        gui->addWidget(list);
        for (const char* name : {"A", "B", "C"}) {
            auto group = list->addGroup(GUILabel::create(name, "static/data/font/normal.fnt"));
            group->setName(name);
            for (int i = 0; i < 3; ++i)
                group->addItem(GUILabel::create(std::string(name) + std::to_string(i), "static/data/font/small.fnt"))
                    ->setName(std::string(name) + std::to_string(i));
        }
        return list;
    }
    std::shared_ptr<GroupItem::Frame> group(List::Frame& list, const char* name)
    {
        for (int i = 0; i < 3; ++i)
            if (list.getGroup(i)->getName() == name)
                return list.getGroup(i);
        return nullptr;
    }
    std::shared_ptr<Journal> journal;
};

TEST_F(ExpandListTest, OneOpenGroupAndWhatTheOwnerHears)
{
    for (bool grow : {true, false}) {
        journal->log.clear();
        auto list = makeList(grow, journal);
        EXPECT_EQ(bool(list->getListPanel()), !grow);
        // The last added group has index 0.
        EXPECT_EQ(list->getGroup(0)->getName(), "C");
        struct Step {
            const char* group;
            std::vector<std::string> heard;
            const char* open;
        };
        const Step steps[] = {
            {"A", {"open A"}, "A"},
            {"B", {"close A", "open B"}, "B"},
            {"B", {"close B"}, ""},
        };
        for (const auto& s : steps) {
            journal->log.clear();
            click(*group(*list, s.group)->getTitle());
            EXPECT_EQ(journal->log, s.heard) << s.group << grow;
            EXPECT_EQ(list->getOpenGroup() ? list->getOpenGroup()->getName() : "", s.open);
            for (const char* name : {"A", "B", "C"})
                EXPECT_EQ(group(*list, name)->isOpen(), std::string(name) == s.open);
        }
        // Selecting items; closing the group forgets its selection.
        auto b = group(*list, "B");
        list->expandGroup(b);
        journal->log.clear();
        list->expandGroup(b); // already open: reported again
        EXPECT_EQ(journal->log, std::vector<std::string>{"open B"});
        auto items = b->getItemsColumn()->getChildren();
        click(*items[0]);
        click(*items[1]);
        EXPECT_FALSE(items[0]->isSelected());
        EXPECT_TRUE(items[1]->isSelected());
        EXPECT_EQ(journal->log.back(), "item " + items[1]->getName());
        click(*b->getTitle());
        EXPECT_FALSE(b->getSelectedItem());
        EXPECT_FALSE(items[1]->isSelected());
        list->clear();
        EXPECT_FALSE(list->getOpenGroup());
        EXPECT_FALSE(list->getGroup(0));
        gui->removeWidget(list);
    }
}

TEST_F(ExpandListTest, ConnectorsAndRows)
{
    auto list = makeList(true, journal);
    auto a = group(*list, "A");
    const auto connectors = a->getConnectorColumn()->getChildren();
    ASSERT_EQ(connectors.size(), 3u);
    EXPECT_EQ(a->getBody()->getPaddingBottom(), 2);
    EXPECT_EQ(a->getBody()->getPaddingTop(), 2);
    const auto items = a->getItemsColumn()->getChildren();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->getHeight(), connectors[i]->getHeight());
    EXPECT_EQ(a->getItemsColumn()->getWidth(), a->getBody()->getWidth() - a->getConnectorColumn()->getWidth());
    // Only the open group's body takes space.
    const int closed = list->getHeight();
    click(*a->getTitle());
    EXPECT_GT(list->getHeight(), closed);
}

TEST_F(ExpandListTest, LateClicksReachNoDestroyedObserver)
{
    std::shared_ptr<List::Frame> list;
    {
        auto owner = std::make_shared<Journal>();
        list = makeList(true, owner);
    }
    // The owner is gone: the list still opens, closes and selects.
    auto a = group(*list, "A");
    click(*a->getTitle());
    EXPECT_TRUE(a->isOpen());
    click(*a->getItemsColumn()->getChildren()[0]);
    EXPECT_TRUE(a->getSelectedItem());
    // An item whose group is gone reports to nobody.
    auto item = a->getItemsColumn()->getChildren()[1];
    gui->removeWidget(list);
    list.reset();
    a.reset();
    click(*item);
    SUCCEED();
}

TEST_F(ExpandListTest, TitleRowsAndItemKindGroups)
{
    auto title = TitleItem::Frame::create(200, "Reputations");
    EXPECT_EQ(title->getPaddingLeft(), 10);
    EXPECT_EQ(title->getChildCount(), 1);
    EXPECT_EQ(getItemKindGroupId(12345), 0);
    EXPECT_FALSE(getExpandList(nullptr));
    auto holder = GUIFrame::create();
    auto list = std::make_shared<List::Frame>(std::weak_ptr<List::Observer>(), 100, 50, true);
    holder->addWidget(list);
    EXPECT_EQ(getExpandList(holder.get()), list);
}

} // namespace

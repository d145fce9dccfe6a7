#include "ChatTabsFixture.h"

#include "data/ChatTabData.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chatusers/GUITabSettingsPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIPopup.h"
#include "gui/widgets/GUISprite.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"

#include <gtest/gtest.h>

namespace {

using chattest::ChatTabsTest;

GUIChannelTabPanelPtr makeChatRow(int32_t tabWidth)
{
    auto row = GUIChannelTabPanel::create("static/data/gui/tilesets/tabpanel/big_unselect_",
                                          "static/data/gui/tilesets/tabpanel/big_select_", 800, nullptr, nullptr,
                                          nullptr, nullptr);
    row->tabWidth = tabWidth;
    return row;
}

ChatTabData chatRecord(const std::string& id, const std::string& title, int32_t mask, bool team = false)
{
    return ChatTabData(id, title, mask, {"log"}, {}, team, true);
}

const GUIFrame& contentOf(const GUIChatChannelTab& tab)
{
    return dynamic_cast<const GUIFrame&>(*tab.getContent());
}

TEST_F(ChatTabsTest, TabsAreBuiltWithTheirChildrenTagsAndInputChannel)
{
    auto row = makeChatRow(200);
    ChatTabData common = chatRecord("chatTab#common", "Основной", 1 | 2);
    ChatTabData team = chatRecord("team", "Текущий бой", 1 | 128, true);
    ChatTabData plus;
    const auto first = GUIChatChannelTab::create(*row, common, false);
    const auto fight = GUIChatChannelTab::create(*row, team, false);
    const auto newTab = GUIChatChannelTab::create(*row, plus, true);

    ASSERT_EQ(row->getTabs().size(), 3u);
    EXPECT_EQ(row->getTabs()[0], first);
    EXPECT_EQ(first->getTag(), 0);
    EXPECT_EQ(fight->getTag(), 1);
    EXPECT_EQ(newTab->getTag(), GUIChatChannelTab::NewTabTag);
    EXPECT_EQ(row->nextTag, 3) << "the \"+\" entry counts too";

    const auto& children = contentOf(*first).getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_TRUE(dynamic_cast<GUISprite*>(children[0].get()) && !children[0]->isVisible());
    EXPECT_TRUE(dynamic_cast<GUISprite*>(children[1].get()) && !children[1]->isVisible());
    const auto* title = dynamic_cast<GUILabel*>(children[2].get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getText(), "Основной") << "an already translated title shows unchanged";
    EXPECT_EQ(contentOf(*first).getWidth(), 200);

    const auto& fightChildren = contentOf(*fight).getChildren();
    ASSERT_EQ(fightChildren.size(), 1u);
    EXPECT_TRUE(dynamic_cast<GUILabel*>(fightChildren[0].get()));
    const auto& plusChildren = contentOf(*newTab).getChildren();
    ASSERT_EQ(plusChildren.size(), 1u);
    EXPECT_TRUE(dynamic_cast<GUISprite*>(plusChildren[0].get()));

    EXPECT_EQ(first->inputChannel, 2);
    EXPECT_EQ(fight->inputChannel, 0) << "the fight tab keeps 0";
    EXPECT_EQ(newTab->inputChannel, 0);
    EXPECT_EQ(first->data.getSysOff(), std::vector<std::string>{"log"});
    EXPECT_TRUE(fight->data.getTeamTab());
    EXPECT_FALSE(first->unreadMark->isVisible());
}

TEST_F(ChatTabsTest, ARowTooNarrowForItsTabsGivesTabsOfWidthZero)
{
    auto row = makeChatRow(-40);
    ChatTabData record = chatRecord("a", "Основной", 2);
    const auto tab = GUIChatChannelTab::create(*row, record, false);
    EXPECT_EQ(contentOf(*tab).getWidth(), 0);
    const auto* title = dynamic_cast<GUILabel*>(contentOf(*tab).getChildren()[2].get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getText(), "Основной");
}

TEST_F(ChatTabsTest, TagsAreNeverReusedAndFindSkipsOtherEntries)
{
    auto row = makeChatRow(150);
    EXPECT_FALSE(findChannelTab(*row, "a")) << "empty row";
    std::vector<GUIChatChannelTabPtr> tabs;
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        ChatTabData record = chatRecord(id, id, 2);
        tabs.push_back(GUIChatChannelTab::create(*row, record, false));
    }
    row->addTab(GUILabel::create("x", "static/data/font/normal.fnt"), 77, false);
    EXPECT_EQ(findChannelTab(*row, "c"), tabs[2]);
    EXPECT_FALSE(findChannelTab(*row, "zz"));

    removeChannelTab(*row, tabs[4]);
    EXPECT_FALSE(findChannelTab(*row, "e"));
    ChatTabData next = chatRecord("f", "f", 2);
    EXPECT_EQ(GUIChatChannelTab::create(*row, next, false)->getTag(), 5);
    row->removeAllTabs();
    EXPECT_FALSE(findChannelTab(*row, "a"));
    ChatTabData again = chatRecord("a", "a", 2);
    EXPECT_EQ(GUIChatChannelTab::create(*row, again, false)->getTag(), 6) << "the count continues after emptying";
}

TEST_F(ChatTabsTest, TabsMadeInOneSecondGetDistinctIds)
{
    auto row = makeChatRow(150);
    ChatTabData first;
    ChatTabData second;
    ChatTabData third;
    GUIChatChannelTab::create(*row, first, false);
    GUIChatChannelTab::create(*row, second, false);
    GUIChatChannelTab::create(*row, third, true);
    EXPECT_EQ(first.getId(), "chatTab#0");
    EXPECT_EQ(second.getId(), "chatTab#0_2");
    EXPECT_EQ(third.getId(), "chatTab#0_3");
    VeskuServer::instance().serverTime = 1765432109.5;
    ChatTabData later;
    GUIChatChannelTab::create(*row, later, false);
    EXPECT_EQ(later.getId(), "chatTab#1765432109.5");
}

TEST_F(ChatTabsTest, TheUnreadMarkFollowsTheCount)
{
    auto row = makeChatRow(150);
    ChatTabData record = chatRecord("a", "a", 2);
    const auto tab = GUIChatChannelTab::create(*row, record, false);
    struct Step {
        int32_t count;
        bool visible;
        const char* text;
    };
    const Step steps[] = {{3, true, "3"}, {3, true, "3"}, {0, false, ""}, {12, true, "12"}, {-1, false, ""}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        tab->setUnreadCount(s.count);
        EXPECT_EQ(tab->unreadCount, s.count);
        EXPECT_EQ(tab->unreadMark->isVisible(), s.visible);
        EXPECT_EQ(tab->unreadLabel->getText(), s.text);
    }
    tab->setUnreadCount(4);
    tab->messages.push_back(nullptr);
    tab->clearMessages();
    EXPECT_TRUE(tab->messages.empty());
    EXPECT_EQ(tab->unreadCount, 0);
    EXPECT_FALSE(tab->unreadMark->isVisible());
}

TEST_F(ChatTabsTest, OneGearShowsInTheRowAndNoneOnTheFightTabOrPlus)
{
    auto row = makeChatRow(150);
    ChatTabData a = chatRecord("a", "a", 2);
    ChatTabData b = chatRecord("b", "b", 2);
    ChatTabData team = chatRecord("team", "Текущий бой", 1 | 128, true);
    ChatTabData plus;
    const auto tabA = GUIChatChannelTab::create(*row, a, false);
    const auto tabB = GUIChatChannelTab::create(*row, b, false);
    const auto fight = GUIChatChannelTab::create(*row, team, false);
    const auto newTab = GUIChatChannelTab::create(*row, plus, true);
    auto gear = [](const GUIChatChannelTabPtr& tab, size_t i) {
        return contentOf(*tab).getChildren()[i]->isVisible();
    };
    selectChannelTabGear(*row, tabA, true);
    EXPECT_TRUE(gear(tabA, 1) && !gear(tabA, 0));
    EXPECT_TRUE(tabA->settingsOpen);
    selectChannelTabGear(*row, tabB, false);
    EXPECT_FALSE(gear(tabA, 0) || gear(tabA, 1));
    EXPECT_FALSE(tabA->settingsOpen);
    EXPECT_TRUE(gear(tabB, 0) && !gear(tabB, 1));
    selectChannelTabGear(*row, fight, true);
    EXPECT_FALSE(gear(tabB, 0));
    EXPECT_TRUE(gear(fight, 0)) << "the fight tab's only child, its label, stays";
    EXPECT_FALSE(fight->settingsOpen);
    newTab->showGear(true);
    EXPECT_TRUE(gear(newTab, 0));
    EXPECT_FALSE(newTab->settingsOpen);
    selectChannelTabGear(*row, nullptr, false);
}

TEST_F(ChatTabsTest, TheSettingsPopupOpensForATabAndClosesOnASecondRequest)
{
    auto row = makeChatRow(150);
    gui->addWidget(row);
    ChatTabData a = chatRecord("a", "Мой <b>таб</b>", 2);
    ChatTabData team = chatRecord("team", "Текущий бой", 1 | 128, true);
    const auto tab = GUIChatChannelTab::create(*row, a, false);
    const auto fight = GUIChatChannelTab::create(*row, team, false);

    fight->showSettingsPanel(false, false);
    EXPECT_FALSE(fight->settingsOpen);

    tab->showSettingsPanel(true, false);
    EXPECT_TRUE(tab->settingsOpen);
    std::shared_ptr<Gui::Popup> open;
    for (const auto& child : gui->getPopupManager()->getChildren())
        if (auto popup = std::dynamic_pointer_cast<Gui::Popup>(child); popup && popup->getTarget() == tab)
            open = popup;
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getType(), 10);
    const auto settings = std::dynamic_pointer_cast<GUITabSettingsPanel>(open->getContent());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->getTab(), tab);
    EXPECT_FALSE(settings->getDeleteButton()) << "withoutDelete";
    EXPECT_EQ(settings->getTitleLabel()->getText(), "Мой <b>таб</b>") << "a title is a label, never markup";

    tab->showSettingsPanel(true, false);
    EXPECT_FALSE(tab->settingsOpen) << "the second request closes the popup";

    std::shared_ptr<GUIChatChannelTab> deleted;
    GUITabSettingsPanel::onDelete = [&](const std::shared_ptr<GUIChatChannelTab>& t) { deleted = t; };
    GUITabSettingsPanel withDelete(tab, false);
    withDelete.init_construct();
    ASSERT_TRUE(withDelete.getDeleteButton());
    GUITabSettingsPanel::onDelete = nullptr;
}

} // namespace

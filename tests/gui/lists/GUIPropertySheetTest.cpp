#include "gui/lists/GUIPropertyPage.h"
#include "gui/lists/GUIPropertySheet.h"
#include "gui/lists/GUITab.h"
#include "gui/lists/GUITabPanel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

// A page that logs its loads and unloads into a shared journal.
class LoggingPage : public GUIPropertyPage {
public:
    LoggingPage(const std::string& name, const std::string& title, std::vector<std::string>* journal)
        : GUIPropertyPage("", title, nullptr)
        , journal(journal)
    {
        setName(name);
    }
    void onLoad() override { journal->push_back("load " + getName()); }
    void onUnload() override { journal->push_back("unload " + getName()); }
    std::vector<std::string>* journal;
};

class GUIPropertySheetTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        sheet = GUIPropertySheet::create(cocos2d::CCSize(300, 90), true, 0);
        sheet->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(sheet);
        for (const char* name : {"a", "b", "c"}) {
            auto page = std::make_shared<LoggingPage>(name, std::string("Page ") + name, &journal);
            pages.push_back(page);
            sheet->addPageAndShow(page, "");
        }
    }
    void pressTab(int tag)
    {
        WidgetParam p;
        sheet->getTabPanel()->onWidgetAction(sheet->getTabPanel()->findTab(tag).get(), 0, Evt::WidgetPress, p);
        frames(4);
    }
    std::shared_ptr<GUIPropertySheet> sheet;
    std::vector<std::shared_ptr<LoggingPage>> pages;
    std::vector<std::string> journal;
};

TEST_F(GUIPropertySheetTest, PagesLoadWhenShownAndUnloadWhenLeft)
{
    EXPECT_EQ(journal, std::vector<std::string>{"load a"});
    EXPECT_EQ(sheet->getCurrentPage(), pages[0]);
    EXPECT_TRUE(pages[0]->isOpen());
    EXPECT_FALSE(pages[1]->isOpen());
    EXPECT_EQ(pages[0]->getWidth(), sheet->getPageContainer()->getInnerWidth());

    struct Step {
        int tag;
        std::vector<std::string> logged;
        int current;
    };
    const Step steps[] = {
        {1, {"unload a", "load b"}, 1},
        {1, {}, 1}, // reselected: ignored, not reloaded
        {2, {"unload b", "load c"}, 2},
        {0, {"unload c", "load a"}, 0},
    };
    for (const auto& s : steps) {
        journal.clear();
        pressTab(s.tag);
        EXPECT_EQ(journal, s.logged) << s.tag;
        EXPECT_EQ(sheet->getCurrentPage(), pages[size_t(s.current)]) << s.tag;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i]->isOpen(), int(i) == s.current) << s.tag;
    }
    journal.clear();
    sheet->reloadCurrentPage();
    EXPECT_EQ(journal, std::vector<std::string>{"load a"});
}

TEST_F(GUIPropertySheetTest, TagsRemovalAndResizing)
{
    EXPECT_FALSE(sheet->getPageByTag(-1));
    EXPECT_FALSE(sheet->getPageByTag(3));
    EXPECT_EQ(sheet->getPageByTag(2), pages[2]);

    // A page without icon or title gets an empty tab 64 x 0.5 wide.
    auto bare = std::make_shared<LoggingPage>("bare", "", &journal);
    sheet->addPage(bare, 0, "tip", 0.0f);
    auto tab = sheet->getTabPanel()->findTab(3);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->getContent()->getWidth(), 32);
    EXPECT_EQ(tab->getName(), "tab_bare");
    EXPECT_TRUE(tab->hasFlag(WidgetFlag::HasTooltip));

    // Resizing to the same size leaves the pages alone; a new size reaches all.
    pages[1]->setSize(5, 5);
    sheet->setSize(300, 90);
    EXPECT_EQ(pages[1]->getWidth(), 5);
    sheet->setSize(280, 90);
    EXPECT_EQ(pages[1]->getWidth(), sheet->getPageContainer()->getInnerWidth());
    EXPECT_EQ(sheet->getPageContainer()->getWidth(), sheet->getInnerWidth());

    // Removing the shown page shows the first remaining one, without unloading.
    journal.clear();
    sheet->removePage(pages[0]);
    EXPECT_EQ(journal, std::vector<std::string>{"load b"});
    EXPECT_EQ(sheet->getCurrentPage(), pages[1]);
    sheet->removePage(pages[0]); // gone already: nothing
    sheet->removePage(pages[1]);
    sheet->removePage(pages[2]);
    sheet->removePage(bare);
    EXPECT_EQ(sheet->getPageContainer()->getChildCount(), 0);
    EXPECT_FALSE(sheet->getCurrentPage());
    EXPECT_TRUE(sheet->getTabPanel()->getTabs().empty());
}

TEST_F(GUIPropertySheetTest, PageReachesItsSheetWithoutKeepingItAlive)
{
    std::weak_ptr<GUIPropertySheet> weak = sheet;
    auto page = std::make_shared<GUIPropertyPage>("", "x", sheet);
    sheet->addPage(page, 0, "", 0.0f);
    EXPECT_EQ(page->getSheet(), sheet);
    gui->removeWidget(sheet);
    sheet.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(page->getSheet());
}

} // namespace

#include "app/Dispatcher.h"
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/Tutorial.h"
#include "data/World.h"
#include "features/quests/TutorialManager.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIWindow2.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleTestScreen.h"

#include <gtest/gtest.h>

// The window base with the game around it: help buttons and the tutorial
// manager, the close button handled by the main window.
namespace {

class HelpTutorials : public TutorialManager {
public:
    void showTutorial(const std::string& key, bool fromHelp) override { shown.push_back(key + (fromHelp ? "!" : "")); }
    static std::vector<std::string> shown;
};
std::vector<std::string> HelpTutorials::shown;

// Client tutorials under the keys, as "clientTutorials" holds them.
void setClientTutorials(std::initializer_list<const char*> keys)
{
    AmfMap<Tutorial> tutorials;
    for (const char* key : keys) {
        core::Amf record = core::Amf::makeArray();
        record["title"] = core::Amf(std::string(key));
        tutorials[key] = Tutorial::fromAmf(record);
    }
    World::instance().setClientTutorials(std::move(tutorials));
}

class WindowGameTest : public testsupport::GuiBundleTestScreen {
protected:
    void TearDown() override
    {
        setClientTutorials({});
        TutorialManager::setInstance(nullptr);
        GuiBundleTestScreen::TearDown();
    }
    std::shared_ptr<GUIWindow2> makeWindow(const std::string& name, int32_t style)
    {
        auto window = std::make_shared<GUIWindow2>(name, style, 0);
        window->init_construct();
        return window;
    }
};

} // namespace

TEST_F(WindowGameTest, TitleButtonsHelpAndCloseOrder)
{
    TutorialManager::setInstance(std::make_unique<HelpTutorials>());
    HelpTutorials::shown.clear();
    setClientTutorials({"bag", "shop"});
    auto window = makeWindow("bag", 1);
    window->setSize(400, 200);
    int clicks = 0;
    EXPECT_EQ(window->addTitleButton("A", [&] { ++clicks; }), 0);
    EXPECT_EQ(window->addTitleButton("B", [&] { clicks += 10; }), 1);
    window->setHelpButtonVisible(true);
    window->setHelpButtonVisible(true);
    auto close = window->getCloseButton();
    auto help = window->getHelpButton();
    auto extra = window->getExtraTitleFrame();
    ASSERT_FALSE(help->isHidden());
    ASSERT_FALSE(extra->isHidden());
    EXPECT_EQ(help->getLeft() + help->getWidth(), close->getLeft());
    EXPECT_EQ(extra->getLeft() + extra->getWidth(), help->getLeft());
    // The newest button stands rightmost in the row.
    auto first = extra->getChildren();
    ASSERT_EQ(first.size(), 2u);
    int32_t aLeft = 0, bLeft = 0;
    for (auto& child : first) {
        auto label = std::static_pointer_cast<GUILabel>(std::static_pointer_cast<GUIFrame>(child)->getChildren().at(0));
        (label->getText() == "A" ? aLeft : bLeft) = child->getLeft();
    }
    EXPECT_LT(aLeft, bLeft);
    // A topic without a tutorial hides the help button whatever was asked.
    window->setHelpTopic("nothing");
    EXPECT_TRUE(help->isHidden());
    window->setHelpTopic("shop");
    EXPECT_FALSE(help->isHidden());
    window->setHelpButtonVisible(false);
    EXPECT_TRUE(help->isHidden());
    window->setHelpButtonVisible(true);
    WidgetParam param;
    window->onWidgetAction(help.get(), GUIWindow2::kHelpActionId, Evt::WidgetClick, param);
    EXPECT_EQ(HelpTutorials::shown, std::vector<std::string>{"shop!"});
    // Without a tutorial under the topic, no help button.
    auto other = makeWindow("other", 1);
    other->setHelpButtonVisible(true);
    EXPECT_TRUE(other->getHelpButton()->isHidden());
}


TEST_F(WindowGameTest, HelpButtonClickShowsTheTopicsTutorialThroughTheManager)
{
    // The real manager: the help button shows only for a topic with a client
    // tutorial, and its click makes the topic the current step; a topic
    // whose record went away drops the running step and shows nothing.
    TutorialManager::setInstance(nullptr);
    setClientTutorials({"bag"});
    auto window = makeWindow("bag", 1);
    window->setSize(300, 160);
    window->setPosition(0, 0, 0x24);
    window->setAnimateOpenClose(false);
    gui->addWidget(window);
    window->open();
    window->setHelpButtonVisible(true);
    frame();
    auto help = window->getHelpButton();
    ASSERT_FALSE(help->isHidden());
    auto centre = help->convertToWorldSpace(cocos2d::CCPoint(help->getWidth() / 2.0f, help->getHeight() / 2.0f));
    press(centre.x, centre.y);
    frame();
    release(centre.x, centre.y);
    frames(3);
    EXPECT_EQ(TutorialManager::instance().currentStep, "bag");

    setClientTutorials({"shop"});
    WidgetParam param;
    window->onWidgetAction(help.get(), GUIWindow2::kHelpActionId, Evt::WidgetClick, param);
    EXPECT_EQ(TutorialManager::instance().currentStep, "");
    auto other = makeWindow("bag", 1);
    other->setHelpButtonVisible(true);
    EXPECT_TRUE(other->getHelpButton()->isHidden());
}


TEST_F(WindowGameTest, CloseButtonClickClosesItsWindowThroughTheMainWindow)
{
    auto window = makeWindow("bag", 1);
    window->setSize(120, 90);
    window->setPosition(0, 0, 0x24);
    window->setAnimateOpenClose(false);
    gui->addWidget(window);
    window->open();
    frame();
    auto close = window->getCloseButton();
    ASSERT_EQ(close->getActionTarget(), gui.get());
    auto centre = close->convertToWorldSpace(cocos2d::CCPoint(close->getWidth() / 2.0f, close->getHeight() / 2.0f));
    press(centre.x, centre.y);
    frame();
    release(centre.x, centre.y);
    frames(3);
    EXPECT_FALSE(window->isOpen());
}


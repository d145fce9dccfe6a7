#include "features/quests/TutorialManager.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIBaseAlt.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiRecorder.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

using guitest::makeWidget;
using guitest::Recorder;

// What a widget asks of the game screen through the toolkit's host: the
// screen state, the tooltip layer and the tutorial.
namespace widgetgamehookstest {

class WidgetGameHooksTest : public testsupport::GuiTestScreen {};

} // namespace widgetgamehookstest

using namespace widgetgamehookstest;

TEST_F(WidgetGameHooksTest, AWidgetClosedInFightOpensWhenTheLocationScreenReturns)
{
    auto w = Recorder::make(10, 10);
    gui->addWidget(w);
    w->setFlag(WidgetFlag::ClosedInFight, true);
    w->close();
    gui->setState(MainGUI::StateFight);
    frame();
    EXPECT_FALSE(w->open());
    w->close(); // does not cancel the wait
    gui->setState(MainGUI::StateLoading);
    frame();
    EXPECT_FALSE(w->isOpen());
    gui->setState(MainGUI::StateLocation);
    frame();
    EXPECT_TRUE(w->isOpen());
    EXPECT_TRUE(w->isVisible());
}

namespace {

class RecordingAltManager : public GUIAltManager {
public:
    int32_t showAlt(cocos2d::CCNode* widget, const EventParams& data) override
    {
        shownFor = widget;
        ++shows;
        return GUIAltManager::showAlt(widget, data);
    }
    void hideAlt(int32_t id) override
    {
        hides.push_back(id);
        GUIAltManager::hideAlt(id);
    }
    cocos2d::CCNode* shownFor = nullptr;
    int shows = 0;
    std::vector<int32_t> hides;
};

class RecordingTutorial : public TutorialManager {
public:
    void showTutorial(const std::string& key, bool fromHelp) override { shown.emplace_back(key, fromHelp); }
    bool checkStepConditions(const std::string& key) override { return key != "blocked"; }
    bool isStepShown(const std::string& key) override { return key == "seen"; }
    std::vector<std::pair<std::string, bool>> shown;
};

} // namespace

TEST_F(WidgetGameHooksTest, TooltipShowsAfterMoreThanOneSecondOfHoverAndHidesOnLeaving)
{
    auto alt = std::make_shared<RecordingAltManager>();
    gui->setTooltipManager(alt);
    auto w = makeWidget(10, 10, 30, 30);
    w->setActionTarget(gui.get(), 0);
    gui->addWidget(w);
    w->setTooltipText("hello", true);
    hover(20, 20);
    EXPECT_TRUE(w->isHovered());
    frames(2, 0.5f); // 1.0 s: not yet
    EXPECT_EQ(alt->shows, 0);
    frame(0.05f);
    EXPECT_EQ(alt->shows, 1);
    EXPECT_EQ(alt->shownFor, w.get());
    EXPECT_TRUE(w->hasFlag(WidgetFlag::TooltipShown));
    ASSERT_TRUE(alt->currentAlt());
    EXPECT_EQ(getAnyValue<std::string>(alt->currentAlt()->data(), "text", ""), "hello");
    hover(100, 90);
    EXPECT_FALSE(w->hasFlag(WidgetFlag::TooltipShown));
    EXPECT_EQ(alt->currentId(), 0);
}

TEST_F(WidgetGameHooksTest, TutorialHooksAskTheManagerOnOpenAndClose)
{
    auto* tutorial = new RecordingTutorial;
    TutorialManager::setInstance(std::unique_ptr<TutorialManager>(tutorial));
    auto w = Recorder::make(10, 10);
    gui->addWidget(w);
    // A widget without a tag takes any "id:".
    w->setTutorialId("tutorialStep: bag , id:4");
    ASSERT_EQ(tutorial->shown.size(), 1u);
    EXPECT_EQ(tutorial->shown.back(), std::make_pair(std::string("bag"), false));
    w->setTag(4);
    w->close();
    w->open();
    EXPECT_EQ(tutorial->shown.size(), 3u);
    w->setTag(5); // another widget id: not the target
    tutorial->shown.clear();
    w->close();
    EXPECT_TRUE(tutorial->shown.empty());
    auto seen = Recorder::make(1, 1);
    seen->setTutorialId("tutorialStep:seen");
    EXPECT_EQ(seen->getTutorialId(), "");
    EXPECT_EQ(GUIWidget::tutorialStepKey("tutorialStep:a{b}"), "a");
}


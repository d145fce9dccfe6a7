#include "app/Dispatcher.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiHost.h"
#include "core/AlertRequest.h"
#include "gui/windows/GUIWindow2.h"
#include "support/GLContextFixture.h"
#include "support/ToolkitTestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GuiHostTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        setGuiHost(nullptr);
        Vesku::Network::setAlertHandler(nullptr);
    }
    void TearDown() override
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        Vesku::Network::setAlertHandler(nullptr);
        setGuiHost(nullptr);
        GLContextFixture::TearDown();
    }

    // A widget with a tooltip, a tutorial text and a click sound.
    static GUIWidgetPtr makeWidget()
    {
        auto widget = GUIWidget::create();
        widget->setName("w");
        widget->setTooltipText("tip", false);
        widget->soundByEvt()[Evt::WidgetClick] = "button";
        return widget;
    }
    // The widget's queued actions run in its updates, as in two frames.
    static void clickAndRun(GUIWidget& widget)
    {
        widget.dispatchAction(Evt::WidgetClick, WidgetParam{});
        widget.update(1.0f / 60.0f);
        widget.update(1.0f / 60.0f);
    }
    static std::shared_ptr<GUIWindow2> makeWindow(const std::string& name)
    {
        auto window = std::make_shared<GUIWindow2>(name, 1, 0);
        window->init_construct();
        return window;
    }
    static void clickHelp(GUIWindow2& window)
    {
        WidgetParam param;
        window.onWidgetAction(window.getHelpButton().get(), GUIWindow2::kHelpActionId, Evt::WidgetClick, param);
    }
    // A sprite button's click callback goes through the deferred-call queue.
    static int deferredClicks()
    {
        int clicks = 0;
        auto button = GUISpriteButton::createEmpty();
        button->setClickCallback([&clicks] { ++clicks; });
        WidgetParam param;
        button->onWidgetAction(button.get(), 0, Evt::WidgetClick, param);
        const int before = clicks;
        Vesku::Thread::Dispatcher::instance().runPending();
        return before == 0 ? clicks : -1;
    }
    static Vesku::Network::AlertRequest alertRequest()
    {
        Vesku::Network::AlertRequest request;
        request.title = "Title";
        request.text = "Text";
        return request;
    }
};

TEST_F(GuiHostTest, WithoutAHostWidgetsDoNothingHarmful)
{
    EXPECT_FALSE(guiMainWindow());
    {
        auto widget = makeWidget();
        // Tooltip hover: nothing shown, no id; hiding and the destructor with
        // the tooltip flag set reach nothing.
        widget->showTooltip();
        EXPECT_EQ(widget->getTooltipId(), 0);
        widget->hideTooltip(true);
        widget->showTooltip();
        // Tutorial step: never a target, nothing shown.
        widget->setTutorialId("{type:showTutorial, tutorialStep:bagStep}");
        EXPECT_FALSE(widget->isTutorialTarget());
        widget->updateTutorial();
        // The click sound has nowhere to play.
        clickAndRun(*widget);
    }
    // The window's help button stays hidden and its click shows nothing; the
    // close button has no main window to report to.
    auto window = makeWindow("bag");
    window->setHelpButtonVisible(true);
    EXPECT_TRUE(window->getHelpButton()->isHidden());
    clickHelp(*window);
    EXPECT_EQ(window->getCloseButton()->getActionTarget(), nullptr);
    window->fitToScreen(1.5f);
    // An alert request without the main window's handler is dropped.
    EXPECT_FALSE(Vesku::Network::openAlert(alertRequest()));
    // A deferred call still runs at the next drain, never inside the click.
    EXPECT_EQ(deferredClicks(), 1);
    // Game widgets and data have their neutral answers.
    GuiHost& host = guiHost();
    EXPECT_FALSE(host.createMoney(100, false));
    EXPECT_FALSE(host.createActionPointer(3, 1.0f, "icon.png", true));
    EXPECT_FALSE(host.showNumpad("money", "t", "p.png", 1, 10, 0.0f, 0.0f));
    EXPECT_EQ(host.itemKindGroupId(42), 0);
    GuiHost::Smiley smile;
    EXPECT_FALSE(host.findSmiley("(smile)", smile));
    EXPECT_FALSE(host.fightScreen());
    EXPECT_FALSE(host.locationScreenState(EventParams{{"state", 1}}));
    host.readPicture("static/data/gui/windows/help_button.png");
}

TEST_F(GuiHostTest, TheInstalledHostReceivesTheCalls)
{
    testsupport::ToolkitTestHost host(200, 100);
    host.readySteps = {"bagStep"};
    host.clientTutorials = {"bag"};
    EXPECT_EQ(guiMainWindow(), host.window);
    {
        auto widget = makeWidget();
        widget->showTooltip();
        EXPECT_EQ(widget->getTooltipId(), 1);
        widget->hideTooltip(false);
        widget->showTooltip();
        widget->hideTooltip(true);
        widget->showTooltip();
        // The tutorial: a ready step is shown (not from help); an unready
        // one is not a target.
        widget->setTutorialId("{type:showTutorial, tutorialStep:bagStep}");
        auto other = GUIWidget::create();
        other->setTutorialId("{tutorialStep:elsewhere}");
        EXPECT_FALSE(other->isTutorialTarget());
        clickAndRun(*widget);
    }
    EXPECT_EQ(host.tooltips, (std::vector<std::string>{"show w", "hide 1", "show w", "hide -1", "show w", "hide 3"}));
    EXPECT_EQ(host.sounds, std::vector<std::string>{"button"});

    // The help button shows for a topic with a client tutorial, and its click
    // asks for the topic from help; the close button reports to the main
    // window.
    auto window = makeWindow("bag");
    EXPECT_EQ(window->getCloseButton()->getActionTarget(), host.window.get());
    window->setHelpButtonVisible(true);
    EXPECT_FALSE(window->getHelpButton()->isHidden());
    clickHelp(*window);
    auto other = makeWindow("other");
    other->setHelpButtonVisible(true);
    EXPECT_TRUE(other->getHelpButton()->isHidden());
    EXPECT_EQ(host.tutorials, (std::vector<std::string>{"bagStep", "bag!"}));

    // The alert hook reaches the handler the main window installs.
    std::vector<std::string> alerts;
    Vesku::Network::setAlertHandler(
        [&](const Vesku::Network::AlertRequest& request) { alerts.push_back(request.title + "|" + request.text); });
    EXPECT_TRUE(Vesku::Network::openAlert(alertRequest()));
    EXPECT_EQ(alerts, std::vector<std::string>{"Title|Text"});
    EXPECT_EQ(deferredClicks(), 1);
}

} // namespace

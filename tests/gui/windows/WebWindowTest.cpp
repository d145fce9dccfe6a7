#include "app/Locale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIWebView.h"
#include "gui/windows/GUIWebWindow.h"
#include "app/Dispatcher.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

struct GeometryEvents : EventListener {
    GeometryEvents()
    {
        Model::instance()->addListener(Evt::WebWindowResized, this);
        Model::instance()->addListener(Evt::WebWindowMoved, this);
    }
    ~GeometryEvents() override
    {
        Model::instance()->removeListener(Evt::WebWindowResized, this);
        Model::instance()->removeListener(Evt::WebWindowMoved, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams&) override { seen.push_back(code); }
    std::vector<Evt> seen;
};

class WebWindowTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        ToolkitTestScreen::TearDown();
        setLanguageArgument("");
    }
};

TEST_F(WebWindowTest, CoversTheScreenAndAnnouncesGeometry)
{
    gui->setSize(600, 400);
    auto window = std::make_shared<GUIWebWindow>("Форум");
    window->init_construct();
    gui->addWidget(window);
    EXPECT_EQ(window->getWidth(), 600);
    EXPECT_EQ(window->getHeight(), 400);
    EXPECT_EQ(window->getBottom() + window->getHeight() - 1, 400);
    // Style 1 has no super title: the given title has nowhere to show.
    EXPECT_FALSE(window->getSuperTitleLabel());
    EXPECT_FALSE(window->hasFlag(WidgetFlag::AnimateOpenClose));
    EXPECT_FALSE(window->getWebView());

    GeometryEvents events;
    Model::instance()->dispatchQueuedEvents();
    events.seen.clear();
    window->setSize(600, 400);
    window->setSize(500, 300);
    window->setPosition(10, 10, 0x24);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(events.seen, (std::vector<Evt>{Evt::WebWindowResized, Evt::WebWindowResized, Evt::WebWindowMoved}));

    window->open();
    auto* first = window->getWebView().get();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getFlag());
    EXPECT_EQ(first->getOwner(), window.get());
    window->onOpen();
    EXPECT_NE(window->getWebView().get(), nullptr);

    // "Назад" neither closes nor sends anything.
    auto back = window->getExtraTitleFrame()->getChildren().at(0);
    back->dispatchAction(Evt::WidgetClick, WidgetParam{});
    for (int i = 0; i < 3; ++i) {
        frame();
        Vesku::Thread::Dispatcher::instance().runPending();
    }
    EXPECT_TRUE(window->isOpen());
    window->close();
    EXPECT_FALSE(window->getWebView());
}

} // namespace

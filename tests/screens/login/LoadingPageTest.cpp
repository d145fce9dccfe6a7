// The Loading page: progress texts, row colours, the postpone button.
#include "LoginTestScreen.h"

#include "core/NamedColors.h"
#include "gui/lists/GUIListPanel.h"
#include "screens/login/LoadingPage.h"

namespace {

using Modules::Login::Page::Loading::Frame;

class LoadingPage : public logintest::LoginTestScreen {};

bool sameColour(const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(LoadingPage, ProgressTexts)
{
    struct Case {
        uint64_t current;
        boost::optional<uint64_t> currentBytes;
        uint64_t total;
        boost::optional<uint64_t> totalBytes;
        std::string text;
    };
    const Case cases[] = {
        {3, boost::none, 17, boost::none, "3/17"},
        {0, boost::none, 0, boost::none, "0/0"},
        {0, boost::none, 4, uint64_t(1048576), "0.00 b/1.00 mb"},
        {4, uint64_t(1048576), 4, uint64_t(1048576), "1.00 mb/1.00 mb"},
        {0, uint64_t(1023), 1, uint64_t(1024), "1023.00 b/1.00 kb"},
        {0, uint64_t(1536), 1, uint64_t(3221225472ull), "1.50 kb/3.00 gb"},
        {0, uint64_t(0), 1, uint64_t(UINT64_MAX), "0.00 b/17179869184.00 gb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frame::progressText(c.current, c.currentBytes, c.total, c.totalBytes), c.text);
}

TEST_F(LoadingPage, RowsTurnOliveAndThePostponeButtonAsksOnceToSkip)
{
    auto frame = buildScreen();
    auto page = frame->loadingPage;
    // Nothing to update before the first step.
    page->updateItemProgress(1, boost::none);
    page->addItemFrame("Первый", 3, boost::none, false, boost::none, boost::none);
    auto firstName = page->currentNameLabel;
    auto firstProgress = page->currentProgressLabel;
    EXPECT_TRUE(sameColour(firstName->getColor(), getNamedColor("darkOrange")));
    EXPECT_EQ(firstProgress->getText(), "0/3");
    page->updateItemProgress(2, boost::none);
    EXPECT_EQ(firstProgress->getText(), "2/3");
    EXPECT_FALSE(page->messageArea->isVisible());

    page->addItemFrame("Второй", 2, uint64_t(2048), true, boost::none, boost::none);
    EXPECT_TRUE(sameColour(firstName->getColor(), getNamedColor("oliveDrab")));
    EXPECT_TRUE(sameColour(firstProgress->getColor(), getNamedColor("oliveDrab")));
    EXPECT_EQ(firstProgress->getText(), "2/3");
    EXPECT_TRUE(sameColour(page->currentProgressLabel->getColor(), getNamedColor("darkOrange")));
    EXPECT_EQ(page->currentProgressLabel->getText(), "0.00 b/2.00 kb");
    EXPECT_EQ(page->itemsList->getContent()->getChildren().size(), 2u);
    // The confirm step: the default texts through the translation.
    ASSERT_TRUE(page->messageArea->isVisible());
    ASSERT_EQ(page->messageArea->getChildren().size(), 2u);
    auto label = std::dynamic_pointer_cast<GUILabel>(page->messageArea->getChildren()[1]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "Рекомендуем загружать все обновления для более комфортной игры.");

    struct Skips : EventListener {
        Skips() { Model::instance()->addListener(Evt::SkipLoadStep, this); }
        ~Skips() override { unsubscribeAll(); }
        void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
        int count = 0;
    } skips;
    page->postpone();
    EXPECT_FALSE(page->messageArea->isVisible());
    EXPECT_EQ(skips.count, 0); // queued for the next frame
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(skips.count, 1);

    // Given texts are shown as they are.
    page->addItemFrame("Третий", 1, boost::none, true, std::string("msg"), std::string("later"));
    label = std::dynamic_pointer_cast<GUILabel>(page->messageArea->getChildren()[1]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "msg");
    // Rows stay; the list keeps the newest in view.
    EXPECT_EQ(page->itemsList->getContent()->getChildren().size(), 3u);
    EXPECT_EQ(page->itemsList->stickMode, GUIListPanel::StickEnd);
}

} // namespace

// The login pages' shared builders, the faction table and the pending-call
// queue.
#include "LoginTestScreen.h"

#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/login/PageBase.h"
#include "screens/login/PageHelpers.h"

#include <thread>

namespace {

using namespace Modules::Login::Page;

class PageHelpers : public logintest::LoginTestScreen {};

TEST_F(PageHelpers, FactionNamesAndColoursWithUnknownKindsNeutral)
{
    struct Case {
        int32_t kind;
        std::string name;
        cocos2d::ccColor3B colour;
    };
    const Case cases[] = {
        {1, "Vezav", {164, 0, 1}},
        {2, "Валор", {56, 93, 131}},
        {0, "", getNamedColor("standart")},
        {3, "", getNamedColor("standart")},
        {-7, "", getNamedColor("standart")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(kindName(c.kind), c.name);
        const cocos2d::ccColor3B colour = kindColor(c.kind);
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_EQ(colour.b, c.colour.b);
    }
}

TEST_F(PageHelpers, ButtonsRowKeepsTheRightButtonAtTheRightEdge)
{
    ButtonsRow none;
    createButtonsRow(none, 400, std::nullopt, std::nullopt);
    ASSERT_TRUE(none.row);
    EXPECT_FALSE(none.left);
    EXPECT_FALSE(none.right);
    ASSERT_EQ(none.row->getChildren().size(), 1u);
    EXPECT_EQ(none.row->getChildren()[0]->getWidth(), 400);

    int clicks = 0;
    ButtonsRow right;
    createButtonsRow(right, 400, std::nullopt, RowButton{"Далее", [&clicks] { ++clicks; }, true});
    ASSERT_TRUE(right.right);
    EXPECT_EQ(right.right->getWidth(), 240);
    right.row->updateLayout();
    EXPECT_EQ(right.right->getLeft() + right.right->getWidth(), 400);
    right.right->getCallback()();
    EXPECT_EQ(clicks, 1);
    // The green look with its pressed tileset as the second look.
    EXPECT_TRUE(right.right->getAttachedNode(0));
    EXPECT_TRUE(right.right->getAttachedNode(1));
    EXPECT_TRUE(right.right->getPressedLook().tilesetPair);
    EXPECT_EQ(right.right->getHeight(), createNineSliceTileset(0, greenButtonTilesetH44(), 8)->getMinHeight());
}

TEST_F(PageHelpers, EditRowsAndFlags)
{
    std::shared_ptr<GUIFrame> row;
    std::shared_ptr<GUIRichTextEdit> field;
    createEditRow(row, field, 500, 260, "Имя", L"", 0);
    ASSERT_TRUE(row && field);
    EXPECT_EQ(field->getStyle().horizontalAlignment, 0);
    EXPECT_EQ(field->getWidth(), 260);
    EXPECT_EQ(field->getHeight(), 45);
    EXPECT_EQ(row->getWidth(), 500);

    createPasswordRow(row, field, 500, 260, "Ваш пароль");
    EXPECT_TRUE(field->password);
    EXPECT_EQ(field->getStyle().horizontalAlignment, 2);
    EXPECT_EQ(field->placeholder, L"пароль");

    struct Case {
        int32_t langs;
        std::vector<std::string> flags;
    };
    const Case cases[] = {{0, {}}, {17, {"ru", "ja"}}, {31, {"ru", "en", "de", "ko", "ja"}}};
    for (const auto& c : cases) {
        Vesku::Shard::Description shard;
        shard.record = core::Amf::makeArray();
        shard.record["langs"] = core::Amf(c.langs);
        std::shared_ptr<GUIFrame> flags;
        createShardFlagsRow(flags, shard);
        ASSERT_EQ(flags->getChildren().size(), c.flags.size());
    }
}

TEST_F(PageHelpers, PageBaseTakesThePageAreaOnlyWithAController)
{
    auto frame = buildScreen();
    PageBase withController(frame.get(), "t");
    EXPECT_EQ(withController.getWidth(), int32_t(frame->getPageAreaSize().width));
    PageBase alone(nullptr, "t");
    alone.setSize(10, 20);
    alone.fitToPageArea();
    EXPECT_EQ(alone.getWidth(), 10);
    EXPECT_EQ(alone.getHeight(), 20);
    EXPECT_EQ(alone.getLayoutKind(), FrameLayout::Vertical);
    EXPECT_EQ(alone.getChildAlignment(), 0x14);
}

TEST_F(PageHelpers, PendingCallsRunOnceInOrderSkippingEmptyOnesAndCanBeDiscarded)
{
    std::vector<int> ran;
    Modules::Login::queuePendingCall([&ran] { ran.push_back(1); });
    Modules::Login::queuePendingCall(nullptr);
    Modules::Login::queuePendingCall([&ran] {
        ran.push_back(2);
        // Queued while running: waits for the next run.
        Modules::Login::queuePendingCall([&ran] { ran.push_back(3); });
    });
    Modules::Login::runPendingCalls();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Modules::Login::runPendingCalls();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    Modules::Login::queuePendingCall([&ran] { ran.push_back(4); });
    Modules::Login::discardPendingCalls();
    Modules::Login::runPendingCalls();
    EXPECT_EQ(ran.size(), 3u);

    // Bounded: a flood from another thread is refused past the limit.
    std::thread producer([] {
        for (size_t i = 0; i < Modules::Login::MaxPendingCalls + 10; ++i)
            Modules::Login::queuePendingCall([] {});
    });
    producer.join();
    EXPECT_FALSE(Modules::Login::queuePendingCall([] {}));
    Modules::Login::discardPendingCalls();
    EXPECT_TRUE(Modules::Login::queuePendingCall([] {}));
    Modules::Login::discardPendingCalls();
}

} // namespace

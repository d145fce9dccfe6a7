#include "LoginTestShards.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "screens/login/ShardItemOrUserItemsFrame.h"
#include "screens/login/UsersItemFrame.h"
#include "screens/login/UsersListPanel.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using Modules::Login::Page::Users::ItemFrame;
using Modules::Login::Page::Users::ListPanel;
using Modules::Login::Page::Users::ShardItemOrUserItemsFrame;
using Modules::Login::Page::Users::UserSelector;

namespace {

struct RecordingSelector : UserSelector {
    void selectUser(const std::shared_ptr<ItemFrame>& row) override { calls.push_back(row); }
    std::vector<std::shared_ptr<ItemFrame>> calls;
};

// Every label text below the widget, depth first in child order.
void collectLabels(const GUIWidgetPtr& widget, std::vector<std::shared_ptr<GUILabel>>& out)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget))
        out.push_back(label);
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget))
        for (const auto& child : frame->getChildren())
            collectLabels(child, out);
}

std::string labelTexts(const GUIWidgetPtr& widget)
{
    std::vector<std::shared_ptr<GUILabel>> labels;
    collectLabels(widget, labels);
    std::string out;
    for (const auto& l : labels)
        out += l->getText() + "|";
    return out;
}

float worldX(const GUIWidgetPtr& w) { return w->convertToWorldSpace(cocos2d::CCPoint(0, 0)).x; }
float worldTop(const GUIWidgetPtr& w) { return w->convertToWorldSpace(cocos2d::CCPoint(0, float(w->getHeight()))).y; }

class ShardBlocks : public testsupport::GuiBundleTestScreen {
protected:
    void SetUp() override
    {
        GuiBundleTestScreen::SetUp();
        loginpagetest::installShards({{"c1", "B", 1}, {"c2", "A", 31}, {"c3", "A", 0}, {"c4", "AB", 17}});
    }
    void TearDown() override
    {
        CrossShard::instance().reset();
        Vesku::Shard::Default::reset();
        GuiBundleTestScreen::TearDown();
    }

    std::shared_ptr<ListPanel> makeList(UserSelector* owner)
    {
        auto list = std::make_shared<ListPanel>(owner, 1200, 900);
        list->init_construct();
        gui->addWidget(list, 0, 0.0f);
        return list;
    }
    // The blocks from top to bottom.
    static std::vector<std::shared_ptr<ShardItemOrUserItemsFrame>> blocksOf(const ListPanel& list)
    {
        std::vector<std::shared_ptr<ShardItemOrUserItemsFrame>> out;
        for (const auto& child : list.getListPanel()->getContent()->getChildren())
            out.push_back(std::dynamic_pointer_cast<ShardItemOrUserItemsFrame>(child));
        std::reverse(out.begin(), out.end());
        return out;
    }
    static std::map<int64_t, Vesku::Login::User> accountUsers()
    {
        std::map<int64_t, Vesku::Login::User> users;
        int32_t uid = 10;
        for (const char* shard : {"c1", "c4", "c3", "zz", "c2", "c2", "c1", "c3"}) {
            users[uid] = loginpagetest::testUser(uid, std::string("N") + std::to_string(uid), shard, uid % 2 ? 1 : 2, uid);
            ++uid;
        }
        return users;
    }
};


TEST_F(ShardBlocks, BlocksFollowShardNickThenCodeAndLeaveUnknownShardsOut)
{
    RecordingSelector owner;
    auto list = makeList(&owner);
    list->setUsers(accountUsers(), false);
    frame();
    ASSERT_TRUE(list->hasContent());
    const auto blocks = blocksOf(*list);
    ASSERT_EQ(blocks.size(), 4u); // "zz" is not in the shard list
    const char* expected[][2] = {{"A", "N14|N15|"}, {"A", "N12|N17|"}, {"AB", "N11|"}, {"B", "N10|N16|"}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(labelTexts(blocks[i]->getHeader()).find(std::string("Сервер ") + expected[i][0] + "|"),
                  std::string::npos);
        // Rows under the title, in the order of the characters map.
        std::string rows;
        auto expanded = blocks[i]->getExpandedPart()->getChildren();
        std::reverse(expanded.begin(), expanded.end());
        for (const auto& child : expanded)
            if (auto row = std::dynamic_pointer_cast<ItemFrame>(child))
                rows += std::dynamic_pointer_cast<GUILabel>(row->getChildAt(0))->getText() + "|";
        EXPECT_EQ(rows, expected[i][1]);
        // Collapsed after the fill, top to bottom on screen.
        EXPECT_TRUE(blocks[i]->getHeader()->isVisible());
        EXPECT_FALSE(blocks[i]->getExpandedPart()->isVisible());
        if (i) {
            EXPECT_LT(worldTop(blocks[i]), worldTop(blocks[i - 1]));
        }
    }
    // The badge of the first block counts its two characters.
    EXPECT_NE(labelTexts(blocks[0]->getHeader()).find("персонажей: |2|"), std::string::npos);
    // The fill only ever cleared the owner's selection.
    ASSERT_FALSE(owner.calls.empty());
    for (const auto& call : owner.calls)
        EXPECT_EQ(call, nullptr);
}

TEST_F(ShardBlocks, CountColumnsLineUpAcrossBlocks)
{
    std::map<int64_t, Vesku::Login::User> users;
    users[1] = loginpagetest::testUser(1, "One", "c1");
    for (int32_t uid = 2; uid < 14; ++uid)
        users[uid] = loginpagetest::testUser(uid, "Many" + std::to_string(uid), "c2"); // 12 characters, five flags
    auto list = makeList(nullptr);
    list->setUsers(users, false);
    frame();
    const auto blocks = blocksOf(*list);
    ASSERT_EQ(blocks.size(), 2u);
    const int32_t a = blocks[0]->columnWidthGetter()();
    const int32_t b = blocks[1]->columnWidthGetter()();
    EXPECT_EQ(a, b);
    EXPECT_GT(a, 0);
    // The count lines (first child of each count group) start at one x, and
    // each count group ends at the header's right padding.
    std::vector<float> lineX;
    for (const auto& block : blocks) {
        const auto& header = block->getHeader();
        auto group = std::dynamic_pointer_cast<GUIFrame>(header->getChildAt(2));
        ASSERT_TRUE(group);
        lineX.push_back(worldX(group->getChildAt(0)));
        EXPECT_NEAR(worldX(group) + float(group->getWidth()),
                    worldX(header) + float(header->getWidth() - header->getPaddingRight()), 1.0f);
    }
    EXPECT_NEAR(lineX[0], lineX[1], 0.5f);
}

TEST_F(ShardBlocks, SelectingExpandsOneBlockAndRowsSelectTheCharacter)
{
    RecordingSelector owner;
    auto list = makeList(&owner);
    list->setUsers(accountUsers(), false);
    frame();
    const auto blocks = blocksOf(*list);
    const auto clickHeader = [](const std::shared_ptr<ShardItemOrUserItemsFrame>& block) {
        std::dynamic_pointer_cast<Gui::Button::ClickableTilesetButton>(block->getHeader())->getCallback()();
    };
    clickHeader(blocks[3]);
    EXPECT_TRUE(blocks[3]->getExpandedPart()->isVisible());
    EXPECT_FALSE(blocks[3]->getHeader()->isVisible());

    // A real click on the first row of the expanded block selects it.
    frame();
    // The expanded part holds the rows from the last to the first, then the title.
    auto row = std::dynamic_pointer_cast<ItemFrame>(blocks[3]->getExpandedPart()->getChildAt(1));
    ASSERT_TRUE(row);
    owner.calls.clear();
    const auto centre = row->convertToWorldSpace(cocos2d::CCPoint(float(row->getWidth()) / 2, float(row->getHeight()) / 2));
    press(centre.x, centre.y);
    release(centre.x, centre.y);
    frames(2);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0], row);
    EXPECT_EQ(row->getUid(), 10);
    EXPECT_EQ(row->getShardCode(), "c1");

    // Another block's header collapses this one and clears the selection.
    owner.calls.clear();
    clickHeader(blocks[0]);
    EXPECT_TRUE(blocks[0]->getExpandedPart()->isVisible());
    EXPECT_FALSE(blocks[3]->getExpandedPart()->isVisible());
    EXPECT_TRUE(blocks[3]->getHeader()->isVisible());
    EXPECT_FALSE(row->isSelected());
    ASSERT_FALSE(owner.calls.empty());
    EXPECT_EQ(owner.calls.back(), nullptr);
}

TEST_F(ShardBlocks, ReadOnlyBlocksAreOpenWithoutHeaderAndTakeNoTouches)
{
    auto list = makeList(nullptr);
    list->setUsers(accountUsers(), true);
    frame();
    for (const auto& block : blocksOf(*list)) {
        EXPECT_FALSE(block->getHeader()->isVisible());
        EXPECT_TRUE(block->getExpandedPart()->isVisible());
        for (const auto& child : block->getExpandedPart()->getChildren())
            if (auto row = std::dynamic_pointer_cast<ItemFrame>(child)) {
                EXPECT_FALSE(row->isTouchEnabled());
            }
    }
    list->setUsers({}, true);
    EXPECT_FALSE(list->hasContent());
    EXPECT_EQ(list->getListPanel()->getContent()->getChildCount(), 0);
}

TEST_F(ShardBlocks, RowsShowWhatTheRecordHasAndColourByKind)
{
    struct Case {
        int32_t kind;
        const char* clanIcon;
        cocos2d::ccColor3B colour;
        size_t children;
    } cases[] = {
        {1, "", {164, 0, 1}, 2},
        {2, "static/data/gui/flags/flag_ru.png", {56, 93, 131}, 3},
        {7, "", getNamedColor("standart"), 2}, // an unknown kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto user = loginpagetest::testUser(5, "Name", "c1", c.kind, 12);
        if (*c.clanIcon)
            user.record["clan"]["icon"] = c.clanIcon;
        auto row = std::make_shared<ItemFrame>(nullptr, user, 600);
        row->init_construct();
        ASSERT_EQ(size_t(row->getChildCount()), c.children);
        auto name = std::dynamic_pointer_cast<GUILabel>(row->getChildAt(int32_t(c.children) - 2));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->getText(), "Name");
        EXPECT_EQ(name->getColor().r, c.colour.r);
        EXPECT_EQ(name->getColor().b, c.colour.b);
        EXPECT_EQ(std::dynamic_pointer_cast<GUILabel>(row->getChildAt(int32_t(c.children) - 1))->getText(), "(12)");
    }
    // A clan that is not a record counts as none.
    auto odd = loginpagetest::testUser(6, "Odd", "c1");
    odd.record["clan"] = 17;
    auto row = std::make_shared<ItemFrame>(nullptr, odd, 600);
    row->init_construct();
    EXPECT_EQ(row->getChildCount(), 2);
}

// Lengths follow the screen scale: the gap between a row's name and level,
// and the pull of the count badge's number towards its top left.
TEST_F(ShardBlocks, RowGapsAndTheCountBadgeFollowTheScreenScale)
{
    auto row = std::make_shared<ItemFrame>(nullptr, loginpagetest::testUser(5, "Name", "c1", 1, 12), 900);
    row->init_construct();
    gui->addWidget(row, 0, 0.0f);
    frame();
    ASSERT_EQ(row->getChildCount(), 2);
    const auto name = row->getChildAt(0);
    const auto level = row->getChildAt(1);
    EXPECT_EQ(level->getLeft() - (name->getLeft() + name->getWidth()), int32_t(10 * guiScale));
    gui->removeWidget(row, true);

    RecordingSelector owner;
    auto list = makeList(&owner);
    list->setUsers({{1, loginpagetest::testUser(1, "N", "c1")}}, false);
    frame();
    const auto blocks = blocksOf(*list);
    ASSERT_EQ(blocks.size(), 1u);
    const auto group = std::dynamic_pointer_cast<GUIFrame>(blocks[0]->getHeader()->getChildAt(2));
    ASSERT_TRUE(group);
    const auto line = std::dynamic_pointer_cast<GUIFrame>(group->getChildAt(0));
    ASSERT_TRUE(line);
    const auto badge = std::dynamic_pointer_cast<GUIFrame>(line->getChildAt(1));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->getPaddingLeft(), int32_t(-4 * guiScale));
    EXPECT_EQ(badge->getPaddingTop(), int32_t(-4 * guiScale));
    EXPECT_EQ(badge->getPaddingRight(), 0);
    EXPECT_EQ(badge->getPaddingBottom(), 0);
}

TEST_F(ShardBlocks, FontColorMarkupShowsServerNamesAsTheyAre)
{
    const std::string hostile = "a<b>x</b>{link,2}(smile)*#FF0000&amp;http://info.test/s:1";
    const std::string markup = Modules::Login::Page::Users::fontColorMarkup("#00FF00", hostile);
    EXPECT_EQ(markup.rfind("<font color=#00FF00>", 0), 0u);
    EXPECT_EQ(markup.substr(markup.size() - 7), "</font>");
    auto view = GUICustomRichTextView::create(4000, 0);
    view->setText(markup + " " + Modules::Login::Page::Users::fontColorMarkup("#FF0000", "<br>"));
    std::vector<std::shared_ptr<GUILabel>> labels;
    collectLabels(view, labels);
    std::string shown;
    for (const auto& l : labels)
        shown += l->getText();
    EXPECT_EQ(shown, hostile + "<br>");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front()->getColor().g, 255);
    EXPECT_EQ(labels.front()->getColor().r, 0);
    EXPECT_EQ(labels.back()->getColor().r, 255);
    EXPECT_TRUE(view->getLinks().empty());
}

} // namespace

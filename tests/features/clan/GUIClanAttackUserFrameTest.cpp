// The clan standard frame against the local game server: its own reply fills
// the standards in order, each column shows what the player's level and
// stock allow, and a standard's click starts the assault and closes the
// attack dialog.

#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/chatusers/GUIChatUser.h"
#include "features/clan/GUIClanAttackUserFrame.h"
#include "features/hud/GUIItemCell.h"
#include "features/items/VariantButtonFrame.h"
#include "fight/GUIAttackButton.h"
#include "fight/GUIAttackUserDialog.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace clanattackframetest {

core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

class ClanAttackUserFrame : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        World& world = World::instance();
        // The texts compared are the built-in ones.
        world.setTranslation({});
        AmfLongMap<Template::ClanAssault> standards;
        const struct {
            int32_t id, itemTplId;
            double order;
        } rows[] = {{3, 30, 2.0}, {5, 50, 1.0}, {6, 60, 1.0}};
        for (const auto& r : rows)
            standards[r.id] = readTemplateClanAssault(object(
                {{"id", core::Amf(r.id)}, {"itemTplId", core::Amf(r.itemTplId)}, {"order", core::Amf(r.order)}}));
        world.setClanAssaults(standards);
        AmfLongMap<ItemTpl> tpls;
        for (int32_t id : {30, 50, 60})
            tpls[id] = ItemTpl::fromAmf(object({{"id", core::Amf(id)}, {"level", core::Amf(id == 50 ? 99 : 1)}}));
        world.setItemTpls(tpls);
    }
    void TearDown() override
    {
        World::instance().setClanAssaults({});
        World::instance().setItemTpls({});
        testsupport::resetGameSession();
        Model::instance()->dispatchQueuedEvents();
        GuiTestScreen::TearDown();
    }

    // The player: level 10, two pieces of the standard 3's item in the bag,
    // used automatically; none of the standard 6's.
    static void fillPlayer()
    {
        UserVO& user = World::instance().getUser();
        user.level = 10;
        EventParams params;
        user.bag.applyItemInfo(std::make_shared<ItemInfo>(object({{"evt", core::Amf("itemInfo")},
                                                                  {"id", core::Amf("i30")},
                                                                  {"itemTplId", core::Amf(30)},
                                                                  {"place", object({{"bag", core::Amf(2)}})}})),
                               params);
        user.autoUseItemTpls[30] = 1;
    }

    void click(const GUIWidgetPtr& widget)
    {
        const cocos2d::CCPoint centre = widget->convertToWorldSpace(
            cocos2d::CCPoint(float(widget->getWidth()) / 2.0f, float(widget->getHeight()) / 2.0f));
        press(centre.x, centre.y);
        release(centre.x, centre.y);
        frames(2);
    }

    testsupport::TempDir dir;
};

TEST_F(ClanAttackUserFrame, OwnReplyFillsTheStandardsAndAClickStartsTheAssault)
{
    // The reply offers 3, 5, 6 and 7, which the static data lacks.
    std::ofstream(dir.file("scenario.json")) << R"({
        "replies": {"clanAssault": {"assaults": [{"assaultId": 3}, {"assaultId": 5}, {"assaultId": 6},
                                                 {"assaultId": 7}]}},
        "commandLog": ")" << dir.file("commands.log") << R"("
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));
    fillPlayer();

    auto dialog = GUIAttackUserDialog::create();
    gui->addWidget(dialog);
    dialog->open();
    auto frame = GUIClanAttackUserFrame::create(readBaseUser(object({{"nick", core::Amf("Враг")}})));
    frame->init_construct();
    dialog->getRows()[0]->addWidget(frame, 0, 0.0f);
    frame->updateStandards();
    // Waiting: the layout is empty, its two frames in place.
    ASSERT_GT(frame->getSeq(), 0);
    EXPECT_EQ(frame->getChildCount(), 2);
    EXPECT_EQ(frame->getStandardsFrame()->getChildCount(), 0);
    EXPECT_EQ(frame->getHeaderFrame()->getChildCount(), 0);
    EXPECT_EQ(frame->getStandardsFrame()->getLayoutKind(), FrameLayout::Horizontal);
    EXPECT_EQ(frame->getStandardsFrame()->getChildAlignment(), 17);
    EXPECT_EQ(frame->getHeaderFrame()->getLayoutKind(), FrameLayout::Vertical);
    EXPECT_EQ(frame->getLayoutKind(), FrameLayout::Vertical);
    EXPECT_EQ(frame->getChildAlignment(), 3);

    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->getAssaults().size() == 4; }));
    frames(2);

    // Columns by ascending order, equal orders in the reply's order: 5, 6, 3.
    const auto& columns = frame->getStandardsFrame()->getChildren();
    ASSERT_EQ(columns.size(), 3u);
    struct Column {
        const char* what;
        int32_t itemTplId;
        int32_t count;
        bool marked;
        bool offer;
        int32_t attackId; // 0: no attack button
        bool checked;
    };
    const Column expected[] = {
        {"level too low", 50, 0, true, false, 0, false},
        {"item lacking", 60, 0, true, true, 0, false},
        {"ready", 30, 2, false, false, 3, true},
    };
    std::shared_ptr<GUIAttackButton> attack;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = expected[i];
        SCOPED_TRACE(c.what);
        auto column = std::dynamic_pointer_cast<GUIFrame>(columns[i]);
        ASSERT_TRUE(column);
        const auto& parts = column->getChildren();
        auto cell = std::dynamic_pointer_cast<GUIItemCell>(parts.back());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->getItemTplId(), c.itemTplId);
        EXPECT_EQ(cell->getCount(), c.count);
        EXPECT_EQ(bool(cell->getMark()), c.marked);
        EXPECT_EQ(cell->isChecked(), c.checked);
        const bool hasButton = c.offer || c.attackId != 0;
        ASSERT_EQ(parts.size(), hasButton ? 2u : 1u);
        if (c.offer) {
            auto offer = std::dynamic_pointer_cast<Gui::Item::VariantButton::VariantButtonFrame>(parts.front());
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->getItemTplId(), c.itemTplId);
            EXPECT_EQ(offer->getPlace(), "attack");
        }
        if (c.attackId != 0) {
            attack = std::dynamic_pointer_cast<GUIAttackButton>(parts.front());
            ASSERT_TRUE(attack);
            EXPECT_EQ(attack->getItemTplId(), c.itemTplId);
            EXPECT_EQ(attack->getActionId(), c.attackId);
            ASSERT_EQ(attack->getChildCount(), 1);
            auto label = std::dynamic_pointer_cast<GUILabel>(attack->getChildren()[0]);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->getText(), "Напасть");
        }
    }
    // The header: the shown player's line, then the prompt above it.
    const auto& header = frame->getHeaderFrame()->getChildren();
    ASSERT_EQ(header.size(), 2u);
    auto line = std::dynamic_pointer_cast<GUIChatUser>(header[0]);
    ASSERT_TRUE(line);
    auto prompt = std::dynamic_pointer_cast<GUILabel>(header[1]);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->getText(), "Выберите клановый штандарт:");
    EXPECT_GT(prompt->getBottom(), line->getBottom());
    EXPECT_GT(frame->getHeaderFrame()->getBottom(), frame->getStandardsFrame()->getBottom());

    // A second refill gives the same content, not a doubled one.
    frame->updateStandards();
    EXPECT_EQ(frame->getStandardsFrame()->getChildCount(), 3);
    EXPECT_EQ(frame->getHeaderFrame()->getChildCount(), 2);

    // The click on standard 3 starts it against the shown player and closes
    // the dialog.
    ASSERT_TRUE(attack);
    ASSERT_TRUE(dialog->isOpen());
    attack = std::dynamic_pointer_cast<GUIAttackButton>(
        std::dynamic_pointer_cast<GUIFrame>(frame->getStandardsFrame()->getChildren()[2])->getChildren().front());
    ASSERT_TRUE(attack);
    click(attack);
    EXPECT_FALSE(dialog->isOpen());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty(); }));
    std::ifstream log(dir.file("commands.log"));
    std::vector<std::string> sent;
    for (std::string l; std::getline(log, l);)
        if (l.rfind("clanAssault ", 0) == 0)
            sent.push_back(l);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].find("assaultId"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("Враг"), std::string::npos) << sent[1];
    EXPECT_NE(sent[1].find("assaultId"), std::string::npos) << sent[1];
    EXPECT_NE(sent[1].find('3'), std::string::npos) << sent[1];
}

} // namespace clanattackframetest

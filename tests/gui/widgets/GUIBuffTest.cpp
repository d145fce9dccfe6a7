#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIBuffCell.h"
#include "gui/widgets/GUIBuffFrame.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

const char* const kBuffFrame = "static/data/gui/toppanel/buff_frame.png";

core::Amf record(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf a;
    for (const auto& f : fields)
        a[f.first] = f.second;
    return a;
}

GUIBuffData buff(int id, int tpl, double expireIn, bool announce = false)
{
    GUIBuffData d;
    d.id = id;
    d.itemTplId = tpl;
    d.expireTime = expireIn > 0 ? getServerTime() + expireIn : 0.0;
    d.announceExpiry = announce;
    return d;
}

class GUIBuffTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        VeskuServer::instance().serverTime = 1000000.0;
        World& w = World::instance();
        AmfLongMap<ItemTpl> tpls;
        const char* picture = "static/data/gui/icons/info.png";
        tpls[7] = ItemTpl::fromAmf(record({{"id", 7}, {"picture", picture}, {"quality", 3}, {"dropPrice", 55}}));
        tpls[8] = ItemTpl::fromAmf(record({{"id", 8}, {"picture", picture}, {"quality", 2}, {"dropPrice", 9}}));
        tpls[9] = ItemTpl::fromAmf(record({{"id", 9}, {"quality", 1}})); // no picture
        tpls[70] = ItemTpl::fromAmf(record({{"id", 70}, {"picture", picture}}));
        w.setItemTpls(std::move(tpls));
        AmfLongMap<Template::InjuryTpl> injuries;
        injuries[5] = Template::InjuryTpl::fromAmf(record({{"id", 5}, {"injuryHealK", 2.0}}));
        w.setInjuries(std::move(injuries));
        w.setSettings(Settings::fromAmf(record({{"injuryHealBaseCost", 10}})));
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setItemTpls({});
        w.setInjuries({});
        w.setHealRanks({});
        w.setSettings({});
        w.deleteUser();
        VeskuServer::instance().serverTime = 0.0;
        GuiTestScreen::TearDown();
    }
};

TEST_F(GUIBuffTest, RowFrameMergesByTemplateAndCountsDown)
{
    auto frame = GUIBuffFrame::create(kBuffFrame, 2);
    gui->addWidget(frame);
    frame->addBuff(buff(1, 7, 100));
    frame->addBuff(buff(2, 7, 300));
    frame->addBuff(buff(3, 8, 50));
    frame->addBuff(buff(4, 9, 50)); // no picture: not shown
    EXPECT_EQ(frame->getBuffs().size(), 3u);
    frame->clientUpdate(0.0f);
    ASSERT_EQ(frame->getChildCount(), 2);
    auto merged = frame->findCell(7);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->getStackCount(), 2);
    EXPECT_EQ(merged->getStackLabel()->getText(), "2");
    // The base cell's own count stays hidden under the stack count.
    EXPECT_FALSE(merged->getCountLabel()->isVisible());
    ASSERT_TRUE(merged->getTimerLabel());
    EXPECT_EQ(merged->getShownSeconds(), 300);
    EXPECT_EQ(merged->getTimerLabel()->getText(), formatTimeInterval(300, true, 1));
    EXPECT_TRUE(merged->getFrameSprite());
    EXPECT_EQ(frame->findCell(8)->getStackLabel()->getText(), "");

    // Known id: a zero expiry keeps the stored one; a later one replaces it.
    auto again = buff(3, 0, 0);
    frame->addBuff(again);
    EXPECT_DOUBLE_EQ(frame->getBuffs().at(3).expireTime, getServerTime() + 50);
    frame->addBuff(buff(3, 0, 80));
    EXPECT_DOUBLE_EQ(frame->getBuffs().at(3).expireTime, getServerTime() + 80);

    // Labels follow the server clock a whole second at a time.
    frame->clientUpdate(0.0f);
    auto cell = frame->findCell(8);
    VeskuServer::instance().serverTime += 0.5;
    cell->updateTimer();
    EXPECT_EQ(cell->getShownSeconds(), 79);
    VeskuServer::instance().serverTime += 20.0;
    cell->updateTimer();
    EXPECT_EQ(cell->getShownSeconds(), 59);
    EXPECT_EQ(cell->getTimerLabel()->getText(), formatTimeInterval(59, true, 1));
}

TEST_F(GUIBuffTest, RoundsLeftFollowTheFightersRound)
{
    FightModel& fight = FightModel::instance();
    fight.reset();
    auto fighter = std::make_shared<FightUserVO>();
    fighter->id = 41;
    fighter->round = 3;
    fight.users.fighters = {{41, fighter}};

    GUIBuffData a;
    a.id = 1;
    a.itemTplId = 7;
    a.targetId = 41;
    a.dropRound = 5;
    GUIBuffData stranger = a; // on a fighter the fight does not know
    stranger.id = 2;
    stranger.itemTplId = 8;
    stranger.targetId = 99;
    auto frame = GUIBuffFrame::create(kBuffFrame, 2);
    gui->addWidget(frame);
    frame->addBuff(a);
    frame->addBuff(stranger);

    struct Case {
        bool inFight, finished;
        int32_t round;
        std::string shown; // on the buff's own fighter
    };
    const Case cases[] = {
        {true, false, 3, "2"},
        {true, false, 5, "0"},
        {true, false, 9, "0"},  // past its drop round: never negative
        {false, false, 1, "0"}, // no fight running: the label keeps its text
        {true, true, 1, "0"},   // a finished fight neither
        {true, false, 1, "4"},
    };
    for (const auto& c : cases) {
        fight.inFight = c.inFight;
        fight.finished = c.finished;
        fighter->round = c.round;
        frame->refreshRounds();
        auto cell = frame->findCell(7);
        ASSERT_TRUE(cell && cell->getRoundsLabel());
        EXPECT_EQ(cell->getRoundsLabel()->getText(), c.shown) << c.round;
        EXPECT_EQ(frame->findCell(8)->getRoundsLabel()->getText(), "");
    }
    fight.reset();
}

TEST_F(GUIBuffTest, ClickOpensTheItemInformationWithTheBuff)
{
    auto frame = GUIBuffFrame::create(kBuffFrame, 2);
    gui->addWidget(frame);
    GUIBuffData d = buff(3, 8, 50);
    d.injuryId = 5;
    frame->addBuff(d);
    frame->clientUpdate(0.0f);
    auto cell = frame->findCell(8);
    ASSERT_TRUE(cell);
    const EventParams params = cell->itemInfoParams();
    EXPECT_EQ(getAnyValue<std::string>(params, "place", ""), "buff");
    EXPECT_EQ(getAnyValue<int32_t>(params, "npcId", -1), 0);
    EXPECT_EQ(getAnyValue<int32_t>(params, "itemTplId", 0), 8);
    const GUIBuffData carried = getAnyValue<GUIBuffData>(params, "buff", GUIBuffData());
    EXPECT_EQ(carried.id, 3);
    EXPECT_EQ(carried.injuryId, 5);
    EXPECT_DOUBLE_EQ(carried.expireTime, d.expireTime);
    // A click reaches the main window; other actions and other senders pass on.
    WidgetParam none;
    cell->onWidgetAction(cell.get(), 0, Evt::WidgetClick, none);
    cell->onWidgetAction(frame.get(), 0, Evt::WidgetClick, none);
    cell->onWidgetAction(cell.get(), 0, Evt::WidgetWheel, none);
}

TEST_F(GUIBuffTest, ExpiryIsAnnouncedOnceAndRemovesTheBuff)
{
    struct Case {
        bool announce;
        size_t buffsAfter;
    };
    const Case cases[] = {{true, 0u}, {false, 1u}};
    for (const auto& c : cases) {
        auto frame = GUIBuffFrame::create(kBuffFrame, 0);
        gui->addWidget(frame);
        frame->addBuff(buff(11, 7, 2, c.announce));
        frames(2);
        int announced = 0;
        struct Counter : EventListener {
            explicit Counter(int* n) : n(n) {}
            void onEvent(Evt, EventDispatcher*, const EventParams& p) override
            {
                if (getAnyValue<int32_t>(p, "buffId", 0) == 11)
                    ++*n;
            }
            int* n;
        } counter(&announced);
        Model::instance()->addListener(Evt::BuffExpired, &counter);
        VeskuServer::instance().serverTime += 3.0;
        frames(4);
        VeskuServer::instance().serverTime += 3.0;
        frames(4);
        Model::instance()->removeListener(Evt::BuffExpired, &counter);
        EXPECT_EQ(announced, c.announce ? 1 : 0);
        EXPECT_EQ(frame->getBuffs().size(), c.buffsAfter);
        EXPECT_EQ(frame->getChildCount(), int(c.buffsAfter));
        gui->removeWidget(frame);
    }
}

TEST_F(GUIBuffTest, GridFramesPlaceCellsInRows)
{
    struct Case {
        int columns;
        int buffs;
        int width, height;
        int thirdX, thirdTop;
    };
    // Cells 40 x 40, spacing 4, no padding.
    const Case cases[] = {
        {2, 3, 84, 84, 0, 39},
        {1, 2, 84, 84, -1, -1},
        {0, 2, 84, 84, -1, -1}, // 0 columns: one column
        {3, 3, 128, 40, 88, 39},
    };
    for (const auto& c : cases) {
        auto frame = std::make_shared<GUIBuffFrame>(40, 40, c.columns, false);
        frame->setLayout(FrameLayout::None, 4);
        for (int i = 0; i < c.buffs; ++i)
            frame->addBuff(buff(20 + i, 7, 100));
        frame->rebuild();
        EXPECT_EQ(frame->getWidth(), c.width) << c.columns;
        EXPECT_EQ(frame->getHeight(), c.height) << c.columns;
        ASSERT_EQ(frame->getChildCount(), c.buffs);
        std::vector<GUIWidgetPtr> cells;
        for (int i = 0; i < c.buffs; ++i)
            cells.push_back(frame->getChildByTag(20 + i));
        if (c.thirdX >= 0) {
            EXPECT_EQ(cells[2]->getLeft(), c.thirdX) << c.columns;
            EXPECT_EQ(cells[2]->getBottom() + 39, c.thirdTop) << c.columns;
        } else {
            EXPECT_EQ(cells[1]->getLeft(), 0);
            EXPECT_EQ(cells[1]->getBottom(), 0); // below the first
        }
        // Grid cells have no frame picture: no countdown.
        EXPECT_FALSE(std::static_pointer_cast<GUIBuffCell>(cells[0])->getTimerLabel());
    }
}

TEST_F(GUIBuffTest, HealerPrice)
{
    World& w = World::instance();
    struct Case {
        const char* name;
        int tpl, injury;
        bool denyDrop;
        double hoursLeft;
        double mult;
        bool rank;
        int price;
    };
    const Case cases[] = {
        {"unknown template", 99, 0, false, 1, 100, false, 0},
        {"cannot be removed", 7, 0, true, 1, 100, false, 0},
        {"no injury: drop price", 7, 0, false, 1, 100, false, 55},
        // 2^3 x 10 x 2 started hours, then the player's multiplier.
        {"injury, multiplier 100", 7, 5, false, 1.5, 100, false, 160},
        {"injury, multiplier 50", 7, 5, false, 1.5, 50, false, 80},
        {"injury, no multiplier", 7, 5, false, 1.5, 0, false, 0},
        {"heal rank not held", 7, 5, false, 1.5, 50, true, 160},
        {"unknown injury", 7, 6, false, 1.5, 100, false, 0},
    };
    for (const auto& c : cases) {
        AmfLongMap<HealRank> ranks;
        if (c.rank)
            ranks[1] = HealRank::fromAmf(record({{"id", 1}, {"quality", 3}, {"itemTplId", 70}}));
        w.setHealRanks(std::move(ranks));
        w.getUser().attrs["injuryHealMult"] = c.mult;
        GUIBuffData d = buff(1, c.tpl, c.hoursLeft * 3600);
        d.injuryId = c.injury;
        d.denyDrop = c.denyDrop;
        EXPECT_EQ(d.healCost(), c.price) << c.name;
    }
}

} // namespace

#include "SceneTestSupport.h"

#include "data/Area.h"
#include "data/BotTpl.h"
#include "data/ItemTpl.h"
#include "data/MountTpl.h"
#include "fight/AddAnimCmd.h"
#include "fight/EscapeCmd.h"
#include "fight/GotoLoopAnimCmd.h"
#include "fight/ItemStatusDispatchCmd.h"
#include "fight/LoadArenaCmd.h"
#include "fight/LoadCharacterCmd.h"
#include "fight/MountDieCmd.h"
#include "fight/PersDataSyncCmd.h"
#include "fight/model/FightMountVO.h"
#include "fight/scene/Arena.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "media/BattleSprite.h"

namespace {

using namespace scenetest;

class FightStepsTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        AmfMap<AmfMap<int32_t>> enums;
        enums["gender"] = {{"male", 1}, {"female", 2}};
        World::instance().setEnum(std::move(enums));
    }
    void TearDown() override
    {
        World::instance().setEnum({});
        SceneFixture::TearDown();
    }

    static std::shared_ptr<Char> boundPlace(const std::shared_ptr<FightUserVO>& who)
    {
        auto place = Char::create(1);
        place->persId = who->id;
        place->free = false;
        who->setChar(place);
        return place;
    }
    static void run(const std::shared_ptr<BaseCmd>& cmd)
    {
        cmd->waitCount = 0;
        cmd->execute();
    }
};

} // namespace

TEST_F(FightStepsTest, NamesQueuesAndTimeouts)
{
    const auto self = fighter(obj({{"id", 1}, {"team", 1}, {"level", 9}}));
    const auto opp = fighter(obj({{"id", 2}, {"team", 2}, {"level", 4}}));
    pairUp(self, opp);
    const auto escape = makeEscapeCmd(opp);
    EXPECT_EQ(escape->name, "escape (id=2 lvl=4)");
    EXPECT_EQ(escape->timeout, 5.0f);
    EXPECT_EQ(escape->queueNames, std::vector<std::string>{"fight"});
    const auto loop = makeGotoLoopAnimCmd(opp, "idle");
    EXPECT_EQ(loop->name, "gotoLoopAnim (id=2 lvl=4)");
    EXPECT_EQ(loop->queueNames, std::vector<std::string>{"fpair1"});
    const auto mount = makeMountDieCmd(self);
    EXPECT_EQ(mount->name, "mountDie (id=1 lvl=9)");
    EXPECT_EQ(makeMountDieCmd(std::weak_ptr<FightUserVO>())->name, "mountDie");
    const auto load = makeLoadCharacterCmd(self, Char::create(1));
    EXPECT_EQ(load->name, "loadChar (id=1 lvl=9)");
    EXPECT_EQ(load->timeout, 7.0f);
    const auto sync = makePersDataSyncCmd(nullptr, 3, 4);
    EXPECT_EQ(sync->queueNames, std::vector<std::string>{"fpair1"});
    EXPECT_EQ(sync->evtId, 3);
    // Outside a fight the steps keep no name and never run.
    FightModel::instance().setInFight(false);
    const auto idle = makeEscapeCmd(opp);
    EXPECT_TRUE(idle->name.empty());
    EXPECT_EQ(idle->timeout, 0.0f);
    EXPECT_FALSE(idle->canRun());
    EXPECT_EQ(makePersDataSyncCmd(nullptr, 0, 0)->queueNames, std::vector<std::string>{"fight"});
}

TEST_F(FightStepsTest, EscapeWithoutAnimationEndsAtOnceAndReleasesThePlace)
{
    const auto who = fighter(obj({{"id", 3}, {"team", 2}}));
    const auto place = boundPlace(who);
    Heard freed;
    freed.listen(*place, {Evt::FighterFreed});
    const auto cmd = makeEscapeCmd(who);
    run(cmd);
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_FALSE(place->isVisible());
    EXPECT_TRUE(place->free);
    EXPECT_EQ(freed.entries.size(), 1u);
    EXPECT_TRUE(who->isEnterPending());
    EXPECT_EQ(who->getChar(), nullptr);
}

TEST_F(FightStepsTest, EscapeOfTheDeadOrUnplacedEndsAtOnce)
{
    const auto dead = fighter(obj({{"id", 3}, {"team", 2}, {"dead", 1}}));
    boundPlace(dead);
    const auto unplaced = fighter(obj({{"id", 4}, {"team", 2}}));
    for (const auto& who : {dead, unplaced}) {
        const auto cmd = makeEscapeCmd(who);
        run(cmd);
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_TRUE(who->isEnterPending());
    }
    // A fighter gone before the start.
    std::shared_ptr<EscapeCmd> cmd;
    {
        auto gone = FightUserVO::create(event(obj({{"id", 8}}), 49));
        cmd = makeEscapeCmd(gone);
    }
    run(cmd);
    EXPECT_TRUE(cmd->isCompleted());
}

TEST_F(FightStepsTest, LoopStepPlaysTheLoopLabelOrNothing)
{
    const auto who = fighter(obj({{"id", 3}, {"team", 2}}));
    const auto place = boundPlace(who);
    // Without an animation of the label nothing plays.
    place->model->loopLabel = "idle";
    const auto cmd = makeGotoLoopAnimCmd(who, "reserve");
    EXPECT_EQ(cmd->label, "reserve");
    run(cmd);
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_EQ(place->model->loopLabel, "idle");
    // A dead fighter goes back to no loop.
    const auto dead = fighter(obj({{"id", 4}, {"team", 2}, {"dead", 1}}));
    const auto deadCmd = makeGotoLoopAnimCmd(dead, "idle");
    run(deadCmd);
    EXPECT_TRUE(deadCmd->isCompleted());
    // A stunned fighter loops its stun whatever it was given.
    const auto stunned = fighter(obj({{"id", 5}, {"team", 2}, {"effects", list({obj({{"id", 1}, {"type", "stuns"}})})}}));
    ASSERT_TRUE(stunned->isStunned());
    EXPECT_EQ(makeGotoLoopAnimCmd(stunned, "idle")->label, "stun_loop");
}

TEST_F(FightStepsTest, MountDeathEndsByEventOrTimeoutAndDropsTheMount)
{
    AmfLongMap<MountTpl> mounts;
    mounts[4] = MountTpl::fromAmf(obj({{"id", 4}}));
    World::instance().setMountTpls(std::move(mounts));
    for (const bool byTimeout : {false, true}) {
        SCOPED_TRACE(byTimeout);
        const auto rider = fighter(obj({{"id", 6}, {"team", 1}, {"mount", obj({{"id", 4}})}}));
        ASSERT_TRUE(rider->getMountVO());
        const auto place = boundPlace(rider);
        place->expectedAttackerId = 0;
        Heard model;
        model.listen(FightModel::instance(), {Evt::MountDied});
        const auto cmd = makeMountDieCmd(rider);
        run(cmd);
        EXPECT_EQ(place->model->requestedLabel, "mount_die");
        EXPECT_FALSE(cmd->isCompleted());
        if (byTimeout) {
            cmd->update(4.9f);
            EXPECT_FALSE(cmd->isCompleted());
            cmd->update(0.2f);
        } else {
            place->onAnimationFinished("mount_die");
        }
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_FALSE(rider->getMountVO());
        ASSERT_EQ(model.count(Evt::MountDied), 1);
        EXPECT_EQ(getAnyValue<int32_t>(model.entries[0].params, "persId", 0), 6);
        model.unsubscribeAll();
        rider->setChar(nullptr);
    }
}

TEST_F(FightStepsTest, DroppedMountEffectQueuesTheMountDeath)
{
    FightModel& model = FightModel::instance();
    std::vector<std::shared_ptr<FightUserVO>> riders;
    model.requests.mountDie = [&riders](const std::shared_ptr<FightUserVO>& rider) { riders.push_back(rider); };
    const auto rider = fighter(obj({{"id", 6}, {"team", 1}, {"mount", obj({{"id", 4}})}}));
    rider->dropEffects({event(obj({{"id", 99}}), 0)}, false);
    ASSERT_EQ(riders.size(), 1u);
    EXPECT_EQ(riders[0], rider);
}

TEST_F(FightStepsTest, StunEndGivesTheIdleBack)
{
    const auto who = fighter(obj({{"id", 5}, {"team", 2}, {"effects", list({obj({{"id", 1}, {"type", "stuns"}})})}}));
    const auto place = boundPlace(who);
    who->dropEffects({event(obj({{"id", 1}}), 0)}, true);
    EXPECT_FALSE(who->isStunned());
    EXPECT_EQ(place->model->loopLabel, "idle");
    EXPECT_EQ(place->model->requestedLabel, "idle");
}

TEST_F(FightStepsTest, DataSyncKeepsNewerHitPoints)
{
    const auto self = fighter(obj({{"id", 1}, {"team", 1}, {"maxHp", 100}, {"maxMp", 50}}));
    const auto opp = fighter(obj({{"id", 2}, {"team", 2}}));
    pairUp(self, opp);
    self->setHpStamped(80, 5, true, 100.0);
    const auto older = makePersDataSyncCmd(event(obj({{"hp", 10}, {"mp", 20}}), 26), 4, 100);
    run(older);
    EXPECT_TRUE(older->isCompleted());
    EXPECT_EQ(self->getHp(), 80);
    EXPECT_EQ(self->getMp(), 20);
    const auto newer = makePersDataSyncCmd(event(obj({{"hp", 30}, {"mp", 25}}), 26), 1, 101);
    run(newer);
    EXPECT_EQ(self->getHp(), 30);
    EXPECT_EQ(self->getHpPercent(), 30);
}

TEST_F(FightStepsTest, ItemStatusRunsWithOrWithoutAFight)
{
    for (const bool inFight : {true, false}) {
        FightModel::instance().setInFight(inFight);
        Heard heard;
        heard.listen(FightModel::instance(), {Evt::FightActionStateChanged});
        CommandsManager::instance()->addCommand(makeItemStatusDispatchCmd());
        EXPECT_EQ(heard.count(Evt::FightActionStateChanged), 1);
        heard.unsubscribeAll();
    }
}

TEST_F(FightStepsTest, AddAnimationPlaysTheAttackOfTheTemplate)
{
    AmfLongMap<ItemTpl> tpls;
    tpls[30] = ItemTpl::fromAmf(obj({{"id", 30}, {"spellAnim", "attack_2/magicShield#wound_1/fx"}}));
    World::instance().setItemTpls(std::move(tpls));
    const auto who = fighter(obj({{"id", 3}, {"team", 2}}));
    const auto place = boundPlace(who);
    const auto cmd = std::make_shared<AddAnimCmd>("addAnim", event(obj({{"targetId", 3}, {"itemTplId", 30}}), 45));
    run(cmd);
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_EQ(place->model->requestedLabel, "attack_2");
    ASSERT_EQ(place->model->overlayVideos.size(), 1u);
    // Started: no overlay waits any more.
    EXPECT_TRUE(place->model->pendingOverlayLabel.empty());
    // Unknown template or target: nothing, still complete.
    for (const auto& data : {obj({{"targetId", 3}, {"itemTplId", 31}}), obj({{"targetId", 9}, {"itemTplId", 30}})}) {
        const auto none = std::make_shared<AddAnimCmd>("addAnim", event(data, 45));
        run(none);
        EXPECT_TRUE(none->isCompleted());
    }
    EXPECT_EQ(place->model->overlayVideos.size(), 1u);
}

// The figure choice of the character loader as one table.
TEST_F(FightStepsTest, LoaderChoosesTheFigure)
{
    AmfLongMap<BotTpl> bots;
    bots[10] = BotTpl::fromAmf(obj({{"id", 10}, {"fightPreloader", "female"}, {"ghost", true}, {"ghostTint", "#FF0000"},
                                    {"gender", 2}}));
    bots[11] = BotTpl::fromAmf(obj({{"id", 11}, {"fightPreloader", "wolf"}, {"fightSwfMobile", "bots/wolf.tar"},
                                    {"fightSwfScale", 0.005}, {"tint", "#00FF00"}}));
    bots[12] = BotTpl::fromAmf(obj({{"id", 12}, {"fightPreloader", "mount"}, {"fightSwfMobile", "bots/beast.tar"},
                                    {"fightSwfScale", 1.5}}));
    World::instance().setBotTpls(std::move(bots));
    AmfLongMap<MountTpl> mounts;
    mounts[4] = MountTpl::fromAmf(obj({{"id", 4}, {"maleFightSwfMobile", "m/male.tar"}, {"femaleFightSwfMobile", "m/female.tar"}}));
    World::instance().setMountTpls(std::move(mounts));

    using D = LoadCharacterCmd::Dressing;
    struct Row {
        const char* what;
        Amf record;
        D dressing;
        const char* ghost;
        const char* skeleton;
        const char* mountSkeleton;
        int32_t gender;
        float scale;
    };
    const std::vector<Row> rows = {
        {"man", obj({{"gender", 1}}), D::Character, "static/data/arena/ghost_man.tar", "", "", 1, 1.0f},
        {"woman", obj({{"gender", 2}}), D::Character, "static/data/arena/ghost_woman.tar", "", "", 2, 1.0f},
        {"live mount", obj({{"gender", 2}, {"mount", obj({{"id", 4}})}}), D::Character,
         "static/data/arena/ghost_man_mount.tar", "", "m/female.tar", 2, 1.0f},
        {"mount without template", obj({{"gender", 1}, {"mount", obj({{"id", 5}})}}), D::Character,
         "static/data/arena/ghost_man_mount.tar", "", "", 1, 1.0f},
        {"dead mount", obj({{"gender", 1}, {"mount", obj({{"id", 4}, {"dead", 1}})}}), D::Character,
         "static/data/arena/ghost_man.tar", "", "", 1, 1.0f},
        {"bot with a character body", obj({{"botTplId", 10}, {"bot", 1}}), D::Character,
         "static/data/arena/ghost_woman.tar", "", "", 2, 1.0f},
        {"bot skeleton, own preloader", obj({{"botTplId", 11}, {"bot", 1}}), D::Skeleton,
         "static/data/arena/ghost_wolf.tar", "bots/wolf.tar", "", 0, 1.0f},
        {"bot skeleton, mount preloader", obj({{"botTplId", 12}, {"bot", 1}}), D::Skeleton,
         "static/data/arena/ghost_man_mount.tar", "bots/beast.tar", "", 0, 1.5f},
        {"known dragon form", obj({{"gender", 1}, {"dragonform", obj({{"botTplId", 12}})}}), D::Dragonform,
         "static/data/arena/ghost_dragonform.tar", "", "", 1, 1.0f},
        {"unknown dragon form", obj({{"gender", 1}, {"dragonform", obj({{"botTplId", 77}})}}), D::Dragonform,
         "static/data/arena/ghost_dragonform.tar", "", "", 0, 1.0f},
    };
    int32_t id = 20;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Amf record = row.record;
        record["id"] = ++id;
        record["team"] = 2;
        const auto who = fighter(record);
        const auto place = Char::create(2);
        const auto cmd = makeLoadCharacterCmd(who, place);
        run(cmd);
        EXPECT_EQ(cmd->dressing, row.dressing);
        EXPECT_EQ(cmd->ghostPath, row.ghost);
        EXPECT_EQ(cmd->skeletonPath, row.skeleton);
        EXPECT_EQ(cmd->mountSkeleton, row.mountSkeleton);
        if (row.dressing == D::Character) {
            EXPECT_EQ(cmd->gender, row.gender);
        }
        EXPECT_FLOAT_EQ(place->model->getScale(), row.scale);
        EXPECT_EQ(place->persId, id);
        EXPECT_FALSE(place->free);
        EXPECT_EQ(place->model->persId, id);
        // Nothing is cached: the figure waits with (or for) its ghost.
        EXPECT_NE(place->model->mode, 4);
        if (row.what == std::string("bot with a character body")) {
            EXPECT_TRUE(place->model->ghostOutline);
            EXPECT_EQ(place->model->ghostOutlineColor, (cocos2d::ccColor3B{255, 0, 0}));
        }
        if (row.what == std::string("bot skeleton, own preloader")) {
            EXPECT_TRUE(place->model->tinted);
            EXPECT_EQ(place->model->tintColor, (cocos2d::ccColor3B{0, 255, 0}));
        }
    }
}

TEST_F(FightStepsTest, LoaderCompletesOnEnterFreeReadinessOrTimeout)
{
    const auto self = fighter(obj({{"id", 1}, {"team", 1}, {"ready", true}}));
    const auto opp = fighter(obj({{"id", 2}, {"team", 2}}));
    pairUp(self, opp);

    // The player's own fighter, ready: bound at once, standing.
    {
        const auto place = Char::create(1);
        const auto cmd = makeLoadCharacterCmd(self, place);
        run(cmd);
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(self->getChar(), place);
        EXPECT_TRUE(place->entered);
        EXPECT_EQ(place->model->requestedLabel, "idle");
    }
    // The opponent enters: bound when the enter animation ends.
    {
        opp->setEnterPending(true);
        const auto place = Char::create(2);
        Heard shown;
        shown.listen(FightModel::instance(), {Evt::OpponentCharLoaded});
        const auto cmd = makeLoadCharacterCmd(opp, place);
        run(cmd);
        EXPECT_FALSE(cmd->isCompleted());
        EXPECT_EQ(place->model->requestedLabel, "enter");
        EXPECT_EQ(place->model->loopLabel, "idle");
        EXPECT_EQ(opp->getChar(), nullptr);
        place->onAnimationFinished("enter");
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(opp->getChar(), place);
        EXPECT_EQ(shown.count(Evt::OpponentCharLoaded), 1);
        // Loaded again into the same place with the same figure: shown at once.
        const auto again = makeLoadCharacterCmd(opp, place);
        run(again);
        EXPECT_EQ(again->result, 0);
        EXPECT_EQ(place->model->mode, 4);
    }
    // Freed meanwhile: complete, unbound.
    {
        const auto other = fighter(obj({{"id", 3}, {"team", 2}}));
        other->setEnterPending(true);
        const auto place = Char::create(2);
        const auto cmd = makeLoadCharacterCmd(other, place);
        run(cmd);
        EXPECT_FALSE(cmd->isCompleted());
        place->release(false, false);
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(other->getChar(), nullptr);
    }
    // Never standing: the time-out ends it without binding.
    {
        const auto other = fighter(obj({{"id", 4}, {"team", 2}}));
        other->setEnterPending(true);
        const auto place = Char::create(2);
        const auto cmd = makeLoadCharacterCmd(other, place);
        run(cmd);
        cmd->update(6.9f);
        EXPECT_FALSE(cmd->isCompleted());
        cmd->update(0.2f);
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(other->getChar(), nullptr);
    }
    // A dead fighter rests and its death counts as shown.
    {
        const auto dead = fighter(obj({{"id", 5}, {"team", 2}, {"dead", 1}}));
        const auto place = Char::create(2);
        run(makeLoadCharacterCmd(dead, place));
        EXPECT_EQ(place->model->loopLabel, "body_rest");
        EXPECT_TRUE(dead->isDeathShown());
    }
    // A fighter gone before the start.
    std::shared_ptr<LoadCharacterCmd> gone;
    {
        auto lost = FightUserVO::create(event(obj({{"id", 9}}), 49));
        gone = makeLoadCharacterCmd(lost, Char::create(1));
    }
    run(gone);
    EXPECT_TRUE(gone->isCompleted());
}

TEST_F(FightStepsTest, ArenaLoadingEndsOnTheArenaOrItsTimeout)
{
    AmfLongMap<Area> areas;
    areas[5] = Area::fromAmf(obj({{"id", 5}, {"arenaAndroid", "static/data/arena/backgrounds/missing.tar"}}));
    areas[6] = Area::fromAmf(obj({{"id", 6}}));
    World::instance().setAreas(std::move(areas));
    FightModel& model = FightModel::instance();
    const auto arena = Arena::create(cocos2d::CCNode::create(), cocos2d::CCNode::create());

    // No background: built at once.
    model.areaId = 6;
    const auto plain = makeLoadArenaCmd(false, arena);
    EXPECT_EQ(plain->name, "loadArena");
    EXPECT_EQ(plain->queueNames, std::vector<std::string>{"fpair1"});
    EXPECT_FALSE(plain->isSync());
    run(plain);
    EXPECT_TRUE(plain->isCompleted());
    EXPECT_EQ(arena->arenaId, 6);

    // The arena area wins; the package is read and its failure still ends the step.
    model.arenaAreaId = 5;
    const auto fetched = makeLoadArenaCmd(true, arena);
    run(fetched);
    EXPECT_FALSE(fetched->isCompleted());
    EXPECT_EQ(arena->arenaId, 5);
    EXPECT_EQ(arena->arenaPackagePath, "static/data/arena/backgrounds/missing.tar");
    EventParams failed;
    failed["url"] = std::string("static/data/arena/backgrounds/missing.tar");
    failed["success"] = false;
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, failed);
    EXPECT_TRUE(fetched->isCompleted());
    EXPECT_EQ(arena->arenaId, 5);

    // An arena that never answers: the time-out frees "fpair1".
    const auto stuck = makeLoadArenaCmd(false, arena);
    run(stuck);
    EXPECT_FALSE(stuck->isCompleted());
    stuck->update(9.9f);
    EXPECT_FALSE(stuck->isCompleted());
    stuck->update(0.2f);
    EXPECT_TRUE(stuck->isCompleted());
    arena->clear();

    // Outside a fight the step never runs.
    model.setInFight(false);
    const auto idle = makeLoadArenaCmd(false, arena);
    EXPECT_TRUE(idle->name.empty());
    EXPECT_FALSE(idle->canRun());
    EXPECT_FALSE(idle->arena);
    World::instance().setAreas({});
}

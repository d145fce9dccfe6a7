#include "fight/CastSpellCmd.h"

#include "FightRequestFixture.h"

namespace castspellcmd_test {

using namespace fighttest;
using Codes = std::vector<int32_t>;

class CastSpellCmdTest : public FightRequestFixture {};

TEST_F(CastSpellCmdTest, ResolvesTheTemplateBySourceType)
{
    struct Case {
        const char* what;
        int32_t srcType;
        core::Amf srcId;
        int32_t tpl;
    };
    const Case cases[] = {
        {"book: the template id", kBook, core::Amf(kSpell), kSpell},
        {"the dragon form's spell", kBook, core::Amf("77"), kDragonSpell},
        {"personal: by key", kPersonal, core::Amf("fire"), kSpell},
        {"personal: unknown key", kPersonal, core::Amf("ice"), 0},
        {"bag key", kBelt, core::Amf("abc"), kPotion},
        {"a signed number", kBelt, core::Amf("-12"), -12},
        {"a plus sign", kBelt2, core::Amf("+7"), 7},
        {"digits then letters: a bag key", kBelt, core::Amf("12ab"), 0},
        {"too large for 32 bits: a bag key", kBelt, core::Amf("99999999999"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cmd = c.srcId.isString() ? makeCastSpellCmd(c.srcType, c.srcId.str(), 2)
                                      : makeCastSpellCmd(c.srcType, c.srcId.toInt(), 2);
        EXPECT_EQ(cmd->getSpellTplId(), c.tpl);
        EXPECT_EQ(cmd->getRequest()["srcId"].isString(), c.srcId.isString());
        EXPECT_EQ(cmd->name, "castSpell");
    }
    // Outside a fight nothing is resolved or marked, and nothing is sent.
    FightModel::instance().setInFight(false);
    FightModel::instance().setPendingCastSpellId(0);
    auto outside = makeCastSpellCmd(kBook, kSpell, 2);
    EXPECT_EQ(outside->getSpellTplId(), 0);
    EXPECT_EQ(FightModel::instance().getPendingCastSpellId(), 0);
    CommandsManager::instance()->enqueueAsync(outside, {"foremost"});
    EXPECT_TRUE(client->sent.empty());
    CommandsManager::instance()->step(0.1f);
    EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
}

TEST_F(CastSpellCmdTest, MarksThePendingCastAndUndoesItOnFailure)
{
    FightModel& model = FightModel::instance();
    struct Case {
        const char* what;
        int32_t tpl;
        int32_t target;
        int32_t pending;
    };
    const Case cases[] = {
        {"another fighter", kSpell, 2, kSpell},
        {"the player's own fighter", kSpell, 1, 0},
        {"an unknown fighter", kSpell, 99, 55},
        {"an unknown template", 999, 2, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.setPendingCastSpellId(55);
        modelEvents.codes.clear();
        auto cmd = makeCastSpellCmd(kBook, c.tpl, c.target);
        EXPECT_EQ(model.getPendingCastSpellId(), c.pending);
        EXPECT_EQ(self->getActive(), 1);
        // Sent either way; the server refuses it.
        CommandsManager::instance()->enqueueAsync(cmd, {"foremost"});
        ASSERT_EQ(client->sent.size(), 1u);
        deliver(reply(cmd->getSeq(), {{"status", false}}));
        const bool marked = c.pending != 55;
        EXPECT_EQ(model.getPendingCastSpellId(), marked ? 0 : 55);
        EXPECT_EQ(modelEvents.codes, (Codes{37, 52}));
        client->sent.clear();
    }
}

TEST_F(CastSpellCmdTest, ATurnEndingSpellEndsTheTurnAtOnceAndGivesItBackWhenRefused)
{
    FightModel& model = FightModel::instance();
    for (bool bySendPath : {false, true}) {
        SCOPED_TRACE(bySendPath ? "refused by the send path" : "refused by the server");
        self->setActive(1);
        modelEvents.codes.clear();
        model.setPendingCastSpellId(0);
        auto cmd = makeCastSpellCmd(kBook, kTurnEnder, 2);
        EXPECT_EQ(self->getActive(), 0);
        EXPECT_EQ(modelEvents.codes, (Codes{52}));
        if (bySendPath)
            VeskuServer::instance().entryRecord = core::Amf();
        CommandsManager::instance()->enqueueAsync(cmd, {"foremost"});
        if (!bySendPath) {
            EXPECT_EQ(self->getActive(), 0);
            deliver(reply(cmd->getSeq(), {{"status", false}, {"error", "not now"}}));
        }
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(self->getActive(), 1);
        EXPECT_EQ(model.getPendingCastSpellId(), 0);
        EXPECT_EQ(modelEvents.codes, (Codes{52, 37, 52}));
        EXPECT_TRUE(CommandsManager::instance()->getWaiting().empty());
    }
}

TEST_F(CastSpellCmdTest, TheReplyCountsTheUseAndAppliesRoundBeltCountAndCooldowns)
{
    FightModel& model = FightModel::instance();
    auto cmd = makeCastSpellCmd(kBelt, "abc", 2);
    CommandsManager::instance()->enqueueAsync(cmd, {"foremost"});
    EXPECT_EQ(model.getPendingCastSpellId(), kPotion);
    deliver(reply(41, {{"status", true}, {"round", 6}, {"cnt", -1}}));
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_EQ(self->getActiveBeltSrcType(), kBelt);
    EXPECT_EQ(self->getSpellUsedCount(kPotion), 1);
    EXPECT_EQ(self->getRound(), 6);
    // Group 5 is kept: round 6 + 3; group 6 has no entry and gets none.
    EXPECT_EQ(model.spellGroupStates.at(5).cooldown, 9);
    EXPECT_EQ(model.spellGroupStates.count(6), 0u);
    const ItemData* potion = World::instance().getUser().getBag().findItem("abc");
    ASSERT_TRUE(potion);
    EXPECT_EQ(CpyItemsCL::countAt(*potion, "belt"), 4);
    EXPECT_EQ(CpyItemsCL::countAt(*potion, "bag"), 2);
    // A second reply of the seq changes nothing.
    deliver(reply(41, {{"status", true}, {"round", 8}, {"cnt", -1}}));
    EXPECT_EQ(self->getRound(), 6);
    EXPECT_EQ(self->getSpellUsedCount(kPotion), 1);

    // A book spell answered without "round" and "cnt": the use is counted,
    // the cooldown follows the fighter's round, nothing else moves.
    model.spellGroupStates[5].cooldown = 2;
    auto book = makeCastSpellCmd(kBook, kSpell, 2);
    CommandsManager::instance()->enqueueAsync(book, {"foremost"});
    deliver(reply(42, {{"status", true}}));
    EXPECT_EQ(self->getSpellUsedCount(kSpell), 1);
    EXPECT_EQ(self->getRound(), 6);
    EXPECT_EQ(self->getActiveBeltSrcType(), kBelt);
    EXPECT_EQ(model.spellGroupStates.at(5).cooldown, 8);
    EXPECT_EQ(CpyItemsCL::countAt(*World::instance().getUser().getBag().findItem("abc"), "belt"), 4);
}

TEST_F(CastSpellCmdTest, TheModelsCastsPassTheWaitingRequests)
{
    // A request of the fight controls waits in "foremost" behind a running
    // one; the cast the model asks for goes before it.
    auto running = makeCastSpellCmd(kBook, kSpell, 2);
    auto waiting = makeCastSpellCmd(kBook, kSpell, 2);
    CommandsManager::instance()->enqueueAsync(running, {"foremost"});
    CommandsManager::instance()->enqueueAsync(waiting, {"foremost"});
    FightModel::instance().requests.castSpell(kPersonal, core::Amf("fire"), 2);
    deliver(reply(41, {{"status", true}}));
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(client->sent[1]["srcId"].toString(), "fire");
    EXPECT_TRUE(client->sent[1]["srcId"].isString());
    EXPECT_FALSE(waiting->isStarted());
}

} // namespace castspellcmd_test

#include "FightModelFixture.h"

#include "fight/model/FightMountVO.h"

namespace fightmodeltest {

TEST_F(FightModelTest, TheFighterListKeepsItsTeamCounters)
{
    FightModel& model = FightModel::instance();
    FightUsers& users = model.users;
    Heard heard;
    heard.listen(model, {Evt::FighterAdded, Evt::FighterRemoved, Evt::TeamLossesChanged});

    // A repeated id keeps the later element, counted once; a dead fighter
    // counts among the dead of its team. An object list is read by its
    // integer member names only.
    users.setList(obj({{"0", obj({{"id", 1}, {"team", 1}})},
                       {"1", obj({{"id", 2}, {"team", 2}, {"dead", 1}})},
                       {"2", obj({{"id", 1}, {"team", 2}, {"nick", "later"}})},
                       {"x", obj({{"id", 3}, {"team", 1}})}}));
    EXPECT_EQ(users.fighters.size(), 2u);
    EXPECT_EQ(users.find(1)->nick, "later");
    EXPECT_EQ(users.teamCount(1), 0);
    EXPECT_EQ(users.teamCount(2), 2);
    EXPECT_EQ(users.deadCount(2), 1);
    EXPECT_EQ(heard.codes(), (std::vector<Evt>{Evt::FighterAdded, Evt::FighterAdded, Evt::FighterRemoved,
                                                Evt::FighterAdded}));

    // Adding a listed id replaces the fighter: its Evt 58, then Evt 64.
    heard.entries.clear();
    auto replacement = FightUserVO::create(event(obj({{"id", 2}, {"team", 1}}), 49));
    users.add(replacement);
    EXPECT_EQ(heard.codes(), (std::vector<Evt>{Evt::FighterRemoved, Evt::FighterAdded}));
    EXPECT_EQ(users.teamCount(1), 1);
    EXPECT_EQ(users.teamCount(2), 1);
    EXPECT_EQ(users.deadCount(2), 0);

    // Dying and coming back: each change counts and announces Evt 59.
    heard.entries.clear();
    replacement->setDead(1);
    EXPECT_EQ(users.deadCount(1), 1);
    replacement->setDead(1);
    replacement->setDead(0);
    EXPECT_EQ(users.deadCount(1), 0);
    EXPECT_EQ(heard.count(Evt::TeamLossesChanged), 2);

    // An update names its fighter by "id" (missing: 0), creating it when
    // unknown; a fighter moving to the other team is counted there.
    auto created = users.update(event(obj({{"team", 1}}), 34));
    EXPECT_EQ(created, users.find(0));
    users.update(event(obj({{"id", 1}, {"team", 1}}), 40));
    EXPECT_EQ(users.teamCount(1), 3);
    EXPECT_EQ(users.teamCount(2), 0);

    // Removal uncounts; an unknown id changes nothing.
    users.remove(0);
    users.remove(77);
    EXPECT_EQ(users.teamCount(1), 2);
    EXPECT_FALSE(users.find(0));
}

TEST_F(FightModelTest, APersListChangeAnnouncesAFullChange)
{
    FightUsers& users = FightModel::instance().users;
    auto fighter = users.update(event(obj({{"id", 4}, {"team", 1}}), 49));
    Heard heard;
    heard.listen(*fighter, {Evt::FighterChanged});
    users.update(event(obj({{"id", 4}, {"level", 3}}), 47));
    ASSERT_EQ(heard.entries.size(), 2u);
    EXPECT_TRUE(heard.entries[0].params.empty());
    EXPECT_TRUE(getAnyValue<bool>(heard.entries[1].params, "fullChange", false));
    EXPECT_EQ(fighter->level, 3);
}

TEST_F(FightModelTest, TheDeadEventIsReadNeutrally)
{
    FightModel& model = FightModel::instance();
    auto fighter = model.users.update(event(obj({{"id", 4}, {"team", 1}}), 49));
    Heard heard;
    heard.listen(model, {Evt::TeamLossesChanged});
    // A stranger's event or a mistyped id still announces Evt 59 and
    // changes no counter.
    fighter->dispatchEvent(Evt::FighterDeadChanged, EventParams{{"persId", std::string("4")}});
    fighter->dispatchEvent(Evt::FighterDeadChanged, EventParams());
    fighter->dispatchEvent(Evt::FighterDeadChanged, EventParams{{"persId", int32_t(99)}});
    EXPECT_EQ(heard.count(Evt::TeamLossesChanged), 3);
    EXPECT_EQ(model.users.deadCount(1), 0);
    EXPECT_EQ(model.users.teamCount(1), 1);
}

TEST_F(FightModelTest, TakingAWaitingOpponent)
{
    FightModel& model = FightModel::instance();
    auto fighter = model.users.update(event(obj({{"id", 1}, {"team", 1}}), 49));
    Heard heard;
    heard.listen(model, {Evt::WaitingOpponentTaken});
    fighter->waitingOpponents[2] = event(obj({{"id", 2}, {"team", 2}, {"persId", 2}}), 29);
    fighter->takeWaitingOpponent(3);
    EXPECT_FALSE(fighter->opp);
    EXPECT_TRUE(heard.entries.empty());
    fighter->takeWaitingOpponent(2);
    ASSERT_TRUE(fighter->opp);
    EXPECT_EQ(fighter->opp->id, 2);
    EXPECT_TRUE(fighter->opp->pairFlag);
    EXPECT_TRUE(fighter->waitingOpponents.empty());
    ASSERT_EQ(heard.entries.size(), 1u);
    const Amf* amf = findAnyValue<Amf>(heard.entries[0].params, "amf");
    ASSERT_TRUE(amf);
    EXPECT_EQ((*amf)["persId"].toInt(), 2);
    // Cutting the link cuts both sides.
    auto partner = fighter->opp;
    partner->opp = fighter;
    fighter->dropOpponentLink();
    EXPECT_FALSE(fighter->opp);
    EXPECT_FALSE(partner->opp);
}

TEST_F(FightModelTest, FighterRecordStampsStateAndPercents)
{
    FightModel& model = FightModel::instance();
    model.selfId = 1;
    auto self = model.users.update(event(obj({{"id", 1}, {"team", 1}, {"hp", 50}, {"maxHp", 100}}), 145, 10.0, 3));
    EXPECT_EQ(self->hpPercent, 50);
    // Older (time, then position) is ignored; equal is applied.
    self->parse(event(obj({{"hp", 10}}), 40, 9.0, 9));
    self->parse(event(obj({{"hp", 11}}), 40, 10.0, 2));
    EXPECT_EQ(self->hp, 50);
    self->parse(event(obj({{"hp", 12}}), 40, 10.0, 3));
    EXPECT_EQ(self->hp, 12);
    // A living tracked fighter with little left shows 1 %; a maximum of 0
    // leaves the percentage; huge values do not overflow.
    self->parse(event(obj({{"hp", 1}, {"maxHp", 1000}}), 40, 11.0, 0));
    EXPECT_EQ(self->hpPercent, 1);
    self->parse(event(obj({{"maxHp", 0}}), 40, 12.0, 0));
    EXPECT_EQ(self->hpPercent, 1);
    self->parse(event(obj({{"hp", 2000000000}, {"maxHp", 2100000000}}), 40, 13.0, 0));
    EXPECT_EQ(self->hpPercent, 95);
    // "state" bits; an untracked fighter keeps them.
    auto other = model.users.update(event(obj({{"id", 5}, {"team", 2}, {"state", 8100}}), 49));
    EXPECT_EQ(other->hpPercent, 36);
    EXPECT_EQ(other->mpPercent, 63);
    Heard heard;
    heard.listen(*other, {Evt::FighterChanged, Evt::FighterDeadChanged});
    other->parse(event(obj({{"state", 0}}), 40));
    EXPECT_NE(other->dead, 0);
    EXPECT_EQ(heard.codes(), (std::vector<Evt>{Evt::FighterChanged, Evt::FighterDeadChanged, Evt::FighterChanged}));
    EXPECT_EQ(model.users.deadCount(2), 1);
}


TEST_F(FightModelTest, FighterRecordMounts)
{
    FightModel& model = FightModel::instance();
    model.selfId = 1;
    auto rider = model.users.update(event(obj({{"id", 3}, {"team", 2}, {"mount", obj({{"id", 9}, {"weapon", true}})}}), 49));
    ASSERT_TRUE(rider->mountVO);
    EXPECT_TRUE(rider->mountVO->mountWeapon);
    EXPECT_FALSE(rider->mountVO->mountTpl); // no such template
    EXPECT_TRUE(rider->hasLivingMount(0));
    EXPECT_FALSE(rider->hasLivingMount(4));
    EXPECT_TRUE(rider->hasMountWeapon());
    // The mount is not a listed fighter.
    EXPECT_EQ(model.users.fighters.size(), 1u);
    // Without "mount", full data or an "oppNew" drop it; other events keep it.
    rider->parse(event(obj({{"level", 2}}), 40));
    EXPECT_TRUE(rider->mountVO);
    rider->parse(event(obj({{"level", 2}}), 29));
    EXPECT_FALSE(rider->mountVO);

    // The player's own rider only passes its gender on.
    auto self = model.users.update(event(obj({{"id", 1}, {"team", 1}, {"mount", obj({{"weapon", false}})}}), 145));
    const auto mount = self->mountVO;
    ASSERT_TRUE(mount);
    self->parse(event(obj({{"gender", 2}, {"mount", obj({{"weapon", true}})}}), 40));
    EXPECT_EQ(self->mountVO, mount);
    EXPECT_EQ(mount->gender, 2);
    EXPECT_FALSE(mount->mountWeapon);
    // Dying drops a living mount.
    self->setDead(1);
    EXPECT_FALSE(self->mountVO);
    EXPECT_EQ(self->hp, 0);
}

} // namespace fightmodeltest

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "protocol/ClanEvents.h"
#include "protocol/DiceEvents.h"
#include "protocol/DragonEvents.h"
#include "protocol/GroupEvents.h"
#include "protocol/ShipEvents.h"
#include "protocol/TrackingEvents.h"
#include "protocol/TradeEvents.h"
#include "protocol/WorldEvents.h"

namespace eventPayloadsTest {
using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
} // namespace eventPayloadsTest

TEST(DragonStatueEvents, ReadTheirRecords)
{
    using namespace eventPayloadsTest;
    DragonInfo dragon(object({{"nick", "Огонь"}}));
    EXPECT_EQ(*dragon.dragon().nick(), "Огонь");
    EXPECT_EQ(dragon.dragon().amfRecord().entryCount(), 1u);
    EXPECT_FALSE(dragon.dragon().botTplId());

    // setDragon with the event's own record changes nothing; another record
    // replaces every field.
    dragon.setDragon(dragon.dragon());
    EXPECT_EQ(*dragon.dragon().nick(), "Огонь");
    dragon.setDragon(readDragonData(object({{"trend", i(2)}})));
    EXPECT_FALSE(dragon.dragon().nick());
    EXPECT_EQ(*dragon.dragon().trend(), 2);

    RecipeUpdated recipe(object({{"id", i(4)}, {"process", null()}, {"cooldown", 2.5}}));
    EXPECT_EQ(recipe.code, 161);
    EXPECT_EQ(recipe.id(), 4);
    EXPECT_FALSE(recipe.process());
    EXPECT_EQ(*recipe.cooldown(), 2.5);

    HealRequested heal(object({{"healer", object({{"nick", "doc"}})}, {"injuries", array({i(3), i(4)})},
                               {"cost", "15"}, {"expireTime", i(99)}}));
    EXPECT_EQ(heal.healer().nick(), "doc");
    EXPECT_EQ(heal.injuries().at(1), 4);
    EXPECT_EQ(heal.cost(), 15);
    EXPECT_EQ(heal.expireTime(), 99.0);

    EXPECT_FALSE(StatuesInfo(object({})).has<StatuesInfo::Field::statues>());
    EXPECT_FALSE(StatuesInfo(object({{"statues", null()}})).has<0>());
    StatuesInfo empty(object({{"statues", array({})}}));
    EXPECT_TRUE(empty.has<0>());
    EXPECT_TRUE(empty.statues().empty());

    core::Amf statue = object({{"createTime", i(5)}, {"viewId", 12.9}, {"chatData", object({{"nick", "hero"}})}});
    StatuesInfo two(object({{"statues", array({array({statue}), array({statue, statue})})}}));
    ASSERT_EQ(two.statues().size(), 2u);
    EXPECT_EQ(two.statues().at(1).size(), 2u);
    EXPECT_EQ(two.statues().at(1).at(1).viewId(), 12);
    EXPECT_EQ(two.statues().at(0).at(0).chatData().nick(), "hero");

    core::Amf named = core::Amf::makeArray();
    named["12"] = array({statue});
    named["x"] = array({statue});
    StatuesInfo byName(object({{"statues", named}}));
    ASSERT_EQ(byName.statues().size(), 1u);
    EXPECT_EQ(byName.statues().begin()->first, 12);

    core::Amf notTable = core::Amf::makeArray();
    notTable["3"] = "text";
    StatuesInfo odd(object({{"statues", notTable}}));
    EXPECT_TRUE(odd.statues().at(3).empty());

    StatueUpdated updated(object({{"data", array({statue})}}));
    EXPECT_EQ(updated.statues().at(0).createTime(), 5.0);
    EXPECT_EQ(updated.data["data"].denseCount(), 1u);
}

TEST(GroupEvents, ReadTheirRecords)
{
    using namespace eventPayloadsTest;
    MentorsMemberInfo wrongKey(object({{"leader", true}, {"nick", "m"}, {"m_level", i(7)}, {"m_gag", object({{"period", i(60)}})}}));
    EXPECT_FALSE(wrongKey.leader());
    EXPECT_FALSE(wrongKey.has<MentorsMemberInfo::Field::leader>());
    EXPECT_EQ(wrongKey.level(), 7);
    EXPECT_EQ(wrongKey.nick(), "m");
    EXPECT_EQ(wrongKey.gag().period(), 60);

    PartyRequestEvent party(object({{"id", i(31)}, {"members", array({object({{"nick", "a"}}), object({{"nick", "b"}})})},
                                    {"level", i(3)}}));
    EXPECT_EQ(party.id(), "31");
    ASSERT_EQ(party.members().size(), 2u);
    EXPECT_EQ(party.members().at(1).nick(), "b");

    MentorsRequest mentors(object({{"expireTime", 5.5}, {"members", array({object({})})}}));
    EXPECT_EQ(mentors.get<MentorsRequest::Field::expireTime>(), 5.5);
    EXPECT_EQ(MentorsRequest::Field::expireTime, 2);
    EXPECT_EQ(MentorsRequest::Field::members, 3);

    MentorsTicketClosed closed(object({{"id", "15"}}));
    EXPECT_EQ(closed.id(), 15);
    EXPECT_EQ(closed.code, 107);
    EXPECT_EQ(MentorsLeaderChanged(object({{"nick", "boss"}})).nick(), "boss");
}

TEST(ClanEvents, ReadOptionalStateAndNestedRecords)
{
    using namespace eventPayloadsTest;
    ClanInfoEvent limitsEmpty(object({{"limits", object({})}, {"houses", array({})}}));
    ASSERT_TRUE(limitsEmpty.limits());
    EXPECT_FALSE(limitsEmpty.limits()->has<Limits::Field::money>());
    ASSERT_TRUE(limitsEmpty.houses());
    EXPECT_TRUE(limitsEmpty.houses()->empty());
    EXPECT_FALSE(limitsEmpty.money());

    ClanInfoEvent full(object({{"limits", null()},
                               {"money", object({{"1", i(10)}, {"2", i(20)}})},
                               {"alliance", array({object({{"id", i(4)}, {"inWar", object({{"title", "foe"}})}})})},
                               {"moneyExchange", object({{"amount", i(6)}})},
                               {"declaredWar", false}}));
    EXPECT_FALSE(full.limits());
    EXPECT_EQ(full.money()->getAmount2(), 20);
    EXPECT_EQ(full.alliance()->at(0).inWar().title(), "foe");
    EXPECT_EQ(full.moneyExchange()->amount(), 6);
    EXPECT_EQ(*full.declaredWar(), false);

    ClanMemberUpdatedEvent noVote(object({{"nick", "n"}, {"clanId", i(3)}}));
    EXPECT_FALSE(noVote.vote());
    EXPECT_FALSE(noVote.areaId());
    ClanMemberUpdatedEvent vote(object({{"vote", object({{"nick", "v"}})}}));
    ASSERT_TRUE(vote.vote());
    EXPECT_EQ(vote.vote()->nick(), "v");
    EXPECT_EQ(vote.vote()->id(), 0);
    EXPECT_EQ(vote.vote()->level(), 0);

    ClanRoleInfoEvent role(object({{"permissions", object({{"kick", true}, {"invite", false}})}}));
    EXPECT_EQ(role.permissions().size(), 2u);
    EXPECT_TRUE(role.permissions().at("kick"));
    EXPECT_FALSE(role.permissions().at("invite"));

    ClanAllianceRequestDeclinedEvent declined(object({{"from", object({{"title", "A"}})}, {"to", object({{"emblemId", i(2)}})}}));
    EXPECT_EQ(declined.code, 133);
    EXPECT_EQ(declined.from().title(), "A");
    EXPECT_EQ(declined.to().emblemId(), 2);
    EXPECT_FALSE(ClanDissolveEvent(object({})).has<0>());
}

TEST(TradeEvents, ReadBothSides)
{
    using namespace eventPayloadsTest;
    TradeInfoEvent noOpp(object({{"ready", true}, {"money", i(40)}}));
    EXPECT_TRUE(noOpp.ready());
    EXPECT_FALSE(noOpp.confirm());
    EXPECT_FALSE(noOpp.has<TradeInfoEvent::Field::opp>());
    EXPECT_EQ(noOpp.opp().user().nick(), "");

    TradeInfoEvent oppNoUser(object({{"opp", object({{"money", i(5)}, {"confirm", true}})}}));
    ASSERT_TRUE(oppNoUser.has<4>());
    EXPECT_FALSE(oppNoUser.opp().has<Opp::Field::user>());
    EXPECT_EQ(oppNoUser.opp().money(), 5);
    EXPECT_TRUE(oppNoUser.opp().confirm());

    TradeInfoEvent withUser(object({{"opp", object({{"user", object({{"nick", "p"}, {"items", object({{"a1", object({{"itemTplId", i(3)}})}})}})}})}}));
    EXPECT_EQ(withUser.opp().user().nick(), "p");
    EXPECT_EQ(withUser.opp().user().getItems().at("a1").getItemTplId(), 3);

    TradeOppItemInfoEvent item(object({{"id", "i9"}, {"itemTplId", i(77)}}));
    EXPECT_EQ(item.item().getId(), "i9");
    ItemData other;
    other.setItemTplId(5);
    item.setItem(item.item());
    EXPECT_EQ(item.item().getItemTplId(), 77);
    item.setItem(other);
    EXPECT_EQ(item.item().getItemTplId(), 5);
    EXPECT_EQ(item.item().getId(), "");

    EXPECT_EQ(TradeOppMoneyEvent(object({{"amount", "12"}})).amount(), 12);
    EXPECT_EQ(TradeOppNoteEvent(object({{"text", "hi"}})).text(), "hi");
    EXPECT_EQ(TradeCloseEvent(object({})).code, 173);
}

TEST(TrackingFarmModerationEvents, ReadTheirRecords)
{
    using namespace eventPayloadsTest;
    FarmPointUpdatedEvent byText(object({{"id", "42"}, {"state", i(3)}, {"quantity", i(8)}}));
    EXPECT_EQ(byText.id(), 42);
    EXPECT_EQ(byText.farmPoint().state(), 3);
    EXPECT_EQ(*byText.farmPoint().quantity(), 8);
    AreaFarmPointUpdatedEvent noId(object({{"seedId", i(6)}}));
    EXPECT_EQ(noId.id(), 0);
    EXPECT_EQ(noId.farmPoint().seedId(), 6);
    EXPECT_EQ(noId.code, 178);
    noId.setFarmPoint(noId.farmPoint());
    EXPECT_EQ(noId.farmPoint().seedId(), 6);

    core::Amf points = core::Amf::makeArray();
    points["11"] = object({{"seedCnt", i(2)}});
    points["3"] = object({{"seedCnt", i(1)}});
    AreaFarmPointsInfoEvent area(object({{"farmPoints", points}}));
    ASSERT_EQ(area.farmPoints().size(), 2u);
    EXPECT_EQ(area.farmPoints().begin()->first, 3);
    EXPECT_EQ(area.farmPoints().rbegin()->second.seedCnt(), 2);

    PunishmentInfoEvent none(object({}));
    EXPECT_FALSE(none.has<0>());
    EXPECT_TRUE(none.punishments().empty());
    PunishmentInfoEvent listed(object({{"punishments", array({object({{"type", i(2)}, {"buyout", i(100)}})})}}));
    EXPECT_EQ(listed.punishments().at(0).buyout(), 100);
    EXPECT_EQ(listed.punishments().at(0).reason(), "");

    GagSetEvent gag(object({{"reason", "спам"}, {"seq", i(3)}}));
    EXPECT_EQ(gag.code, 140);
    EXPECT_EQ(gag.reason(), "спам");
    EXPECT_EQ(gag.period(), 0);
    EXPECT_EQ(gag.author(), "");
    EXPECT_EQ(gag.gagTime(), 0.0);
    EXPECT_EQ(gag.seq, 3);
    GagUnsetEvent unset(object({{"author", "mod"}}));
    EXPECT_EQ(unset.author(), "mod");

    UserTrackingUpdatedEvent tracking(object({{"target", object({{"nick", "t"}})}, {"online", true}}));
    EXPECT_EQ(tracking.tracking().target().nick(), "t");
    EXPECT_TRUE(tracking.tracking().online());
    UserTracking other = readUserTracking(object({{"areaId", i(9)}}));
    tracking.setTracking(tracking.tracking());
    EXPECT_TRUE(tracking.tracking().online());
    tracking.setTracking(other);
    EXPECT_FALSE(tracking.tracking().online());
    EXPECT_EQ(tracking.tracking().areaId(), 9);

    NotificationEvent note(object({{"notificationId", i(5)}, {"description", "d"}}));
    EXPECT_EQ(note.notificationId(), 5);
}

TEST(WorldEvents, ReadCalendarWorldEventsActionsAndDialogs)
{
    using namespace eventPayloadsTest;
    core::Amf events = core::Amf::makeArray();
    events["17"] = object({{"id", i(17)}, {"active", true}});
    events["5"] = object({{"id", i(5)}, {"attrs", object({{"kills", i(3)}})}});
    events["abc"] = object({{"id", i(1)}});
    EventsInfoEvent info(object({{"events", events}}));
    ASSERT_EQ(info.worldEvents().size(), 2u);
    EXPECT_EQ(info.worldEvents().at(5).attrs()->at("kills"), 3);
    EXPECT_TRUE(*info.worldEvents().at(17).active());

    EventUpdatedEvent updated(object({{"id", i(4)}, {"finishTime", i(60)}, {"attrs", i(7)}}));
    EXPECT_EQ(updated.eventInfo().id(), 4);
    EXPECT_FALSE(updated.eventInfo().active());
    EXPECT_EQ(*updated.eventInfo().finishTime(), 60.0);
    ASSERT_TRUE(updated.eventInfo().attrs());
    EXPECT_TRUE(updated.eventInfo().attrs()->empty());

    EXPECT_FALSE(UserActionEvent(object({})).has<0>());
    EXPECT_FALSE(UserActionEvent(object({})).action().getActive());
    UserActionEvent action(object({{"action", object({{"title", "рыбалка"}, {"finishTime", i(30)}})}}));
    EXPECT_TRUE(action.action().getActive());
    EXPECT_EQ(action.action().getFinishTime(), 30.0);

    CalendarDiffEvent diff(object({{"calendarOut", array({i(4)})}}));
    EXPECT_FALSE(diff.has<CalendarDiffEvent::Field::calendarIn>());
    EXPECT_TRUE(diff.has<CalendarDiffEvent::Field::calendarOut>());
    CalendarDiffEvent in(object({{"calendarIn", array({object({{"next", i(8)}, {"areas", null()}})})}}));
    EXPECT_EQ(in.calendarIn().at(0).next(), 8);
    EXPECT_TRUE(in.calendarIn().at(0).areas().empty());

    ActionDialogEvent dialog(object({{"title", "?"}, {"token", "tk"}, {"confirmationId", i(6)},
                                     {"params", object({{"yes", true}})}}));
    EXPECT_EQ(dialog.dialog().token(), "tk");
    EXPECT_EQ(dialog.dialog().confirmationId(), 6);
    EXPECT_TRUE(dialog.dialog().params().at("yes"));
    ActionDialogData other = readActionDialogData(object({{"clientData", "c"}}));
    dialog.setDialog(dialog.dialog());
    EXPECT_EQ(dialog.dialog().token(), "tk");
    dialog.setDialog(other);
    EXPECT_EQ(dialog.dialog().token(), "");
    EXPECT_EQ(dialog.dialog().clientData(), "c");

    SocEvent soc(object({{"action", "like"}, {"objectId", i(3)}}));
    EXPECT_EQ(soc.objectId(), "3");
    BonusInfoEvent bonus(object({{"type", "daily"}, {"noMoney", "1"}}));
    EXPECT_TRUE(bonus.noMoney());
}

TEST(ShipDiceAchievementEvents, ReadTheirRecords)
{
    using namespace eventPayloadsTest;
    EXPECT_FALSE(ShipsDetected(object({})).has<0>());
    ShipsDetected empty(object({{"ships", array({})}}));
    EXPECT_TRUE(empty.has<0>());
    core::Amf ships = core::Amf::makeArray();
    ships["7"] = object({{"kind", i(1)}});
    ships["2"] = object({{"cargoLoaded", i(50)}});
    ShipsDetected detected(object({{"ships", ships}}));
    ASSERT_EQ(detected.ships().size(), 2u);
    EXPECT_EQ(detected.ships().begin()->first, 2);
    EXPECT_EQ(detected.ships().at(2).cargoLoaded(), 50);

    ShipsDisappeared gone(object({{"ids", array({i(5), i(9)})}}));
    EXPECT_EQ(gone.ids(), (AmfLongMap<int32_t>{{0, 5}, {1, 9}}));
    ShipInviteExpired expired(object({{"shipId", "s"}, {"clan", object({{"title", "C"}})}}));
    EXPECT_EQ(expired.clan().title(), "C");
    DropShipBuff buff(object({{"shipId", "s"}, {"id", "4"}}));
    EXPECT_EQ(buff.id(), 4);

    DiceInfo noPlayers(object({{"id", i(1)}}));
    EXPECT_FALSE(noPlayers.players());
    DiceInfo emptyPlayers(object({{"players", array({})}}));
    ASSERT_TRUE(emptyPlayers.players());
    EXPECT_TRUE(emptyPlayers.players()->empty());
    DiceInfo two(object({{"players", array({object({{"nick", "a"}, {"score", i(3)}}), object({{"nick", "b"}})})}, {"fund", i(100)}}));
    ASSERT_EQ(two.players()->size(), 2u);
    EXPECT_EQ(two.players()->at(0).getScore(), 3);
    EXPECT_EQ(two.players()->at(1).nick(), "b");
    EXPECT_EQ(*two.fund(), 100);

    DiceRollInfo roll(object({{"roll", array({i(3), i(5), i(6)})}, {"nick", "r"}}));
    EXPECT_EQ(*roll.roll(), (AmfLongMap<int32_t>{{0, 3}, {1, 5}, {2, 6}}));
    EXPECT_FALSE(roll.looser());
    EXPECT_FALSE(roll.nextRollDices());

    AchievementInfo got(object({{"id", i(3)}, {"createTime", 1.5}}));
    EXPECT_EQ(got.createTime(), 1.5);
    EXPECT_EQ(AchievementDrop(object({{"id", i(8)}})).id(), 8);
}

#include "core/Amf.h"
#include "data/Area.h"
#include "data/BgPhase.h"
#include "data/BgTpl.h"
#include "data/House.h"
#include "data/ItemTpl.h"
#include "data/NpcAction.h"
#include "data/NpcItem.h"
#include "data/NpcItemGroup.h"
#include "data/PartyData.h"
#include "data/PartySettings.h"
#include "data/Settings.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace queriestest {

using core::Amf;
using playertest::object;

class Queries : public ::testing::Test {
protected:
    void TearDown() override
    {
        World& w = World::instance();
        w.setBgPhases({});
        w.setBgTpls({});
        w.setItemTpls({});
        w.setSettings({});
        w.setPartySettings({});
        w.setNpcItemGroups({});
        w.setNpcActions({});
        w.setHouses({});
        VeskuServer::instance().serverTime = 0.0;
        Vesku::Network::setAlertHandler(nullptr);
        w.deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    static UserVO& user() { return World::instance().getUser(); }
    static BaseUser member(const char* nick, bool leader)
    {
        return readBaseUser(object({{"nick", Amf(nick)}, {"leader", Amf(leader)}}));
    }
};

// Every query against an empty record and empty tables gives its neutral
// answer; then each with the data that turns it.
TEST_F(Queries, NeutralAnswersThenTheirRules)
{
    UserVO& u = user();
    const BaseUser other = member("other", false);
    EXPECT_FALSE(u.isSeaFightPhase());
    EXPECT_FALSE(u.isAncientCapitalPhase());
    EXPECT_FALSE(u.isBattlegroundItemTradeDenied());
    EXPECT_FALSE(u.isInterfaceHiddenForBattleground());
    EXPECT_FALSE(u.isSelf(nullptr));
    EXPECT_FALSE(u.isPartyMember(other));
    EXPECT_FALSE(u.isPartyLeader());
    EXPECT_FALSE(u.isRaidLeader());
    EXPECT_EQ(u.getEquippedMountId(), 0);
    EXPECT_FALSE(u.hasNoPartyBuff());
    EXPECT_FALSE(u.isMechanoidKind(3));
    EXPECT_FALSE(u.hasMechHealer());
    EXPECT_EQ(u.getCurrentArea(), nullptr);
    EXPECT_EQ(u.getCurrentAgility(), 0.0);
    EXPECT_EQ(u.findActiveTimedNpcAction(), 0);
    EXPECT_EQ(u.checkRentedChest(1, false), 0);
    EXPECT_EQ(u.getNpcItemGroupRemaining(readNpcItem(object({{"npcItemGroupId", Amf(4)}}))), -1);

    World& w = World::instance();
    w.setBgPhases({{2, readBgPhase(object({{"id", Amf(2)}, {"panelType", Amf("seaFightPanel")}}))}});
    w.setBgTpls({{6, readBgTpl(object({{"id", Amf(6)}, {"denyDropOrSellItems", Amf(true)}}))}});
    u.bg.active = true;
    u.bg.phaseId = 2;
    u.bg.tplId = 6;
    EXPECT_TRUE(u.isSeaFightPhase());
    EXPECT_FALSE(u.isAncientCapitalPhase());
    EXPECT_TRUE(u.isBattlegroundItemTradeDenied());
    u.bg.finished = 1;
    EXPECT_FALSE(u.isSeaFightPhase());
    EXPECT_FALSE(u.isBattlegroundItemTradeDenied());

    // Members count only while the party or raid exists.
    u.nick = "me";
    u.party.setMembers({member("me", true), other});
    EXPECT_FALSE(u.isPartyMember(other));
    EXPECT_FALSE(u.isPartyLeader());
    u.party.setId("p1");
    EXPECT_TRUE(u.isPartyMember(other));
    EXPECT_TRUE(u.isPartyLeader());
    u.raid.members = {member("me", false)};
    u.raid.id = "r";
    EXPECT_FALSE(u.isRaidLeader());
    u.raid.members = {member("me", true)};
    EXPECT_TRUE(u.isRaidLeader());
    EXPECT_TRUE(u.isSelf(&u.raid.members[0]));

    w.setSettings(Settings::fromAmf(object({{"tradeMinLevel", Amf(10)}, {"mechanoidKinds", object({{"3", Amf(1)}})},
                                            {"healerItemKindId", Amf(8)}})));
    w.setPartySettings(readPartySettings(object({{"minLevel", Amf(12)}})));
    u.level = 10;
    EXPECT_TRUE(u.isLevelReached(true));
    EXPECT_FALSE(u.isPartyLevelReached(false));
    u.level = 12;
    EXPECT_FALSE(u.isLevelReached(true));
    EXPECT_TRUE(u.isLevelReached(false));
    EXPECT_TRUE(u.isPartyLevelReached(true));
    EXPECT_TRUE(u.isMechanoidKind(3));

    // Groups: the limit minus what was bought, never clamped.
    AmfLongMap<NpcItemGroup> groups;
    groups[4] = NpcItemGroup::fromAmf(object({{"id", Amf(4)}, {"maxCnt", Amf(3)}}));
    w.setNpcItemGroups(groups);
    const NpcItem offer = readNpcItem(object({{"npcItemGroupId", Amf(4)}}));
    EXPECT_EQ(u.getNpcItemGroupRemaining(offer), 3);
    u.npcItemGroups[4] = 3;
    EXPECT_EQ(u.getNpcItemGroupRemaining(offer), 0);
    u.npcItemGroups[4] = 5;
    EXPECT_EQ(u.getNpcItemGroupRemaining(offer), -2);

    // Buffs in id order: the first mount, any no-party template.
    w.setItemTpls({{20, ItemTpl::fromAmf(object({{"id", Amf(20)}, {"mountId", Amf(7)}}))},
                   {21, ItemTpl::fromAmf(object({{"id", Amf(21)}, {"mountId", Amf(9)}, {"noParty", Amf(true)}}))},
                   {30, ItemTpl::fromAmf(object({{"id", Amf(30)}, {"kindId", Amf(8)}}))}});
    u.buffs[5] = readBuffData(object({{"id", Amf(5)}, {"itemTplId", Amf(21)}}));
    u.buffs[2] = readBuffData(object({{"id", Amf(2)}, {"itemTplId", Amf(99)}}));
    u.buffs[9] = readBuffData(object({{"id", Amf(9)}, {"itemTplId", Amf(20)}}));
    EXPECT_EQ(u.getEquippedMountId(), 9);
    EXPECT_TRUE(u.hasNoPartyBuff());
    u.bag.addItem(ItemData::fromAmf(object({{"id", Amf("h")}, {"itemTplId", Amf(30)}, {"slot", Amf(0)}})));
    EXPECT_TRUE(u.hasMechHealer()); // the "mech" constant reads 0 in this world

    // Agility on the server clock.
    u.skills["maxAgil"] = 75.9;
    u.agilT0 = 100.0;
    u.agilT1 = 200.0;
    struct Clock {
        double now;
        double agility;
    };
    for (const Clock& c : {Clock{50.0, 0.0}, Clock{100.0, 0.0}, Clock{150.0, 37.5}, Clock{250.0, 75.0}}) {
        VeskuServer::instance().serverTime = c.now;
        EXPECT_EQ(u.getCurrentAgility(), c.agility) << c.now;
    }

    // The lowest running action id.
    w.setNpcActions({{3, readNpcAction(object({{"id", Amf(3)}, {"attrActionFinish", Amf("a3")}}))},
                     {8, readNpcAction(object({{"id", Amf(8)}, {"attrActionFinish", Amf("a8")}}))}});
    u.attrs["a3"] = 240.0;
    u.attrs["a8"] = 245.0;
    EXPECT_EQ(u.findActiveTimedNpcAction(), 0); // both over at 250
    u.attrs["a8"] = 300.0;
    EXPECT_EQ(u.findActiveTimedNpcAction(), 8);
    u.attrs["a3"] = 260.0;
    EXPECT_EQ(u.findActiveTimedNpcAction(), 3); // the lowest id of the running ones
}

TEST_F(Queries, RentedChest)
{
    World::instance().setHouses({{1, readHouse(object({{"id", Amf(1)}}))},
                                 {2, readHouse(object({{"id", Amf(2)}, {"availableAlways", Amf(true)}, {"clan", Amf(true)}}))},
                                 {3, readHouse(object({{"id", Amf(3)}, {"clan", Amf(true)}}))}});
    std::vector<std::string> alerts;
    Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& a) { alerts.push_back(a.text); });
    UserVO& u = user();
    VeskuServer::instance().serverTime = 100.0;
    struct Case {
        int32_t house;
        std::function<void()> own;
        int32_t result;
    };
    const Case cases[] = {
        {9, [] {}, 0},
        {2, [] {}, 3},
        {3, [] {}, 0},
        {1, [] {}, 0},
        {1, [&] { u.houses[1] = readUserHouse(object({{"bought", Amf(5.0)}})); }, 3},
        {1, [&] { u.houses[1] = readUserHouse(object({{"rent", Amf(50.0)}})); }, 1},
        {1, [&] { u.houses[1] = readUserHouse(object({{"rent", Amf(150.0)}})); }, 2},
        {1, [&] { u.houses[1] = readUserHouse(object({})); }, 2},
    };
    for (const Case& c : cases) {
        c.own();
        const size_t before = alerts.size();
        EXPECT_EQ(u.checkRentedChest(c.house, true), c.result) << c.house;
        EXPECT_EQ(alerts.size() - before, c.result < 2 ? 1u : 0u) << c.house;
    }
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_EQ(alerts[0], "Действие невозможно. Сундук не арендован");
    EXPECT_EQ(alerts[3], "Действие невозможно. Время аренды истекло");
}

} // namespace queriestest

#include "player/ChatUsersRequests.h"

namespace queriestest {

class RecordingList : public ChatUsersRequests::List {
public:
    void clearRows() override { calls.push_back("clear"); }
    void updateButtonsFrame() override { calls.push_back("buttons"); }
    void addRow(const BaseUser& user) override { calls.push_back("row " + user.nick()); }
    void refresh() override { calls.push_back("refresh"); }
    void removeRow(const std::string& nick) override { calls.push_back("remove " + nick); }
    void setUserOnline(const std::string& nick, bool online) override
    {
        calls.push_back((online ? "online " : "offline ") + nick);
    }
    void setLeader(const std::string& nick) override { calls.push_back("leader " + nick); }
    std::vector<std::string> calls;
};

TEST_F(Queries, PartyAndClanClearing)
{
    playertest::ModelRecorder r{Evt::PartyInfo, Evt::ChatChannelsChanged};
    playertest::ModelRecorder social{Evt::MentorsUpdated, Evt::MentorsCleared, Evt::MentorsTicketClosed,
                                     Evt::PartyChanged};
    UserVO& u = user();
    u.party.setId("p");
    u.party.setMembers({member("me", true)});
    u.clearParty(); // no party list shown: only the party event
    EXPECT_TRUE(u.party.getId().empty());
    EXPECT_TRUE(u.party.getMembers().empty());
    RecordingList list;
    ChatUsersRequests::setListSource([&](int kind) { return kind == ChatUsersRequests::PartyList ? &list : nullptr; });
    u.clearParty(); // already empty: still announced
    ChatUsersRequests::setListSource(nullptr);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::PartyInfo, Evt::ChatChannelsChanged, Evt::PartyInfo}));
    EXPECT_EQ(getAnyValue<bool>(r.seen[1].second, "party", true), false);
    EXPECT_EQ(list.calls, (std::vector<std::string>{"clear", "buttons"}));

    // Friends are upserted by nick, online; raid and mentors clearing.
    r.seen.clear();
    ChatUsersRequests::setListSource([&](int kind) { return kind == ChatUsersRequests::PartyList ? nullptr : &list; });
    list.calls.clear();
    u.addFriend(member("f", false));
    u.addFriend(member("f", true));
    ASSERT_EQ(u.friends.size(), 1u);
    EXPECT_TRUE(u.friends[0].online());
    EXPECT_TRUE(u.friends[0].leader());
    u.raid.id = "r";
    u.raid.members = {member("me", true)};
    u.clearRaid();
    EXPECT_TRUE(u.raid.id.empty());
    EXPECT_TRUE(u.raid.members.empty());
    ChatUsersRequests::setListSource(nullptr);
    EXPECT_EQ(list.calls, (std::vector<std::string>{"row f", "buttons", "row f", "buttons", "refresh"}));
    AmfLongMap<BaseUser> mentors;
    mentors[2] = member("b", false);
    mentors[1] = member("a", false);
    u.setMentorsMembers(mentors);
    ASSERT_EQ(u.mentors.size(), 2u);
    EXPECT_EQ(u.mentors[0].nick(), "a");
    u.clearMentors();
    EXPECT_TRUE(u.mentors.empty());
    u.mentorsTickets[6] = AmfRecord();
    u.removeMentorsTicket(6);
    EXPECT_TRUE(u.mentorsTickets.empty());
    u.applyPartyInfo(readPartyData(object({{"id", Amf("p2")}, {"members", object({{"0", object({{"nick", Amf("x")}})}})}})));
    EXPECT_EQ(u.party.getId(), "p2");
    ASSERT_EQ(u.party.getMembers().size(), 1u);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ChatChannelsChanged}));

    u.clan.id = 4;
    u.clan.title = "Clan";
    EXPECT_EQ(social.codes(), (std::vector<Evt>{Evt::MentorsUpdated, Evt::MentorsCleared, Evt::MentorsTicketClosed,
                                                Evt::PartyChanged}));
    u.clearClan();
    EXPECT_EQ(u.clan.id, 0);
    EXPECT_TRUE(u.clan.title.empty());
}

} // namespace queriestest

#include "data/Alliancer.h"
#include "data/GoalData.h"
#include "data/OppClanType.h"
#include "data/SeaportSettings.h"
#include "data/TaskData.h"
#include "data/TaskGoal.h"

namespace queriestest {

// The battleground team, the affordable pack offer, the goal progress by its
// task and the crew's ship: neutral without their rows, then their rules.
TEST_F(Queries, TeamOfferGoalAndCrewShip)
{
    UserVO& u = user();
    World& w = World::instance();
    const BaseUser other = member("other", false);
    EXPECT_EQ(u.getBattlegroundTeamOf(other), 3); // not on a battleground: team 0
    EXPECT_EQ(u.findAffordableItemPrice(8), nullptr);
    EXPECT_EQ(u.findTaskGoalProgress(1), nullptr);
    EXPECT_EQ(u.getCrewShipKey(), "");

    u.bg.team = 2;
    EXPECT_EQ(u.getBattlegroundTeamOf(other), 1);
    u.bg.users[4] = BgUser(object({{"nick", Amf("other")}}));
    EXPECT_EQ(u.getBattlegroundTeamOf(other), 2);

    AmfLongMap<ItemTpl> tpls;
    tpls[8] = ItemTpl::fromAmf(object({{"id", Amf(8)}, {"packItemTplId", Amf(9)}}));
    tpls[7] = ItemTpl::fromAmf(object({{"id", Amf(7)}}));
    w.setItemTpls(tpls);
    w.setEnum({{"moneyType", {{"game", 1}, {"real", 2}}}});
    w.setSettings(Settings::fromAmf(object({{"globalStoreNpc", Amf(3)}})));
    struct Case {
        int32_t moneyType;
        int32_t money;
        int32_t real;
        bool affordable;
    };
    const Case cases[] = {
        {1, 100, 0, true}, {1, 99, 500, false}, {2, 0, 100, true}, {2, 500, 99, false}, {5, 500, 500, false},
    };
    for (const Case& c : cases) {
        AmfLongMap<NpcItem> offers;
        offers[1] = readNpcItem(object({{"id", Amf(1)}, {"npcId", Amf(3)}, {"itemTplId", Amf(9)},
                                        {"price", Amf(100)}, {"moneyType", Amf(c.moneyType)}}));
        w.setNpcItems(offers);
        w.buildOffersIndex();
        u.money = c.money;
        u.realMoney = c.real;
        const NpcItem* offer = u.findAffordableItemPrice(8);
        EXPECT_EQ(offer != nullptr, c.affordable) << c.moneyType << " " << c.money << " " << c.real;
        EXPECT_EQ(u.findAffordableItemPrice(7), nullptr); // no pack
    }
    w.setNpcItems({});
    w.setEnum({});

    Amf goals = Amf::makeArray();
    goals.push_back(object({{"taskGoalId", Amf(1)}, {"count", Amf(2)}}));
    u.tasks[5] = TaskVO(readTaskData(object({{"taskId", Amf(5)}, {"goals", goals}})));
    u.tasks[6] = TaskVO(readTaskData(object({{"taskId", Amf(6)}, {"goals", goals}})));
    w.setTaskGoals({{1, readTaskGoal(object({{"id", Amf(1)}, {"taskId", Amf(6)}}))}});
    EXPECT_EQ(u.findTaskGoalProgress(1), u.tasks[6].findGoal(1)); // the row's task, not the first
    EXPECT_EQ(u.findTaskGoalProgress(2), nullptr);
    u.tasks.erase(6);
    EXPECT_EQ(u.findTaskGoalProgress(1), nullptr);
    w.setTaskGoals({});

    w.setSeaportSettings(SeaportSettings::fromAmf(object({{"partyTplId", Amf(4)}})));
    u.party.setId("ship1");
    u.party.setTplId(4);
    EXPECT_EQ(u.getCrewShipKey(), ""); // no ships
    DockShips ships;
    ships["ship2"] = ShipVO();
    u.dock.setShips(ships);
    EXPECT_EQ(u.getCrewShipKey(), "");
    ships["ship1"] = ShipVO();
    u.dock.setShips(ships);
    EXPECT_EQ(u.getCrewShipKey(), "ship1");
    u.party.setTplId(5);
    EXPECT_EQ(u.getCrewShipKey(), "");
    w.setSeaportSettings({});
}

// An enemy clan member: the clan's own war, an ally's war only with the
// alliance assault flag, never between clans of one title, without a clan or
// while the active events block clan assaults.
TEST_F(Queries, EnemyClanMember)
{
    struct Case {
        const char* what;
        int32_t ownId;
        int32_t opponent;
        int32_t warFlag;
        int32_t allyOpponent;
        bool allianceAssault;
        bool blocked;
        int32_t otherId;
        const char* otherTitle;
        bool enemy;
    };
    const Case cases[] = {
        {"no clan", 0, 7, 1, 0, false, false, 7, "Them", false},
        {"other without clan title", 4, 7, 1, 0, false, false, 7, "", false},
        {"same title", 4, 7, 1, 0, false, false, 7, "Us", false},
        {"own war", 4, 7, 1, 0, false, false, 7, "Them", true},
        {"war flag clear", 4, 7, 0, 0, false, false, 7, "Them", false},
        {"another opponent", 4, 8, 1, 0, false, false, 7, "Them", false},
        {"ally's war without the flag", 4, 0, 0, 7, false, false, 7, "Them", false},
        {"ally's war with the flag", 4, 0, 0, 7, true, false, 7, "Them", true},
        {"flag but the ally fights another", 4, 0, 0, 8, true, false, 7, "Them", false},
        {"own and ally's war", 4, 7, 1, 7, false, false, 7, "Them", true},
        {"blocked", 4, 7, 1, 7, true, true, 7, "Them", false},
    };
    UserVO& u = user();
    EXPECT_FALSE(u.isEnemyClanMember(member("other", false)));
    for (const Case& c : cases) {
        u.clan.id = c.ownId;
        u.clan.title = "Us";
        u.clan.inWar = readOppClanType(object({{"id", Amf(c.opponent)}}));
        u.clan.inWarFlag = c.warFlag;
        AmfLongMap<Alliancer> alliance;
        alliance[30] = readAlliancer(object({{"id", Amf(30)}, {"inWar", object({{"id", Amf(c.allyOpponent)}})}}));
        u.clan.alliance = alliance;
        u.clan.clanAllianceAssault = c.allianceAssault;
        u.activeEvents.clanAssaultBlocked = c.blocked;
        const BaseUser other = readBaseUser(
            object({{"nick", Amf("other")}, {"clan", object({{"id", Amf(c.otherId)}, {"title", Amf(c.otherTitle)}})}}));
        EXPECT_EQ(u.isEnemyClanMember(other), c.enemy) << c.what;
    }
}

} // namespace queriestest

// Applying a 100-event pack of item, buff, location item, dragon and unknown
// events to the player model through Model's server event, as every server
// message does; one frame's tick of the model's timers.

#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/SeaportSettings.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/World.h"
#include "features/items/ExpirableItemsManager.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/EventListReader.h"
#include "protocol/ServerEventFactory.h"
#include "core/Base64.h"
#include "protocol/UserInfo.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace playermodelbench {

core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

// Twenty each of item information, item drops, buffs added and location
// items, ten dragon records and ten events the model does not know.
std::shared_ptr<BaseEvent::List> pack()
{
    core::Amf events = core::Amf::makeArray();
    for (int n = 0; n < 20; ++n) {
        const std::string id = "it" + std::to_string(n);
        events.push_back(obj({{"evt", "itemInfo"}, {"id", core::Amf(id)}, {"itemTplId", core::Amf(int32_t(300 + n))},
                              {"durability", core::Amf(int32_t(50))}, {"place", obj({{"bag", core::Amf(int32_t(3))}})}}));
        events.push_back(obj({{"evt", "itemDrop"}, {"id", core::Amf("gone" + std::to_string(n))}}));
        events.push_back(obj({{"evt", "addBuff"}, {"id", core::Amf(int32_t(n))}, {"itemTplId", core::Amf(int32_t(40 + n))},
                              {"expireTime", core::Amf(1.7e9)}}));
        events.push_back(obj({{"evt", "areaItemInfo"}, {"id", core::Amf("area" + std::to_string(n))},
                              {"itemTplId", core::Amf(int32_t(500))}}));
        if (n % 2 == 0)
            events.push_back(obj({{"evt", "dragonInfo"}, {"nick", core::Amf("Drake")}, {"trend", core::Amf(int32_t(n))},
                                  {"skills", obj({{"a", core::Amf(1.5)}, {"b", core::Amf(0.0)}})}}));
        else
            events.push_back(obj({{"evt", "notKnownHere"}, {"seq", core::Amf(int32_t(n))}}));
    }
    return readEventList(events, 0.0);
}

// Hands every event of the pack to the player model per iteration; the
// queued events are delivered, and the state the pack changes is set back
// (restore, when given), outside the timing, so that every iteration starts
// from the same state.
void applyPackPerIteration(benchmark::State& state, const std::shared_ptr<BaseEvent::List>& events,
                           const std::function<void()>& restore = {})
{
    Model* model = Model::instance();
    for (auto _ : state) {
        for (const auto& event : *events) {
            EventParams params;
            params["evt"] = event;
            params["pack"] = events;
            model->dispatchEvent(Evt::ServerEvent, params);
        }
        state.PauseTiming();
        model->dispatchQueuedEvents();
        if (restore)
            restore();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(events->size()));
}

void BM_ApplyServerEventPack(benchmark::State& state)
{
    World::instance().getUser();
    applyPackPerIteration(state, pack());
}
BENCHMARK(BM_ApplyServerEventPack);

// One frame: the tick reaching the fight results (one result waiting) and
// the expiring-item watcher walking 500 items far from their warning time.
void BM_FrameTickWithWatchedItemsAndAPendingResult(benchmark::State& state)
{
    VeskuServer::instance().serverTime = 1000.0;
    UserVO& user = World::instance().getUser();
    auto watcher = ExpirableItemsManager::create();
    for (int n = 0; n < 500; ++n) {
        ItemData item = ItemData::fromAmf(obj({{"id", core::Amf("w" + std::to_string(n))},
                                               {"itemTplId", core::Amf(int32_t(300))},
                                               {"expireTime", core::Amf(1.0e6 + n)}}));
        watcher->trackExpiringItem(&item, true);
    }
    watcher->startDelay = 0;
    FightResultVO result;
    result.setFightId("f1");
    user.fightResults.addResult(result);
    EventParams tick;
    tick["time"] = 1.0e-6f;
    for (auto _ : state) {
        Updater::instance()->dispatchEvent(Evt::Update, tick);
        watcher->clientUpdate(1.0e-6f);
    }
    benchmark::DoNotOptimize(user.fightResults.timers.size());
    user.fightResults.clear();
}
BENCHMARK(BM_FrameTickWithWatchedItemsAndAPendingResult);

// "addAttr" of 10 attributes, each the attribute of one of 20 reputations of
// 30 ranks, through Model's server event; the amounts go up and down in turn
// so that ranks are crossed both ways.
void BM_AddAttrOverReputations(benchmark::State& state)
{
    AmfLongMap<Reputation> reputations;
    AmfLongMap<ReputationRank> ranks;
    for (int32_t r = 1; r <= 20; ++r) {
        reputations[r] = Reputation::fromAmf(obj({{"id", core::Amf(r)}, {"attr", core::Amf("rep" + std::to_string(r))},
                                                  {"notRep", core::Amf(r % 3 == 0)}}));
        for (int32_t k = 0; k < 30; ++k) {
            const int32_t id = r * 100 + k;
            ranks[id] = ReputationRank::fromAmf(obj({{"id", core::Amf(id)}, {"attrValue", core::Amf(k * 10)},
                                                     {"reputationId", core::Amf(r)}}));
        }
    }
    World& world = World::instance();
    world.setReputations(reputations);
    world.setReputationRanks(ReputationRanks::fromRanks(ranks));
    world.getUser();
    std::shared_ptr<BaseEvent> events[2];
    for (int side = 0; side < 2; ++side) {
        core::Amf message = obj({{"evt", core::Amf("addAttr")}});
        for (int32_t r = 1; r <= 10; ++r)
            message["rep" + std::to_string(r * 2)] = core::Amf(side == 0 ? 15 : -15);
        events[side] = createServerEvent(message);
    }
    Model* model = Model::instance();
    int64_t applied = 0;
    for (auto _ : state) {
        EventParams params;
        params["evt"] = events[applied % 2];
        model->dispatchEvent(Evt::ServerEvent, params);
        if (++applied % 64 == 0) {
            state.PauseTiming();
            model->dispatchQueuedEvents();
            state.ResumeTiming();
        }
    }
    model->dispatchQueuedEvents();
    state.SetItemsProcessed(applied);
    world.setReputations({});
    world.setReputationRanks({});
}
BENCHMARK(BM_AddAttrOverReputations);


// ---- Docks and ships: the dock's share of the clan, social and dock pack.
// One dock record with four ships, then ship states (half of them arrivals),
// ship records, mounted items and their removal, detections and
// disappearances, invitations and their expiry, ship buffs and dock states,
// in the proportions the server sends them.
void appendDockEvents(core::Amf& events, int count)
{
    core::Amf ships = core::Amf::makeArray();
    for (int n = 0; n < 4; ++n)
        ships.push_back(obj({{"id", core::Amf("ship" + std::to_string(n))}, {"shipTplId", core::Amf(int32_t(1))},
                             {"dockId", core::Amf(int32_t(3))}, {"state", core::Amf(int32_t(1))},
                             {"buffs", obj({{"0", obj({{"id", core::Amf(int32_t(n))}, {"itemTplId", core::Amf(40)}})}})}}));
    events.push_back(obj({{"evt", "dockInfo"}, {"id", core::Amf(int32_t(3))}, {"dockTplId", core::Amf(int32_t(1))},
                          {"ships", ships}}));
    for (int n = 1; n < count; ++n) {
        const core::Amf ship("ship" + std::to_string(n % 4));
        switch (n % 11) {
        case 0:
            events.push_back(obj({{"evt", "shipStateChanged"}, {"id", ship}, {"state", core::Amf(int32_t(n % 2))},
                                  {"stateFinish", core::Amf(2000.0)}}));
            break;
        case 1:
            events.push_back(obj({{"evt", "shipInfo"}, {"id", ship}, {"shipTplId", core::Amf(int32_t(1))},
                                  {"title", core::Amf("Gull")}, {"state", core::Amf(int32_t(1))}}));
            break;
        case 2:
            events.push_back(obj({{"evt", "shipItemInfo"}, {"shipId", ship}, {"id", core::Amf("mast" + std::to_string(n))},
                                  {"itemTplId", core::Amf(int32_t(30))}, {"place", obj({{"slots", core::Amf(int32_t(1))}})}}));
            break;
        case 3:
            events.push_back(obj({{"evt", "shipItemDrop"}, {"shipId", ship}, {"id", core::Amf("mast" + std::to_string(n - 1))}}));
            break;
        case 4:
            events.push_back(obj({{"evt", "shipsDetected"},
                                  {"ships", obj({{"12", obj({{"id", core::Amf(int32_t(12))}, {"kind", core::Amf(int32_t(1))}})},
                                                 {"15", obj({{"id", core::Amf(int32_t(15))}})}})}}));
            break;
        case 5:
            events.push_back(obj({{"evt", "shipsDisappeared"}, {"ids", obj({{"12", core::Amf(int32_t(1))}})}}));
            break;
        case 6:
            events.push_back(obj({{"evt", "shipInvite"}, {"shipId", ship}, {"areaId", core::Amf(int32_t(7))},
                                  {"title", core::Amf("Gull")}}));
            break;
        case 7:
            events.push_back(obj({{"evt", "shipInviteExpired"}, {"shipId", ship}, {"title", core::Amf("Gull")}}));
            break;
        case 8:
            events.push_back(obj({{"evt", "addShipBuff"}, {"shipId", ship}, {"id", core::Amf(int32_t(50 + n))},
                                  {"itemTplId", core::Amf(int32_t(40))}}));
            break;
        case 9:
            events.push_back(obj({{"evt", "dropShipBuff"}, {"shipId", ship}, {"id", core::Amf(int32_t(49 + n))}}));
            break;
        default:
            events.push_back(obj({{"evt", "dockStateChanged"}, {"id", core::Amf(int32_t(3))}, {"state", core::Amf(int32_t(n % 3))},
                                  {"parkedShipId", ship}}));
            break;
        }
    }
}

void withSeaportStates()
{
    World::instance().setSeaportSettings(readSeaportSettings(
        obj({{"shipStates", obj({{"Idle", core::Amf(int32_t(0))}, {"Sailing", core::Amf(int32_t(1))}})},
             {"dockStates", obj({{"Idle", core::Amf(int32_t(0))}, {"Busy", core::Amf(int32_t(2))}})}})));
}

// The dock's 34 events of the 100-event clan, social and dock pack.
void BM_ApplyDockEventsOfThePack(benchmark::State& state)
{
    withSeaportStates();
    core::Amf events = core::Amf::makeArray();
    appendDockEvents(events, 34);
    applyPackPerIteration(state, readEventList(events, 0.0));
}
BENCHMARK(BM_ApplyDockEventsOfThePack);

// A pack of 100 dock events alone, the dock's worst case.
void BM_ApplyHundredDockEvents(benchmark::State& state)
{
    withSeaportStates();
    core::Amf events = core::Amf::makeArray();
    appendDockEvents(events, 100);
    applyPackPerIteration(state, readEventList(events, 0.0));
}
BENCHMARK(BM_ApplyHundredDockEvents);

// The user state applied with its queued events: a full one (2,000 items,
// 200 tasks of 5 goals, 100 farm points, 50 queues, 30 custom-data entries)
// and a partial one (level, money, ten attributes).
core::Amf fullUserState()
{
    core::Amf items = core::Amf::makeArray();
    for (int n = 0; n < 2000; ++n) {
        const std::string id = "u" + std::to_string(n);
        items[id] = obj({{"id", core::Amf(id)}, {"itemTplId", core::Amf(int32_t(300 + n % 50))},
                         {"place", obj({{"bag", core::Amf(int32_t(1 + n % 3))}})}});
    }
    core::Amf active = core::Amf::makeArray();
    for (int t = 0; t < 200; ++t) {
        core::Amf goals = core::Amf::makeArray();
        for (int g = 0; g < 5; ++g) {
            goals[std::to_string(t * 10 + g)] =
                obj({{"taskGoalId", core::Amf(int32_t(t * 10 + g))}, {"count", core::Amf(int32_t(g))}});
        }
        active[std::to_string(t)] = obj({{"taskId", core::Amf(int32_t(t))}, {"goals", goals}});
    }
    core::Amf farmPoints = core::Amf::makeArray();
    for (int n = 0; n < 100; ++n)
        farmPoints[std::to_string(n)] = obj({{"state", core::Amf(int32_t(1))}, {"seedId", core::Amf(int32_t(n))}});
    core::Amf queues = core::Amf::makeArray();
    for (int n = 0; n < 50; ++n)
        queues[std::to_string(n)] = obj({{"id", core::Amf(int32_t(n))}, {"startTime", core::Amf(5.0)}});
    core::Amf custom = core::Amf::makeArray();
    const char* keys[] = {"globalSettings", "tutorials", "beltArticles", "linkedArticles", "chatState",
                          "bottomPanelSettingsMobile"};
    for (int n = 0; n < 30; ++n) {
        const std::string key = n < 6 ? std::string(keys[n]) : "custom" + std::to_string(n);
        core::Amf value = obj({{"0", core::Amf(int32_t(n))}, {"flag", core::Amf(true)}, {"name", core::Amf(key)}});
        custom[key] = core::Amf(encodeBase64(value.encodeToBytes()));
    }
    return obj({{"evt", core::Amf("userInfo")},
                {"userState", core::Amf(true)},
                {"level", core::Amf(int32_t(20))},
                {"money", obj({{"1", core::Amf(int32_t(1000))}, {"2", core::Amf(int32_t(50))}})},
                {"items", items},
                {"tasks", obj({{"active", active}})},
                {"farmPoints", farmPoints},
                {"queueList", queues},
                {"customData", custom}});
}

void BM_FullUserState(benchmark::State& state)
{
    const auto info = std::make_shared<UserInfo>(fullUserState());
    Model* model = Model::instance();
    UserVO& user = World::instance().getUser();
    for (auto _ : state) {
        user.applyUserState(info);
        model->dispatchQueuedEvents();
    }
    benchmark::DoNotOptimize(user.bag.getItems().size());
}
BENCHMARK(BM_FullUserState)->Unit(benchmark::kMillisecond);

void BM_PartialUserState(benchmark::State& state)
{
    core::Amf attrs = core::Amf::makeArray();
    for (int n = 0; n < 10; ++n)
        attrs["attr" + std::to_string(n)] = core::Amf(int32_t(n));
    const auto info = std::make_shared<UserInfo>(
        obj({{"evt", core::Amf("userInfo")},
             {"level", core::Amf(int32_t(21))},
             {"money", obj({{"1", core::Amf(int32_t(1200))}, {"2", core::Amf(int32_t(50))}})},
             {"attrs", attrs}}));
    Model* model = Model::instance();
    UserVO& user = World::instance().getUser();
    for (auto _ : state) {
        user.applyUserState(info);
        model->dispatchQueuedEvents();
    }
    benchmark::DoNotOptimize(user.level);
}
BENCHMARK(BM_PartialUserState);

} // namespace playermodelbench

#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "player/ChatPanelRequests.h"

namespace playermodelbench {

// A chat panel of plain tabs that draws nothing.
class BenchChatPanel : public ChatPanelRequests::Panel {
public:
    explicit BenchChatPanel(int tabCount) : tabs_(size_t(tabCount))
    {
        for (int n = 0; n < tabCount; ++n) {
            tabs_[size_t(n)].id = n;
            tabs_[size_t(n)].data.setMask(n == 0 ? -1 : (1 << n) | 1);
            tabs_[size_t(n)].data.setSysOff({"trade", "auction"});
            tabs_[size_t(n)].data.setShowUnread(true);
            pointers_.push_back(&tabs_[size_t(n)]);
        }
    }
    const std::vector<ChatPanelRequests::ChannelTab*>& channelTabs() override { return pointers_; }
    const ChatPanelRequests::ChannelTab* currentTab() const override { return pointers_.front(); }
    bool isOpen() const override { return true; }
    void setUnreadCount(ChatPanelRequests::ChannelTab& tab, int32_t count) override { tab.unreadCount = count; }
    void addMessageLine(const std::shared_ptr<ChatMessage>&, bool) override { ++lines; }
    const std::string& noticeText() const override { return notice_; }
    void showNotice(const std::string&) override {}
    void showMentionBadge(const std::string&) override {}

    int64_t lines = 0;

private:
    std::vector<ChatPanelRequests::ChannelTab> tabs_;
    std::vector<ChatPanelRequests::ChannelTab*> pointers_;
    std::string notice_;
};

// 10,000 messages over 30 channel rows into 8 tabs; each tab keeps its last
// 99.
void BM_RouteChatMessages(benchmark::State& state)
{
    World& world = World::instance();
    world.setEnum({{"chatChannel", {{"user", 1}}}});
    AmfLongMap<ChatChannel> rows;
    for (int32_t n = 0; n < 30; ++n)
        rows[n + 2] = readChatChannel(obj({{"channel", core::Amf(n + 2)}, {"bit", core::Amf(int32_t(1) << (n % 8))},
                                           {"textColor", core::Amf("#102030")}}));
    world.setChatChannels(rows);
    UserVO& user = world.getUser();
    user.nick = "Me";
    std::vector<std::shared_ptr<ChatMessage>> messages;
    for (int n = 0; n < 10000; ++n) {
        core::Amf to = core::Amf::makeArray();
        if (n % 5 == 0)
            to.push_back(core::Amf("Someone:1"));
        messages.push_back(std::make_shared<ChatMessage>(
            obj({{"from", core::Amf("Sender")}, {"channel", core::Amf(int32_t(1 + n % 32))},
                 {"msg", core::Amf("text " + std::to_string(n))}, {"system", core::Amf(n % 7 == 0 ? "trade" : "")},
                 {"to", to}})));
    }
    BenchChatPanel panel(8);
    ChatPanelRequests::setPanel(&panel);
    for (auto _ : state) {
        for (const auto& message : messages)
            user.chat.addMessage(message);
    }
    ChatPanelRequests::setPanel(nullptr);
    benchmark::DoNotOptimize(panel.lines);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(messages.size()));
    world.setChatChannels({});
    world.setEnum({});
}
BENCHMARK(BM_RouteChatMessages);

// A 100-event pack of friends, raid, party and mentors events over lists of
// twenty members.
std::shared_ptr<BaseEvent::List> socialPack()
{
    core::Amf events = core::Amf::makeArray();
    for (int n = 0; n < 10; ++n) {
        const core::Amf nick("member" + std::to_string(n));
        const core::Amf other("member" + std::to_string(n + 10));
        events.push_back(obj({{"evt", "friendInfo"}, {"nick", nick}, {"level", core::Amf(int32_t(n))}}));
        events.push_back(obj({{"evt", "friendOffline"}, {"nick", nick}}));
        events.push_back(obj({{"evt", "raidMemberInfo"}, {"nick", other}, {"online", core::Amf(true)}}));
        events.push_back(obj({{"evt", "raidMemberOffline"}, {"nick", other}}));
        events.push_back(obj({{"evt", "raidLeaderChanged"}, {"nick", nick}}));
        events.push_back(obj({{"evt", "partyMemberInfo"}, {"nick", nick}, {"roleId", core::Amf(int32_t(2))}}));
        events.push_back(obj({{"evt", "partyLeaderChanged"}, {"nick", other}}));
        events.push_back(obj({{"evt", "partyItemInfo"}, {"id", core::Amf("loot" + std::to_string(n))},
                              {"itemTplId", core::Amf(int32_t(300))}, {"vote", core::Amf(int32_t(1))}}));
        events.push_back(obj({{"evt", "mentorsMemberInfo"}, {"nick", other}, {"m_online", core::Amf(true)}}));
        events.push_back(obj({{"evt", "mentorsLeaderChanged"}, {"nick", other}}));
    }
    return readEventList(events, 0.0);
}

// Friends, raid, party and mentors lists of twenty members each, whatever
// they held before.
void fillSocialLists(UserVO& user)
{
    user.friends.clear();
    user.raid.members.clear();
    user.party.editItems().clear();
    for (int n = 0; n < 20; ++n) {
        core::Amf member = obj({{"nick", core::Amf("member" + std::to_string(n))}});
        user.friends.push_back(readBaseUser(member));
        user.raid.members.push_back(readBaseUser(member));
    }
    user.raid.id = "raid";
    user.party.setId("party");
    user.party.setMembers(user.raid.members);
    user.mentors = user.raid.members;
}

void BM_ApplySocialEventPack(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    user.nick = "Me";
    fillSocialLists(user);
    applyPackPerIteration(state, socialPack(), [&user] { fillSocialLists(user); });
}
BENCHMARK(BM_ApplySocialEventPack);

} // namespace playermodelbench


// Clan: member questions per list row against a large clan, and a pack of
// clan, trade and tracking events.
namespace playermodelbench_clan {

using playermodelbench::obj;

// A clan of 500 members, each with one of 5 roles (role 0 grants "invite"),
// the first its leader; the player is member 250.
void fillClan(UserVO& user)
{
    user.reset("bench");
    user.nick = "m250";
    user.clan.id = 7;
    for (int r = 0; r < 5; ++r) {
        core::Amf permissions = core::Amf::makeArray();
        permissions["invite"] = r == 0;
        permissions["kick"] = true;
        user.clan.setRole(readClanRole(obj({{"id", core::Amf("r" + std::to_string(r))}, {"permissions", permissions}})));
    }
    std::vector<BaseUser> members;
    for (int n = 0; n < 500; ++n)
        members.push_back(readBaseUser(obj({{"nick", core::Amf("m" + std::to_string(n))},
                                            {"clanRoleId", core::Amf("r" + std::to_string(n % 5))},
                                            {"leader", core::Amf(n == 0)}})));
    user.clan.setMembers(std::move(members));
}

// 500 rows of a list (half of them clan members) asked whether each is a
// member and may invite, as a clan or chat users list does per refresh.
void BM_ClanMemberQuestionsFor500Rows(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    fillClan(user);
    std::vector<BaseUser> rows;
    for (int n = 0; n < 500; ++n)
        rows.push_back(readBaseUser(obj({{"nick", core::Amf((n % 2 ? "m" : "x") + std::to_string(n))}})));
    for (auto _ : state) {
        int answers = 0;
        for (const BaseUser& row : rows) {
            answers += user.isClanMember(row) ? 1 : 0;
            answers += user.clanMemberHasPermission(row, "invite") ? 1 : 0;
            answers += user.hasClanPermission("invite") ? 1 : 0;
        }
        benchmark::DoNotOptimize(answers);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rows.size()));
    user.reset("bench");
}
BENCHMARK(BM_ClanMemberQuestionsFor500Rows)->Unit(benchmark::kMicrosecond);

// 100 clan events: member information, online and offline, updates, roles,
// exactions, attributes, war score, chest items, alliance requests, trade
// and tracking.
std::shared_ptr<BaseEvent::List> clanPack()
{
    core::Amf events = core::Amf::makeArray();
    for (int n = 0; n < 10; ++n) {
        const core::Amf nick("m" + std::to_string(n * 7));
        events.push_back(obj({{"evt", "clanMemberInfo"}, {"nick", nick}, {"level", core::Amf(int32_t(n))}}));
        events.push_back(obj({{"evt", "clanMemberOnline"}, {"nick", nick}, {"areaId", core::Amf(int32_t(3))},
                              {"clanId", core::Amf(int32_t(7))}}));
        events.push_back(obj({{"evt", "clanMemberUpdated"}, {"nick", nick}, {"clanId", core::Amf(int32_t(7))},
                              {"clanRoleId", core::Amf("r1")}}));
        events.push_back(obj({{"evt", "clanMemberOffline"}, {"nick", nick}, {"clanId", core::Amf(int32_t(7))}}));
        events.push_back(obj({{"evt", "clanRoleInfo"}, {"id", core::Amf("r" + std::to_string(n % 5))},
                              {"permissions", obj({{"invite", core::Amf(true)}})}}));
        events.push_back(obj({{"evt", "clanExaction"}, {"nick", core::Amf("p" + std::to_string(n))}}));
        events.push_back(obj({{"evt", "clanInstanceAddAttr"}, {"glory", core::Amf(int32_t(5))}}));
        events.push_back(obj({{"evt", "clanWarScoreUpdated"}, {"score", obj({{"7", core::Amf(int32_t(n))}})}}));
        events.push_back(obj({{"evt", "clanItemInfo"}, {"id", core::Amf("c" + std::to_string(n))},
                              {"itemTplId", core::Amf(int32_t(300))}, {"place", obj({{"chest", core::Amf(int32_t(2))}})}}));
        events.push_back(obj({{"evt", "userTrackingUpdated"}, {"target", obj({{"nick", nick}})},
                              {"areaId", core::Amf(int32_t(n))}}));
    }
    return readEventList(events, 0.0);
}

void BM_ApplyClanEventPack(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    fillClan(user);
    playermodelbench::applyPackPerIteration(state, clanPack());
    user.reset("bench");
}
BENCHMARK(BM_ApplyClanEventPack)->Unit(benchmark::kMicrosecond);

// The mixed pack the server sends a clan member: 33 clan, 33 social and 34
// dock events, interleaved, over the 500-member clan, twenty-member social
// lists and a dock of four ships.
void BM_ApplyClanSocialAndDockPack(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    fillClan(user);
    playermodelbench::fillSocialLists(user);
    playermodelbench::withSeaportStates();
    core::Amf dockEvents = core::Amf::makeArray();
    playermodelbench::appendDockEvents(dockEvents, 34);
    const auto clan = clanPack();
    const auto social = playermodelbench::socialPack();
    const auto dock = readEventList(dockEvents, 0.0);
    auto mixed = std::make_shared<BaseEvent::List>();
    for (size_t n = 0; n < 34; ++n) {
        if (n < 33 && n < clan->size())
            mixed->push_back((*clan)[n]);
        if (n < 33 && n < social->size())
            mixed->push_back((*social)[n]);
        if (n < dock->size())
            mixed->push_back((*dock)[n]);
    }
    playermodelbench::applyPackPerIteration(state, mixed, [&user] { playermodelbench::fillSocialLists(user); });
    user.reset("bench");
}
BENCHMARK(BM_ApplyClanSocialAndDockPack)->Unit(benchmark::kMicrosecond);

} // namespace playermodelbench_clan

// Account, chat and action events: gags and their chat line, ignored
// senders, complaints, server notifications, calendar changes, the timed user
// action with its busy overlay, punishments and the request tiles.

#include "core/Amf.h"
#include "core/Model.h"
#include "data/BuffData.h"
#include "data/ChatMessage.h"
#include "data/QueueRequest.h"
#include "protocol/DragonEvents.h"
#include "data/Notification.h"
#include "data/World.h"
#include "player/ChatPanelRequests.h"
#include "player/PunishmentPanelRequests.h"
#include "player/ServerNotificationRequests.h"
#include "core/MarkupEscape.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/ServerEventFactory.h"
#include "protocol/TrackingEvents.h"
#include "support/RecordingGameClient.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace accounteventstest {

using core::Amf;
using playertest::object;

class AccountEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        VeskuServer::instance().serverTime = 500.0;
        World::instance().deleteUser();
        ChatPanelRequests::setCurrentChannelSource([this] { return channel; });
        ChatPanelRequests::setMessageSink([this](const std::shared_ptr<ChatMessage>& m) { lines.push_back(m); });
        Vesku::Network::setLoaderHandler([this](bool show, const Vesku::Network::LoaderRequest& r) {
            if (!show)
                overlay.push_back("hide");
            else if (r.stayOnTop)
                overlay.push_back("show " + r.title + (r.userInterrupt ? " interrupt " : " ") +
                                  std::to_string(int(r.finishTime)));
        });
        ServerNotificationRequests::setServerNotificationHandler(
            [this](const std::shared_ptr<NotificationEvent>& e) { tiles.push_back(e->notificationId()); });
    }
    void TearDown() override
    {
        ChatPanelRequests::setCurrentChannelSource(nullptr);
        ChatPanelRequests::setMessageSink(nullptr);
        Vesku::Network::setLoaderHandler(nullptr);
        ServerNotificationRequests::setServerNotificationHandler(nullptr);
        World::instance().setNotifications({});
        World::instance().deleteUser();
        VeskuServer::destroyInstance();
        Model::instance()->dispatchQueuedEvents();
    }

    static UserVO& user() { return World::instance().getUser(); }

    static void deliver(const char* evt, std::initializer_list<std::pair<const char*, Amf>> members)
    {
        Amf m = object(members);
        m["evt"] = Amf(evt);
        playertest::deliverAndDispatch(createServerEvent(m));
    }

    int32_t channel = 3;
    std::vector<std::shared_ptr<ChatMessage>> lines;
    std::vector<std::string> overlay;
    std::vector<int32_t> tiles;
};

TEST_F(AccountEvents, GagsWriteASystemLineInTheCurrentChannel)
{
    struct Case {
        const char* evt;
        std::vector<std::pair<const char*, Amf>> members;
        int32_t channel;
        std::string line; // empty: no line
        bool gagged;
    };
    const std::vector<Case> cases = {
        {"gagSet", {{"period", Amf(3900)}, {"reason", Amf("")}}, 3,
         "На Вас наложили Заклинание тишины на 1 ч. 5 мин.", true},
        // The reason is a player's text: markup in it stays text. (The
        // interval keeps its trailing separator.)
        {"gagSet", {{"period", Amf(60)}, {"reason", Amf("spam {smile 1}")}}, 3,
         "На Вас наложили Заклинание тишины на 1 мин.  Причина: " + escapeMarkup("spam {smile 1}"), true},
        {"gagSet", {{"period", Amf(60)}, {"reason", Amf("spam")}}, 0, "", true},
        {"gagUnset", {{"reason", Amf("ok")}}, 5,
         "С Вас снято Заклинание тишины, Вы снова можете общаться в чате. Причина: ok", false},
        {"gagUnset", {}, 5, "С Вас снято Заклинание тишины, Вы снова можете общаться в чате.", false},
        {"gagUnset", {}, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.evt) + " " + std::to_string(c.channel));
        lines.clear();
        channel = c.channel;
        Amf m = Amf::makeArray();
        m["evt"] = Amf(c.evt);
        for (const auto& member : c.members)
            m[member.first] = member.second;
        const double before = double(std::time(nullptr));
        playertest::deliverAndDispatch(createServerEvent(m));
        EXPECT_EQ(user().gag.period() != 0, c.gagged);
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->getMsg(), c.line);
        EXPECT_EQ(lines[0]->getSystem(), "SYSTEM");
        EXPECT_EQ(lines[0]->getChannel(), c.channel);
        EXPECT_GE(lines[0]->getMsgTime(), before);
    }
}

TEST_F(AccountEvents, ChatMessagesOfIgnoredSendersAreDropped)
{
    user().ignoreList["Troll"] = false;
    playertest::ModelRecorder r{Evt::ChatMessage};
    deliver("chatMessage", {{"from", Amf("Troll")}, {"msg", Amf("hi")}});
    deliver("chatMessage", {{"from", Amf("Friend")}, {"msg", Amf("hi")}});
    ASSERT_EQ(r.seen.size(), 1u);
    const auto message = getAnyValue<std::shared_ptr<ChatMessage>>(r.seen[0].second, "chatMessage", nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getFrom(), "Friend");
}

TEST_F(AccountEvents, ComplaintsAreKeptOncePerKey)
{
    playertest::ModelRecorder r{Evt::Complaint};
    deliver("complaint", {{"key", Amf("k1")}, {"msg", Amf("first")}});
    VeskuServer::instance().serverTime = 900.0;
    deliver("complaint", {{"key", Amf("k1")}, {"msg", Amf("second")}});
    deliver("complaint", {{"key", Amf("k2")}, {"msg", Amf("other")}});
    EXPECT_EQ(r.seen.size(), 2u);
    ASSERT_EQ(user().complaints.size(), 2u);
    EXPECT_EQ(user().complaints.at("k1").msg(), "first");
    EXPECT_EQ(user().complaints.at("k1").complaintTime(), 500.0);
    // A reset keeps them.
    user().reset("reset");
    EXPECT_EQ(user().complaints.size(), 2u);
}

TEST_F(AccountEvents, NotificationsByTemplateAndHideQuestNote)
{
    AmfLongMap<Notification> table;
    table[1] = Notification::fromAmf(object({{"type", Amf("quest")}}));
    table[2] = Notification::fromAmf(object({{"type", Amf("info")}}));
    World::instance().setNotifications(table);
    struct Case {
        int32_t id;
        Amf hideQuestNote; // undefined: no member
        bool shown;
    };
    const std::vector<Case> cases = {
        {1, Amf(), true}, {1, Amf(true), false}, {1, Amf(false), true},
        {1, Amf(1), true}, {2, Amf(true), true}, {3, Amf(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.hideQuestNote.toString());
        tiles.clear();
        user().globalSettings = Amf::makeArray();
        if (!c.hideQuestNote.isUndefined())
            user().globalSettings["hideQuestNote"] = c.hideQuestNote;
        deliver("notification", {{"notificationId", Amf(c.id)}});
        EXPECT_EQ(tiles, c.shown ? std::vector<int32_t>{c.id} : std::vector<int32_t>{});
    }
}

TEST_F(AccountEvents, CalendarDiffUpdatesKnownEntriesOnly)
{
    user().calendar[1] = readCalendarItem(object({{"id", Amf(1)}, {"next", Amf(10)}}));
    user().calendar[2] = readCalendarItem(object({{"id", Amf(2)}, {"next", Amf(20)}}));
    playertest::ModelRecorder r{Evt::CalendarDiff};
    Amf in = Amf::makeArray();
    in["1"] = object({{"id", Amf(1)}, {"next", Amf(11)}});
    in["5"] = object({{"id", Amf(5)}, {"next", Amf(50)}});
    Amf out = Amf::makeArray();
    out["2"] = Amf(1);
    out["9"] = Amf(1);
    deliver("calendarDiff", {{"calendarIn", in}, {"calendarOut", out}});
    EXPECT_EQ(r.seen.size(), 1u);
    ASSERT_EQ(user().calendar.size(), 1u);
    EXPECT_EQ(user().calendar.at(1).next(), 11);
}

TEST_F(AccountEvents, UserActionsDriveTheOverlayAndSurviveReset)
{
    struct Step {
        Amf action; // undefined: no "action" member
        bool running;
        std::string overlay;
    };
    const std::vector<Step> steps = {
        {object({{"title", Amf("Рыбалка")}, {"finishTime", Amf(560.0)}, {"userInterrupt", Amf(true)}}), true,
         "show Рыбалка interrupt 560"},
        {object({{"title", Amf("Ремонт")}, {"finishTime", Amf(600.0)}}), true, "show Ремонт 600"},
        {object({{"finishTime", Amf(600.0)}}), false, "hide"},
        {Amf(), false, "hide"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        overlay.clear();
        if (steps[i].action.isUndefined())
            deliver("userAction", {});
        else
            deliver("userAction", {{"action", steps[i].action}});
        EXPECT_EQ(user().timedActionRunning, steps[i].running);
        EXPECT_EQ(overlay, std::vector<std::string>{steps[i].overlay});
        user().reset("reset");
        EXPECT_EQ(user().timedActionRunning, steps[i].running);
    }
}

TEST_F(AccountEvents, PunishmentsAreStoredAsTheQueriesReadThem)
{
    int panelUpdates = 0;
    PunishmentPanelRequests::setUpdateHandler([&] { ++panelUpdates; });
    AmfMap<AmfMap<int32_t>> enums;
    enums["punishmentType"]["prison"] = 4;
    World::instance().setEnum(std::move(enums));
    playertest::ModelRecorder r{Evt::PunishmentInfo};
    Amf list = Amf::makeArray();
    list.push_back(object({{"id", Amf(8)}, {"type", Amf(4)}, {"reason", Amf("x")}}));
    deliver("punishmentInfo", {{"punishments", list}});
    EXPECT_EQ(panelUpdates, 1);
    EXPECT_EQ(r.seen.size(), 1u);
    EXPECT_TRUE(user().isInPrison());
    deliver("punishmentInfo", {});
    EXPECT_FALSE(user().isInPrison());
    PunishmentPanelRequests::setUpdateHandler(nullptr);
    World::instance().setEnum({});
}

TEST_F(AccountEvents, RequestTilesAndDialogs)
{
    std::vector<std::string> shown;
    ServerNotificationRequests::setHealRequestHandler(
        [&](const std::shared_ptr<HealRequested>& e) { shown.push_back("heal " + std::to_string(e->cost())); });
    ServerNotificationRequests::setInstanceRequestHandler(
        [&](const std::shared_ptr<QueueRequest>&) { shown.push_back("instance"); });
    playertest::ModelRecorder r{Evt::ActionDialog, Evt::DragonBuffsChanged};
    deliver("healRequested", {{"cost", Amf(12)}});
    deliver("queueRequest", {{"id", Amf(3)}});
    deliver("actionDialog", {{"title", Amf("Вопрос")}, {"token", Amf("t")}});
    user().dragon.addBuff(readBuffData(object({{"id", Amf(4)}, {"itemTplId", Amf(40)}})));
    deliver("dropDragonBuff", {{"id", Amf(4)}});
    EXPECT_EQ(shown, (std::vector<std::string>{"heal 12", "instance"}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ActionDialog, Evt::DragonBuffsChanged, Evt::DragonBuffsChanged}));
    EXPECT_EQ(user().dragon.hasBuff(40), 0);
    ServerNotificationRequests::setHealRequestHandler(nullptr);
    ServerNotificationRequests::setInstanceRequestHandler(nullptr);
}

} // namespace accounteventstest

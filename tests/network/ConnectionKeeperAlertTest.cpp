#include "core/Amf.h"
#include "core/Model.h"
#include "network/ConnectionKeeper.h"
#include "app/Dispatcher.h"
#include "network/NetworkAlert.h"
#include "protocol/SmallReplies.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vesku::Network::NetworkAlert;

TEST(ConnectionKeeperAlerts, ActionsOfAReplacedKeeperReachNothing)
{
    std::vector<NetworkAlert> alerts;
    Vesku::Network::setNetworkAlertHandler([&](const NetworkAlert& a) { alerts.push_back(a); });
    auto keeper = std::make_unique<ConnectionKeeper>();
    keeper->showReconnect("нет связи");
    ASSERT_EQ(alerts.size(), 1u);
    const NetworkAlert reconnect = alerts[0];
    // While the keeper lives, closing asks for confirmation and "Отменить"
    // brings the reconnect dialog back.
    reconnect.onClose();
    ASSERT_EQ(alerts.size(), 2u);
    alerts[1].buttons.at(1).action();
    Vesku::Thread::Dispatcher::instance().runPending();
    ASSERT_EQ(alerts.size(), 3u);
    const NetworkAlert confirm = alerts[1];

    keeper.reset();
    reconnect.onClose();
    // "Восстановить" carries only its tag: the main window acts on it.
    EXPECT_EQ(reconnect.buttons.at(0).tag, -66);
    EXPECT_FALSE(reconnect.buttons.at(0).action);
    confirm.buttons.at(1).action();
    Vesku::Thread::Dispatcher::instance().runPending();
    EXPECT_EQ(alerts.size(), 3u);
    Vesku::Network::setNetworkAlertHandler(nullptr);
}

// The game server's reply to "enter", as the world queues it.
void queueEnterReply(bool status)
{
    core::Amf m = core::Amf::makeArray();
    m["evt"] = "enter";
    m["status"] = status;
    EventParams params;
    params["event"] = std::make_shared<EnterReply>(m);
    Model::instance()->queueEvent(Evt::EnterReply, std::move(params));
    Model::instance()->dispatchQueuedEvents();
}

TEST(ConnectionKeeperEnterReply, OnlyAnAwaitedEntryFails)
{
    std::vector<NetworkAlert> alerts;
    Vesku::Network::setNetworkAlertHandler([&](const NetworkAlert& a) { alerts.push_back(a); });
    struct Step {
        const char* what;
        bool connect; // the keeper enters first
        bool status;
        uint32_t state;
        size_t alerts;
    };
    const Step steps[] = {
        {"idle, failed", false, false, ConnectionKeeper::Idle, 0},
        {"entering, failed", true, false, ConnectionKeeper::InGame, 1},
        {"answered already, failed", false, false, ConnectionKeeper::InGame, 1},
        {"entering again, accepted", true, true, ConnectionKeeper::InGame, 1},
        {"answered already, failed again", false, false, ConnectionKeeper::InGame, 1},
    };
    ConnectionKeeper keeper;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.connect)
            keeper.onConnected();
        queueEnterReply(s.status);
        EXPECT_EQ(keeper.state, s.state);
        EXPECT_EQ(alerts.size(), s.alerts);
        EXPECT_FALSE(keeper.entering);
    }
    EXPECT_TRUE(keeper.alertShown);
    // An accepted reply counts in any state: a keeper still idle is in the
    // game.
    ConnectionKeeper idle;
    queueEnterReply(true);
    EXPECT_EQ(idle.state, ConnectionKeeper::InGame);
    EXPECT_EQ(alerts.size(), 1u);
    Vesku::Network::setNetworkAlertHandler(nullptr);
}

} // namespace

#include "network/AlertRequest.h"
#include "network/ConnectionKeeper.h"
#include "network/Dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vesku::Network::AlertRequest;

TEST(ConnectionKeeperAlerts, ActionsOfAReplacedKeeperReachNothing)
{
    std::vector<AlertRequest> alerts;
    Vesku::Network::setAlertHandler([&](const AlertRequest& a) { alerts.push_back(a); });
    auto keeper = std::make_unique<ConnectionKeeper>();
    keeper->showReconnect("нет связи");
    ASSERT_EQ(alerts.size(), 1u);
    const AlertRequest reconnect = alerts[0];
    // While the keeper lives, closing asks for confirmation and "Отменить"
    // brings the reconnect dialog back.
    reconnect.onClose();
    ASSERT_EQ(alerts.size(), 2u);
    alerts[1].buttons.at(1).action();
    Vesku::Thread::Dispatcher::instance().runPending();
    ASSERT_EQ(alerts.size(), 3u);
    const AlertRequest confirm = alerts[1];

    keeper.reset();
    reconnect.onClose();
    // "Восстановить" carries only its tag: the main window acts on it.
    EXPECT_EQ(reconnect.buttons.at(0).tag, -66);
    EXPECT_FALSE(reconnect.buttons.at(0).action);
    confirm.buttons.at(1).action();
    Vesku::Thread::Dispatcher::instance().runPending();
    EXPECT_EQ(alerts.size(), 3u);
    Vesku::Network::setAlertHandler(nullptr);
}

} // namespace

// The requests the network layer makes of the layers above it: the alert, the
// busy overlay, the re-login and the session reset's listeners. Without a
// handler each gives the neutral value and the network layer goes on.
#include "core/Model.h"
#include "network/NetworkAlert.h"
#include "network/VeskuServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace networkhooks_test {

TEST(NetworkHooks, WithoutAHandlerEveryRequestIsDroppedHarmlessly)
{
    Vesku::Network::setNetworkAlertHandler(nullptr);
    Vesku::Network::setBusyOverlayHandler(nullptr);
    Vesku::Network::setReLoginHandler(nullptr);
    Vesku::Network::NetworkAlert alert;
    alert.title = "Информация";
    alert.buttons.push_back({"OK", "Green", 0, nullptr, std::nullopt});
    EXPECT_FALSE(Vesku::Network::raiseAlert(alert));
    Vesku::Network::showBusyOverlay("Авторизация");
    Vesku::Network::hideBusyOverlay();
    Vesku::Network::reLogin();
}

TEST(NetworkHooks, InstalledHandlersGetTheRequestsUntilTheyAreDropped)
{
    std::vector<std::string> seen;
    Vesku::Network::setNetworkAlertHandler(
        [&](const Vesku::Network::NetworkAlert& a) { seen.push_back("alert " + a.title + " " + a.text); });
    Vesku::Network::setBusyOverlayHandler(
        [&](bool show, const std::string& title) { seen.push_back(show ? "busy " + title : "idle"); });
    Vesku::Network::setReLoginHandler([&] { seen.push_back("relogin"); });
    Vesku::Network::NetworkAlert alert;
    alert.title = "Внимание";
    alert.text = "текст";
    EXPECT_TRUE(Vesku::Network::raiseAlert(alert));
    Vesku::Network::showBusyOverlay("Авторизация");
    Vesku::Network::hideBusyOverlay();
    Vesku::Network::reLogin();
    const std::vector<std::string> expected{"alert Внимание текст", "busy Авторизация", "idle", "relogin"};
    EXPECT_EQ(seen, expected);

    Vesku::Network::setNetworkAlertHandler(nullptr);
    Vesku::Network::setBusyOverlayHandler(nullptr);
    Vesku::Network::setReLoginHandler(nullptr);
    EXPECT_FALSE(Vesku::Network::raiseAlert(alert));
    Vesku::Network::showBusyOverlay("Авторизация");
    Vesku::Network::reLogin();
    EXPECT_EQ(seen, expected);
}

// The listeners added to the session reset run in the order they were added,
// each once per reset; an empty one is ignored.
TEST(SessionReset, ListenersRunInTheOrderTheyWereAdded)
{
    struct Record {
        std::vector<int> order;
    };
    // Listeners stay for the process's life: they record only while a test
    // of this file points them at its record.
    static Record* record = nullptr;
    static bool added = false;
    if (!added) {
        added = true;
        VeskuServer::addResetListener(nullptr);
        for (int i = 1; i <= 3; ++i) {
            VeskuServer::addResetListener([i] {
                if (record)
                    record->order.push_back(i);
            });
        }
    }
    Model::instance()->dispatchQueuedEvents();
    Record seen;
    record = &seen;
    VeskuServer::instance().reset(1);
    VeskuServer::instance().reset(0);
    record = nullptr;
    EXPECT_EQ(seen.order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    Model::instance()->dispatchQueuedEvents();
    VeskuServer::destroyInstance();
}

} // namespace networkhooks_test

#include "screens/main/NetworkAlertBridge.h"

#include "core/AlertRequest.h"
#include "network/NetworkAlert.h"

namespace NetworkAlertBridge {

void install()
{
    Vesku::Network::setNetworkAlertHandler(
        [](const Vesku::Network::NetworkAlert& alert) { Vesku::Network::openAlert(alert); });
    Vesku::Network::setBusyOverlayHandler([](bool show, const std::string& title) {
        if (show)
            Vesku::Network::showLoader(title);
        else
            Vesku::Network::hideLoader();
    });
}

void remove()
{
    Vesku::Network::setNetworkAlertHandler(nullptr);
    Vesku::Network::setBusyOverlayHandler(nullptr);
}

} // namespace NetworkAlertBridge

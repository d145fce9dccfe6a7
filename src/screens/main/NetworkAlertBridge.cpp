#include "screens/main/NetworkAlertBridge.h"

#include "core/AlertRequest.h"
#include "network/NetworkAlert.h"

namespace NetworkAlertBridge {

Vesku::Network::AlertRequest toAlertRequest(const Vesku::Network::NetworkAlert& alert)
{
    Vesku::Network::AlertRequest request;
    request.title = alert.title;
    request.text = alert.text;
    request.keep = alert.keep;
    request.onClose = alert.onClose;
    request.buttons.reserve(alert.buttons.size());
    for (const auto& button : alert.buttons) {
        Vesku::Network::AlertRequest::Button out;
        out.text = button.text;
        out.style = button.style;
        out.tag = button.tag;
        out.action = button.action;
        out.closeAlert = button.closeAlert;
        request.buttons.push_back(std::move(out));
    }
    return request;
}

void install()
{
    Vesku::Network::setNetworkAlertHandler(
        [](const Vesku::Network::NetworkAlert& alert) { Vesku::Network::openAlert(toAlertRequest(alert)); });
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

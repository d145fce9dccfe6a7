#include "player/ResetAlert.h"

#include "app/Locale.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/MainWindowRequests.h"

namespace Detail {

void showResetAlert(bool offerCancel)
{
    Vesku::Network::AlertRequest request;
    Vesku::Network::AlertRequest::Button again;
    again.text = localizeText("Заново войти в игру");
    again.style = "Green";
    again.action = [] {
        VeskuServer::instance().reset(0);
        MainWindowRequests::reLogin();
    };
    request.buttons.push_back(again);
    if (offerCancel) {
        Vesku::Network::AlertRequest::Button cancel;
        cancel.text = localizeText("Отмена");
        cancel.style = "Red";
        request.buttons.push_back(cancel);
    }
    request.title = localizeText("Информация");
    request.text = offerCancel
                       ? localizeText("Сервер при входе требует заново войти в игру(неверный cid).\n"
                                      "<font color=#0xB10000>При отмене стабильность игры не гарантируется.</font>")
                       : localizeText("Сервер требует заново войти в игру");
    request.keep = true;
    Vesku::Network::openAlert(request);
}

} // namespace Detail

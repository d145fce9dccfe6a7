#include "core/AlertRequest.h"

namespace Vesku {
namespace Network {

namespace alertrequest_detail {

// Never destroyed: windows that go at program exit (after this file's
// statics, in whatever order) still hand their hooks back.
AlertHandler& alertHandler()
{
    static AlertHandler* handler = new AlertHandler;
    return *handler;
}

LoaderHandler& loaderHandler()
{
    static LoaderHandler* handler = new LoaderHandler;
    return *handler;
}

} // namespace alertrequest_detail

void setAlertHandler(AlertHandler handler) { alertrequest_detail::alertHandler() = std::move(handler); }

bool openAlert(const AlertRequest& request)
{
    // A copy: the handler may replace itself while it runs.
    AlertHandler handler = alertrequest_detail::alertHandler();
    if (!handler)
        return false;
    handler(request);
    return true;
}

void setLoaderHandler(LoaderHandler handler) { alertrequest_detail::loaderHandler() = std::move(handler); }

void showLoader(const std::string& text)
{
    LoaderRequest request;
    request.title = text;
    showLoader(request);
}

void showLoader(const LoaderRequest& request)
{
    LoaderHandler handler = alertrequest_detail::loaderHandler();
    if (handler)
        handler(true, request);
}

void hideLoader()
{
    LoaderHandler handler = alertrequest_detail::loaderHandler();
    if (handler)
        handler(false, LoaderRequest());
}

void showTimedLoader(const std::string& title, bool userInterrupt, double finishTime)
{
    LoaderRequest request;
    request.title = title;
    request.userInterrupt = userInterrupt;
    request.stayOnTop = true;
    request.finishTime = finishTime;
    showLoader(request);
}

} // namespace Network
} // namespace Vesku

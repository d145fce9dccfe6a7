#include "network/AlertRequest.h"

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

TimedLoaderHandler& timedLoaderHandler()
{
    static TimedLoaderHandler* handler = new TimedLoaderHandler;
    return *handler;
}

} // namespace alertrequest_detail

void setAlertHandler(AlertHandler handler) { alertrequest_detail::alertHandler() = std::move(handler); }

void openAlert(const AlertRequest& request)
{
    // A copy: the handler may replace itself while it runs.
    AlertHandler handler = alertrequest_detail::alertHandler();
    if (handler)
        handler(request);
}

void setLoaderHandler(LoaderHandler handler) { alertrequest_detail::loaderHandler() = std::move(handler); }

void showLoader(const std::string& text)
{
    LoaderHandler handler = alertrequest_detail::loaderHandler();
    if (handler)
        handler(true, text);
}

void hideLoader()
{
    LoaderHandler handler = alertrequest_detail::loaderHandler();
    if (handler)
        handler(false, std::string());
}

void setTimedLoaderHandler(TimedLoaderHandler handler)
{
    alertrequest_detail::timedLoaderHandler() = std::move(handler);
}

void showTimedLoader(const std::string& title, bool userInterrupt, double finishTime)
{
    TimedLoaderHandler handler = alertrequest_detail::timedLoaderHandler();
    if (handler)
        handler(title, userInterrupt, finishTime);
}

} // namespace Network
} // namespace Vesku

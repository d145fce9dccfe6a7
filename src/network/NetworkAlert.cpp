#include "network/NetworkAlert.h"

#include "core/RequestHook.h"

namespace Vesku {
namespace Network {

namespace networkalert_detail {

// Never destroyed: windows that go at program exit (after this file's
// statics, in whatever order) still hand their hooks back.
RequestHook<void(const NetworkAlert&)>& alertHook()
{
    static auto* hook = new RequestHook<void(const NetworkAlert&)>;
    return *hook;
}

RequestHook<void(bool, const std::string&)>& busyHook()
{
    static auto* hook = new RequestHook<void(bool, const std::string&)>;
    return *hook;
}

RequestHook<void()>& reLoginHook()
{
    static auto* hook = new RequestHook<void()>;
    return *hook;
}

} // namespace networkalert_detail

void setNetworkAlertHandler(std::function<void(const NetworkAlert&)> handler)
{
    networkalert_detail::alertHook().set(std::move(handler));
}

bool raiseAlert(const NetworkAlert& alert)
{
    if (!networkalert_detail::alertHook().installed())
        return false;
    networkalert_detail::alertHook()(alert);
    return true;
}

void setBusyOverlayHandler(std::function<void(bool show, const std::string& title)> handler)
{
    networkalert_detail::busyHook().set(std::move(handler));
}

void showBusyOverlay(const std::string& title) { networkalert_detail::busyHook()(true, title); }

void hideBusyOverlay() { networkalert_detail::busyHook()(false, std::string()); }

void setReLoginHandler(std::function<void()> handler) { networkalert_detail::reLoginHook().set(std::move(handler)); }

void reLogin() { networkalert_detail::reLoginHook()(); }

} // namespace Network
} // namespace Vesku

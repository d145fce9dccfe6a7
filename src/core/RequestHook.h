#pragma once

#include <functional>
#include <utility>

// One request that model code makes of a window: the window installs the
// handler when it is built and removes it when it goes. Without a handler the
// window does not exist and the request answers the neutral value.
template <class Signature>
class RequestHook;

template <class R, class... Args>
class RequestHook<R(Args...)> {
public:
    void set(std::function<R(Args...)> handler) { handler_ = std::move(handler); }
    bool installed() const { return static_cast<bool>(handler_); }

    R operator()(Args... args) const
    {
        // A copy: the handler may replace itself while it runs.
        std::function<R(Args...)> handler = handler_;
        if (!handler)
            return R();
        return handler(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> handler_;
};

#include "resources/CountdownTimer.h"

#include "network/VeskuServer.h"

#include <climits>
#include <cmath>

namespace countdowntimer_detail {

// Truncates toward zero; NaN and values beyond int (a garbage end time from
// the server) clamp instead of overflowing.
int truncatedSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    if (seconds >= double(INT_MAX))
        return INT_MAX;
    if (seconds <= double(INT_MIN))
        return INT_MIN;
    return int(seconds);
}

} // namespace countdowntimer_detail

void CountdownTimer::start(double end)
{
    endTime = end;
    secondsShown = countdowntimer_detail::truncatedSeconds(end - getServerTime());
}

void CountdownTimer::setOnFinish(std::function<void()> callback)
{
    onFinish = std::move(callback);
}

void countdownTimerUpdate(CountdownTimer& timer)
{
    if (!(timer.endTime > 0.0))
        return;
    const double left = timer.endTime - getServerTime();
    if (left > 0.0) {
        const int whole = countdowntimer_detail::truncatedSeconds(left);
        const int s = whole == INT_MAX ? INT_MAX : whole + 1;
        if (s < timer.secondsShown) {
            timer.secondsShown = s;
            if (!timer.onTick)
                return;
            timer.onTick(s);
        }
        if (timer.secondsShown != 0)
            return;
    } else {
        timer.secondsShown = 0;
        timer.endTime = 0.0;
    }
    if (timer.onFinish) {
        // Cleared before the call's effects can matter: the callback may set
        // a new finish callback, which must survive.
        auto finish = std::move(timer.onFinish);
        timer.onFinish = nullptr;
        finish();
    }
}

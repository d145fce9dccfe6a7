#pragma once

#include <functional>

// Counts down to a moment of the server clock: onTick with the whole seconds
// left (integer part plus one) each time that number drops, onFinish once at
// the end. Owners embed it, set the callbacks, start it and call
// countdownTimerUpdate every frame. Main thread only.
struct CountdownTimer {
    std::function<void(int)> onTick;
    // Called at most once, then cleared.
    std::function<void()> onFinish;
    // Server-clock seconds; 0 or less: inactive.
    double endTime = 0.0;
    int secondsShown = 0;

    // Sets the end and the seconds shown (truncated); calls nothing.
    void start(double endTime);
    void setOnFinish(std::function<void()> callback);
};

void countdownTimerUpdate(CountdownTimer& timer);

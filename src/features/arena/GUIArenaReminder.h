#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The arena reminder "arenaReminder": opens itself shortly before a queued
// battle starts and declines the place itself at the last moment.
class GUIArenaReminder : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaReminder> create();

    GUIArenaReminder();

    double getLeadTime() const { return leadTime_; }
    double getAutoDeclineLimit() const { return autoDeclineLimit_; }

private:
    GUIWidgetPtr text_;
    GUIWidgetPtr timeLabel_;
    GUIWidgetPtr acceptButton_;
    GUIWidgetPtr declineButton_;
    double leadTime_ = 60.0;
    double autoDeclineLimit_ = 3.0;
    double tickCountdown_ = 1.0;
    int32_t queueId_ = 0;
    bool shown_ = false;
    bool declined_ = false;
};

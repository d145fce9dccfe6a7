#pragma once

#include "gui/core/GUIWidget.h"

#include <string>

class GUILabel;
class GUITimer;
using GUITimerPtr = std::shared_ptr<GUITimer>;

// The text of a time in one of the timer's forms, after the prefix:
// 0 the two largest units in words ("1d, 1h"), 1 the seconds of the minute
// ("05"), 2 minutes and seconds ("02:05"), 3 hours, minutes and seconds
// ("01:02:05"), 4 hours and minutes ("01:02"); any other form is empty.
std::string formatTimerText(const std::string& prefix, double seconds, int32_t format, bool prefixOnly);

// A one-line time that counts down (stopping at 0) or up by itself while
// running. The label is laid out again only when the shown text changes.
class GUITimer : public GUIWidget {
public:
    static GUITimerPtr create(const std::string& prefix, const std::string& font);
    GUITimer(const std::string& prefix, const std::string& font);
    ~GUITimer() override;

    void clientUpdate(float dt) override;
    void showTime(double seconds);

    const std::shared_ptr<GUILabel>& label() const { return label_; }

    bool running = false;
    double seconds = 0.0;
    int32_t format = 0;
    bool countdown = true;
    bool showPrefixOnly = false;

private:
    std::string prefix_;
    std::string font_;
    std::shared_ptr<GUILabel> label_;
    bool shownValid_ = false;
    int32_t shownSeconds_ = 0;
    int32_t shownFormat_ = 0;
    bool shownPrefixOnly_ = false;
};

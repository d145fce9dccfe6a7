#include "gui/widgets/GUITimer.h"

#include "core/SafeFormat.h"
#include "gui/text/GUILabel.h"

#include <cmath>

namespace gui_timer_detail {

// "%i" or "0%i": two digits for values up to 9.
const char* two(int32_t value) { return value <= 9 ? "0%i" : "%i"; }

int32_t truncatedSeconds(double t)
{
    if (!(t == t))
        return 0;
    if (t >= 2147483647.0)
        return INT32_MAX;
    if (t <= -2147483648.0)
        return INT32_MIN;
    return int32_t(t);
}

} // namespace gui_timer_detail

std::string formatTimerText(const std::string& prefix, double seconds, int32_t format, bool prefixOnly)
{
    using gui_timer_detail::two;
    if (prefixOnly)
        return safeFormat("%s", prefix);
    const int32_t s = gui_timer_detail::truncatedSeconds(seconds);
    const int32_t sec = s % 60, min = (s / 60) % 60, hour = (s / 3600) % 24, day = s / 86400;
    switch (format) {
    case 0:
        if (s >= 86400)
            return safeFormat("%s%id, %ih", prefix, day, hour);
        if (hour >= 1)
            return safeFormat("%s%ih, %im", prefix, hour, min);
        return safeFormat("%s%im, %is", prefix, min, sec);
    case 1:
        return safeFormat(std::string("%s") + two(sec), prefix, sec);
    case 2:
        return safeFormat(std::string("%s") + two(min) + ":" + two(sec), prefix, min, sec);
    case 3:
        return safeFormat(std::string("%s") + two(hour) + ":" + two(min) + ":" + two(sec), prefix, hour, min, sec);
    case 4:
        return safeFormat(std::string("%s") + two(hour) + ":" + two(min), prefix, hour, min);
    default:
        return std::string();
    }
}

GUITimerPtr GUITimer::create(const std::string& prefix, const std::string& font)
{
    auto timer = std::make_shared<GUITimer>(prefix, font);
    timer->init_construct();
    return timer;
}

GUITimer::GUITimer(const std::string& prefix, const std::string& font) : prefix_(prefix), font_(font)
{
    label_ = GUILabel::create(prefix_, font_, 0, 0, false);
    addChild(label_, 0.0f);
    label_->setPosition(0, 0, 0x24);
    showTime(seconds);
}

GUITimer::~GUITimer() = default;

void GUITimer::clientUpdate(float dt)
{
    if (running) {
        if (countdown) {
            seconds -= double(dt);
            if (seconds <= 0.0) {
                seconds = 0.0;
                running = false;
            }
        } else {
            seconds += double(dt);
        }
        showTime(seconds);
    }
    GUIWidget::clientUpdate(dt);
}

void GUITimer::showTime(double t)
{
    // The text depends only on the whole second, the form and the prefix
    // flag: the same three give the same text.
    const int32_t whole = gui_timer_detail::truncatedSeconds(t);
    if (shownValid_ && whole == shownSeconds_ && format == shownFormat_ && showPrefixOnly == shownPrefixOnly_)
        return;
    shownValid_ = true;
    shownSeconds_ = whole;
    shownFormat_ = format;
    shownPrefixOnly_ = showPrefixOnly;
    const std::string text = formatTimerText(prefix_, t, format, showPrefixOnly);
    if (text != label_->getText())
        label_->setText(text);
    setSize(label_->getWidth(), label_->getHeight());
}

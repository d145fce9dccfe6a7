#include "screens/main/GUILoaderTimer.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "screens/main/GUILoader.h"
#include "screens/main/MainGUI.h"

#include <cmath>
#include <limits>

namespace {
const char* const kLoaderTimerFont = "static/data/font/normal_gradient.fnt";
} // namespace

std::shared_ptr<GUILoaderTimer> GUILoaderTimer::create()
{
    auto timer = std::make_shared<GUILoaderTimer>();
    timer->init_construct();
    return timer;
}

GUILoaderTimer::GUILoaderTimer()
{
    setLayout(FrameLayout::Vertical, static_cast<int32_t>(10.0f * guiScale));
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setTouchTransparent(true);
}

void GUILoaderTimer::init_construct()
{
    GUIFrame::init_construct();
    textLabel_ = GUILabel::create("", kLoaderTimerFont, static_cast<int32_t>(900.0f * guiScale), 1);
    countdownLabel_ = GUILabel::create("", kLoaderTimerFont, 0, 1);
    addWidget(countdownLabel_, 0, 0.0f);
    addWidget(textLabel_, 0, 0.0f);
}

void GUILoaderTimer::arm(double endTime, const std::string& text, std::function<void()> onTimeout)
{
    endTime_ = endTime;
    if (textLabel_)
        textLabel_->setText(text);
    if (countdownLabel_)
        countdownLabel_->setText("");
    // The countdown keeps its once-a-second rhythm: the first text follows
    // at the next whole tick, not at once.
    onTimeout_ = std::move(onTimeout);
}

void GUILoaderTimer::clientUpdate(float dt)
{
    if (isVisible()) {
        tick_ -= dt;
        if (!(tick_ > 0.0f)) {
            tickCountdown();
            tick_ = 1.0f;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUILoaderTimer::tickCountdown()
{
    // The callback may take the overlay off the screen.
    auto keep = shared_from_this();
    const double left = endTime_ - getServerTime();
    // A deadline beyond the integer range still counts down, never wraps.
    const double whole = std::trunc(left);
    const bool done = !(whole >= 1.0);
    if (done) {
        if (onTimeout_) {
            auto callback = std::move(onTimeout_);
            onTimeout_ = nullptr;
            if (auto gui = World::instance().getMainGui())
                if (const auto& loader = gui->getLoader())
                    loader->close();
            callback();
        }
        if (countdownLabel_)
            countdownLabel_->setText("(" + localizeText("еще чуть-чуть") + ")");
        return;
    }
    const double shown = std::min(whole, static_cast<double>(std::numeric_limits<int64_t>::max() / 2));
    if (countdownLabel_)
        countdownLabel_->setText("(" + std::to_string(static_cast<int64_t>(shown)) + " " + localizeText("сек.") + ")");
}

#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

class GUILoaderTimer;
class GUISimpleGear;

// The busy overlay ("main_gear"): a turning gear; with a text also a
// darkened screen and the countdown; for an interruptible action a
// "Прервать" button that lives from one showing to the next closing.
class GUILoader : public GUIFrame {
public:
    static std::shared_ptr<GUILoader> create();

    GUILoader();
    void init_construct() override;
    void visit() override;
    void onClose() override;

    // Fills and opens the overlay; onDone runs at most once, on the
    // interrupt or the time-out.
    void showWithData(const std::string& text, double endTime, bool interruptible, const std::function<void()>& onDone);

    bool isDimmed() const { return dim_; }
    // The screen's darkening in [0, 1] while it is drawn.
    float dimOpacity() const { return isOpen() ? 0.525f : 0.175f; }
    const std::shared_ptr<GUISimpleGear>& getGear() const { return gear_; }
    const std::shared_ptr<GUILoaderTimer>& getTimer() const { return timer_; }
    const GUIWidgetPtr& getInterruptButton() const { return interruptButton_; }

private:
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUILoaderTimer> timer_;
    GUIWidgetPtr interruptButton_;
    bool dim_ = false;
};

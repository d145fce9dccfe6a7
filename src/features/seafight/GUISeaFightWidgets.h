#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIShipsProgressBar;

// The sea-fight overlay: the ships progress bar under the top panel and a
// full-size layer frame; it opens itself when a sea fight begins.
class GUISeaFightWidgets : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightWidgets> create();

    GUISeaFightWidgets();

    // A sea fight begins: the status panels under the top panel close and
    // the overlay opens.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    const std::shared_ptr<GUIShipsProgressBar>& getProgressBar() const { return progressBar_; }
    const GUIFramePtr& getLayer() const { return layer_; }

private:
    std::shared_ptr<GUIShipsProgressBar> progressBar_;
    GUIFramePtr layer_;
};

#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

class GUIFarmSeedWindow;

// The net currently set on the farm point, under the seed list; it listens
// for the reply to its set-net command.
class GUICurrentNetFrame : public GUIFrame {
public:
    explicit GUICurrentNetFrame(GUIFarmSeedWindow* owner);
    ~GUICurrentNetFrame() override;

    int32_t getPendingRequest() const { return pendingRequest_; }

private:
    int32_t netId_ = 0;
    int32_t pendingRequest_ = -1;
    GUIWidgetPtr netCell_;
    GUIFarmSeedWindow* owner_ = nullptr;
    const void* farmPoint_ = nullptr;
    std::string netName_;
};

// The seed choice window "farmSeedWindow": the seed list above the current
// net.
class GUIFarmSeedWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFarmSeedWindow> create();

    GUIFarmSeedWindow();
    ~GUIFarmSeedWindow() override;

    const std::shared_ptr<GUICurrentNetFrame>& getCurrentNetFrame() const { return currentNet_; }
    const GUIFramePtr& getSeedList() const { return seedList_; }

private:
    std::shared_ptr<GUICurrentNetFrame> currentNet_;
    GUIFramePtr seedList_;
};

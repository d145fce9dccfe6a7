#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <unordered_map>

class GUILazySprite;

// The medal information window "medalInfoWindow": the medal picture beside an
// information frame, centred on the screen.
class GUIMedalInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMedalInfo> create();

    GUIMedalInfo();

    const GUIFramePtr& getInfoFrame() const { return info_; }
    // The parameters the window was opened with ("dropGift": the gift that
    // the drop button throws away).
    const EventParams& getParams() const { return params_; }
    void setParams(const EventParams& params) { params_ = params; }
    // Empties the parameters, title, picture and information and drops the
    // button row.
    void reset();
    void setPicture(const std::string& path);
    // A button under the information: style 0 green, 1 yellow, 2 red; its
    // clicks come to the window with the action id. The row is made on the
    // first button.
    void addButton(const std::string& caption, int32_t actionId, const std::string& icon, int32_t style);
    const GUIFramePtr& getButtonRow() const { return buttons_; }

private:
    EventParams params_;
    GUIFramePtr buttons_;
    std::shared_ptr<GUILazySprite> picture_;
    GUIFramePtr info_;
    GUIWidgetPtr medal_;
    std::unordered_map<int32_t, GUIWidgetPtr> rows_;
};

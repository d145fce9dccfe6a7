#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUISubArea;

// The sub-location window "subAreaWindow": sized to its sub-location view,
// with a dark bottom panel hanging below it; it does not animate.
class GUISubAreaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUISubAreaWindow> create();

    GUISubAreaWindow();
    ~GUISubAreaWindow() override;

    const GUIFramePtr& getBottomPanel() const { return bottomPanel_; }
    const std::shared_ptr<GUISubArea>& getView() const { return view_; }

private:
    GUIFramePtr bottomPanel_;
    std::shared_ptr<GUISubArea> view_;
    int32_t areaId_ = 0;
};

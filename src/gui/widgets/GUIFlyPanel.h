#pragma once

#include "gui/core/GUIFrame.h"

class GUISprite;

// A hidden pop-up panel in a dark-yellow frame with an arrow on top pointing
// at the control that opened it; holds one content widget.
class GUIFlyPanel : public GUIFrame {
public:
    GUIFlyPanel();
    ~GUIFlyPanel() override;

    void onOpen() override;
    void setContent(const GUIWidgetPtr& content);

    const std::shared_ptr<GUISprite>& getArrow() const { return arrow_; }
    const GUIWidgetPtr& getContent() const { return content_; }

private:
    std::shared_ptr<GUISprite> arrow_;
    GUIWidgetPtr content_;
};

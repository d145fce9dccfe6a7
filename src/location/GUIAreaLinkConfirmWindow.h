#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The confirmation shown before following an area link "linkConfirmWindow":
// a borderless-centre window 100 design pixels above the screen centre.
class GUIAreaLinkConfirmWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkConfirmWindow> create();

    GUIAreaLinkConfirmWindow();

private:
    GUIWidgetPtr text_;
    GUIWidgetPtr buttons_;
    int32_t linkId_ = 0;
    std::string question_;
};

#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The gifts window "giftsWindow", a group window; its content is built again
// when its recipient changes.
class GUIGiftsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGiftsWindow> create();

    GUIGiftsWindow();

    // Builds the window's content for the current recipient.
    void setupWidgets();
    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    std::string recipient_;
};

#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The ask-a-mentor window "mentors_support", without close and help buttons.
class GUIMentorsSupport : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentorsSupport> create();

    GUIMentorsSupport();

private:
    GUIWidgetPtr content_;
    int32_t ticketId_ = 0;
};

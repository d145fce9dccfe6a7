#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The mentors window "mentors"; its content is built when it opens.
class GUIMentors : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentors> create();

    GUIMentors();

private:
    GUIWidgetPtr content_;
    bool loaded_ = false;
};

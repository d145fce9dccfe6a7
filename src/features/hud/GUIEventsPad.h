#pragma once

#include "gui/lists/GUIListPanel.h"

#include <memory>

// The horizontal pad of running events that hangs under the top panel.
class GUIEventsPad : public GUIListPanel {
public:
    static std::shared_ptr<GUIEventsPad> create();

    GUIEventsPad();
    ~GUIEventsPad() override;
};
